// The per-channel scale state the channel-scale computation keeps for every
// channel slot (0..203 inputs, 204..243 function channels): the display range
// in physical units, the number format, the hardware input range with its
// calibration factors, and the scale of the 16-bit channel word; the
// conversions between a channel word, a physical value and a display word;
// and the re-application of the channel settings.
//
// Three 16-bit scales meet here: the measured word of the hardware
// (physical = (count - ChannelInputOffset) x ChannelInputGain), the channel
// word (physical = (word - ChannelWordOffset) x ChannelWordGain) and the
// display word (the place within the display range: displayed = word x (max -
// min) / 65536 + min). Function channels have only display words.
//
// The computation runs on the caller's thread without a lock while the tick
// thread converts with the same factors; a conversion may mix old and new
// factors for one frame.
#pragma once
#include <cstdint>

constexpr int kScaleChannelCount = 244;
constexpr int kScaleInputCount = 204;

// Physical value at display word 0 and at display word 65536.
extern float ChannelMinTable[kScaleChannelCount];
extern float ChannelMaxTable[kScaleChannelCount];
// The same for the trace of the acquisition (saved with memory blocks).
extern float TraceMinTable[kScaleChannelCount];
extern float TraceMaxTable[kScaleChannelCount];
// Number format: 0 SI prefixes, 1 no positive prefix (temperatures), 2
// exponent form, 3 no prefix (counts).
extern uint8_t ChannelFormatMode[kScaleChannelCount];
extern int8_t ChannelPrefixPower[kScaleChannelCount];  // power of 1000, -4..+4
extern uint8_t ChannelDecimals[kScaleChannelCount];    // 0..4
// The sanitised copies of the setup's display span and level.
extern float WorkingDisplaySpan[kScaleChannelCount];
extern float WorkingDisplayLevel[kScaleChannelCount];

// Hardware range index sent to the modules, and the measured count to volts
// (amperes for current inputs): physical = (count - offset) x gain.
extern uint8_t ChannelRangeIndex[kScaleInputCount];
extern float ChannelInputGain[kScaleInputCount];
extern float ChannelInputOffset[kScaleInputCount];
// Channel word to physical value: physical = (word - offset) x gain.
extern float ChannelWordGain[kScaleInputCount];
extern float ChannelWordOffset[kScaleInputCount];
// The word scale taken at the start of a run or plot (shown data of that run).
extern float RecordWordGain[kScaleInputCount];
extern float RecordWordOffset[kScaleInputCount];
// Count of 0 V of each input's range (calibration zero + 32768).
extern int32_t ChannelZeroWord[kScaleInputCount];
// Offset of the hardware range in range units (the ranges are symmetric: 0).
extern float ChannelRangeCentre[kScaleInputCount];
// 0 normal, 1 the tenfold resistance range (PT1000, resistances above 1000 ohms).
extern uint8_t ChannelResistanceRange[kScaleInputCount];
// Voltage (even) and current (odd) scale of the four network phases.
extern float ChannelScaleSlots[8];

// Hardware input ranges: index 0 is 0, then the 1-2-5 series 0.001 .. 1e7
// (index 10 = 1, index 19 = 1000). Range i spans table[i] volts peak to peak;
// searches run over indexes 1..28.
constexpr int kInputRangeCount = 32;
extern const float InputRangeTable[kInputRangeCount];
constexpr int kFirstSearchedRange = 1;
constexpr int kLastSearchedRange = 28;

// Limits of a display range by input type; every channel with a transfer
// function and every function channel has the function limits.
struct DisplayRangeLimits {
  float span_min, span_max, level_min, level_max;
};
DisplayRangeLimits DisplayLimitsOfType(uint8_t type);
extern const DisplayRangeLimits kFunctionDisplayLimits;

// ---- the display range of a channel (setup to the working copy and back) ----
struct SetupBlock;
void LoadChannelDisplayRange(uint8_t channel);
void StoreChannelDisplayRange(uint8_t channel);
// The same with a given setup image (a page's private copy being validated).
void LoadChannelDisplayRangeFrom(uint8_t channel, const SetupBlock* image);
void StoreChannelDisplayRangeTo(uint8_t channel, SetupBlock* image);
// Working span and level within the limits of the channel's type (not
// finite: span 1.0, level 0.0).
void SanitizeChannelRange(uint8_t channel);
// The same by the type, option and transfer function of an image; a voltage
// channel with the rate or integral option also takes the function limits.
void SanitizeChannelRangeFrom(uint8_t channel, const SetupBlock* image);

// ChannelOption, values 2 and above only for voltage inputs (else 0).
uint8_t GetChannelOptionByte(uint8_t channel);

// ---- the computation ----
// Display range, number format, then ComputeChannelScale.
void UpdateChannelScaleRange(uint8_t channel);
// Hardware range, input calibration and word scale of an input channel
// (function slots: nothing).
void ComputeChannelScale(uint8_t channel);
// Full scale of a temperature word: 2 x 100, 2 x 500 or 2 x 2500 degrees.
float TemperatureScaleSpan(float largest);

// After a setting change of one channel slot 0..243; full = 1 also
// recomputes the module scan plan.
void ApplyChannelChange(uint8_t channel, uint8_t full);
// ApplyChannelChange of the channel being edited (CurrentChannel), full.
void ApplySelectedChannelChange();
// Every fitted input, then the special inputs; the scan plan; the frame FIFO
// restarted and the frame input enabled; all threshold marks.
void ApplyAllChannelSettings();
// A memory block's channel table: an input slot's scale range, or a function
// slot's source check and scale refresh.
void RecomputeChannelSlot(uint8_t slot);
// The chart's threshold marks of slots 0..243.
void RecomputeThresholdMarksAll();
// The live word scale of the 204 inputs into RecordWordGain/Offset.
void SnapshotChannelCalibration();

// ---- conversions (input slots; a function slot's word is its own display word) ----
// The display position of a channel word as a float on 0..65536.
float RawToScaledFloat(uint8_t channel, uint16_t word);
// The same limited to 0..65535 (not a number: 0), truncated.
uint16_t RawToDisplayWord(uint8_t channel, uint16_t word);
// With from_record 1 an input channel uses the run's RecordWordGain/Offset.
uint16_t RawToDisplayWordWithSource(uint8_t channel, uint16_t word, uint8_t from_record);
// A displayed value back to a channel word (display trigger levels).
uint16_t ValueToRawWord(uint8_t channel, float displayed);

// Every table back to its start (zeros), as before the first set-up applied (tests).
void ResetChannelScalesState();
