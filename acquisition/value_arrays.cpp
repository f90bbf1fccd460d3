// The live value arrays, refreshed after every frame.
#include "acquisition/value_arrays.h"

#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/counter_inputs.h"
#include "acquisition/frame_input.h"
#include "acquisition/input_types.h"
#include "acquisition/tick.h"
#include "acquisition/transfer_functions.h"
#include "core/setup_block.h"
#include "core/value_format.h"

uint16_t ChannelDisplayWords[kDisplayWordCount];
float ValueSnapshot[kSnapshotValueCount];
ModbusValueArray ModbusValues;
float BinaryReadValues[kBinaryReadValueCount];
uint16_t FrameDisplayWords[204];
plat::ShortLock LiveValuesLock;

namespace {
constexpr int kLogicInputs = 12;

float LogicBit(int k) { return (LogicInputWord >> k) & 1u ? 1.0f : 0.0f; }

// Special input n by its type; false for a type that leaves the entry alone.
bool SpecialValue(int n, float* value) {
  switch (Setup.ChannelType[kFirstSpecialChannel + n]) {
    case kInputFrequency: *value = FrequencyValues[n]; return true;
    case kInputCounter: *value = static_cast<float>(CounterValues[n]); return true;
    case kInputPwm: *value = PwmValues[n]; return true;
    default: return false;
  }
}

// A frequency input shown as a rotation speed (60 x + 0: revolutions per minute).
bool IsRotationSpeed(int c) {
  return Setup.ChannelType[c] == kInputFrequency && Setup.ChannelFunction[c] == kFunctionLinear &&
         Setup.ChannelCoeffA[c] == 60.0f && Setup.ChannelCoeffB[c] == 0.0f;
}

void StoreModbus(int i, float v) { std::memcpy(&ModbusValues.Values[i], &v, sizeof v); }

// A frame changes the raw word of the one input it measured, and nothing on
// the tick changes a scale. An entry whose source word is the one it was
// made from earlier in the same pass is therefore already right, unless
// another thread changed its scale meanwhile: such a change shows from the
// next pass's first frame, which converts every input again (at most 5 ms
// later). Only the tick's pass uses this, under the channel set-up lock.
struct PassMemo {
  bool valid = false;
  uint16_t raw[kScaleInputCount] = {};
  uint16_t function_words[kDisplayWordCount - kScaleInputCount] = {};
};
PassMemo g_pass;
// The inputs whose display word this frame changed; null: all of them.
const bool* g_changed = nullptr;

bool Changed(int n) { return g_changed == nullptr || g_changed[n]; }
}  // namespace

void BeginLiveValuesPass() { g_pass.valid = false; }

uint16_t InputDisplayWord(uint8_t n) {
  const uint16_t raw = RawChannelWords[n];
  if (InTickStep() && g_pass.valid && raw == g_pass.raw[n]) return FrameDisplayWords[n];
  return RawToDisplayWord(n, raw);
}

void UpdateLiveValuesSnapshot() {
  for (int n = 0; n < kFirstSpecialChannel; ++n)
    if (Changed(n)) ValueSnapshot[n] = RawToPhysical(static_cast<float>(FrameDisplayWords[n]), static_cast<uint8_t>(n));
  for (int k = 0; k < kLogicInputs; ++k) ValueSnapshot[204 + k] = LogicBit(k);
  for (int n = 0; n < 4; ++n) {
    float v;
    if (SpecialValue(n, &v)) ValueSnapshot[kFirstSpecialChannel + n] = v;
  }
}

void UpdateModbusValues() {
  // The inputs' values are the snapshot's, made just before, where the word
  // is within its range.
  for (int n = 0; n < kFirstSpecialChannel; ++n) {
    if (!Changed(n)) continue;
    const uint16_t w = FrameDisplayWords[n];
    StoreModbus(n, w > 0 && w < 65535 ? ValueSnapshot[n] : InvalidValue());
  }
  ModbusValues.LogicLow = static_cast<uint8_t>(LogicInputWord & 0xFF);
  ModbusValues.LogicHigh = static_cast<uint8_t>(LogicInputWord >> 8);
  for (int n = 0; n < 4; ++n) {
    const int c = kFirstSpecialChannel + n;
    float v;
    if (IsRotationSpeed(c))
      StoreModbus(c, RawToPhysicalChecked(static_cast<float>(FrameDisplayWords[c]), static_cast<uint8_t>(c)));
    else if (SpecialValue(n, &v))
      StoreModbus(c, v);
  }
}

void UpdateBinaryReadValues() {
  std::memcpy(BinaryReadValues, ValueSnapshot, 204 * sizeof(float));
  // Function channels exist only as display words: their 5 ms words, in
  // their own display ranges.
  for (int n = 204; n < 244; ++n) {
    const uint16_t w = ChannelDisplayWords[n];
    uint16_t& seen = g_pass.function_words[n - 204];
    if (g_changed != nullptr && w == seen) continue;
    seen = w;
    BinaryReadValues[n] = RawToPhysical(static_cast<float>(w), static_cast<uint8_t>(n));
  }
  for (int k = 0; k < kLogicInputs; ++k) BinaryReadValues[244 + k] = LogicBit(k);
}

void UpdateLiveValueArrays() {
  const bool in_pass = InTickStep();
  const bool memo = in_pass && g_pass.valid;
  bool changed[kScaleInputCount];
  for (int n = 0; n < kScaleInputCount; ++n) {
    const uint16_t raw = RawChannelWords[n];
    changed[n] = !memo || raw != g_pass.raw[n];
    if (!changed[n]) continue;
    g_pass.raw[n] = raw;
    FrameDisplayWords[n] = RawToDisplayWord(static_cast<uint8_t>(n), raw);
  }
  plat::ShortLockHold hold(LiveValuesLock);
  g_changed = memo ? changed : nullptr;
  UpdateLiveValuesSnapshot();
  UpdateModbusValues();
  UpdateBinaryReadValues();
  g_changed = nullptr;
  g_pass.valid = in_pass;
}

void ResetValueArraysState() {
  std::memset(ChannelDisplayWords, 0, sizeof ChannelDisplayWords);
  g_pass = PassMemo{};
}
