// The four special inputs (channels 200..203, "K1".."K4"): frequency (type
// 4), counter (type 6) or PWM (type 9), turned into channel words once per
// frame. Each frame carries one 16-bit word per input: for frequency its low
// byte counts input edges and its high byte is the fine time of the last edge
// in 4 us units (250 per frame); for PWM the high byte counts low-level time
// units and the low byte marks the period boundaries; for a counter the word
// is the hardware count (wrapping at 65536). Tick thread.
#pragma once
#include <cstdint>

constexpr int kSpecialInputCount = 4;
constexpr int kFirstSpecialChannel = 200;

// Measured frequency in Hz (0 below 0.95 Hz or not measurable) and PWM duty
// in percent of high level.
extern float FrequencyValues[kSpecialInputCount];
extern float PwmValues[kSpecialInputCount];
// Counter inputs: the count word of the previous update, the accumulated
// count, and the updates still to skip after a reset (10).
extern uint16_t LastCounterWords[kSpecialInputCount];
extern uint32_t CounterValues[kSpecialInputCount];
extern uint8_t CounterSettle[kSpecialInputCount];
constexpr uint8_t kCounterSettleUpdates = 10;

// The measurement's state per input (all zero at start-up).
struct FrequencyInputState {
  uint16_t previous_word;
  uint16_t edge_count;
  uint64_t last_edge_time;
  uint32_t window_ticks;
  uint8_t extension_count;
  uint16_t window_end_time;
  uint16_t previous_end_time;
  uint8_t previous_end_phase;
  uint8_t result_ready;
  uint16_t period_estimate;
  uint8_t guard;
  uint8_t single_edge;
  uint8_t guard_count;
  // PWM: time and low-level units of the window, its frames and the period
  // boundary search (0, 1, 2); the (low-level units, mark byte) pairs of this
  // frame and of the last one, and the two kept from the last close.
  int32_t pwm_time;
  int32_t pwm_low;
  uint8_t pwm_frames;
  uint8_t pwm_phase;
  struct Pair {
    uint8_t low_units;
    uint8_t mark;
    int Sum() const { return low_units + mark; }
  } pair, last_pair, close_pair, close_last_pair;
};
extern FrequencyInputState FrequencyInputs[kSpecialInputCount];
// Frames counted by the measurement.
extern uint64_t FrequencyClock;

// Every frame: in simulation mode the simulated values, else the frequency
// and PWM measurement, then each input by its type into its channel word.
void UpdateCounterChannels();
// RawChannelWords[200 + n] = value in the input's word scale (limited).
void StoreFrequencySample(uint8_t n, float value);
void UpdatePwmChannel(uint8_t n);
void UpdateCounterChannel(uint8_t n);
// Clears a counter (its next 10 updates add nothing).
void ResetCounterSlot(uint8_t n);
void ResetCounterSlots();
// The remote "INITCOUNT" command and the channel pages: a tone, then all
// counters cleared.
void InitCounterChannels();
// The simulated special inputs of simulation mode.
void SimulateExtraChannels();

// The frequency and PWM measurement of one frame (not in simulation mode).
void UpdateFrequencyChannels();
void FrequencyEdgeStep(uint8_t n);
void FrequencyResultStep(uint8_t n);
void PwmDutyStep(uint8_t n);
// Back to the start-up state (tests, and a restarted instrument).
void ResetSpecialInputs();
