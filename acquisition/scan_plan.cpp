/*
 * Turns the channel setup into the list of slots the FPGA steps through to convert the module
 * inputs, and loads the FPGA registers for a run. ComputeModuleScanPlan selects the channels,
 * sorts them into classes and writes their slots class by class; the slot counters and
 * SettleRepeat carry the position from one channel to the next. ScanPlanBusy is 1 for that time
 * and stops ToggleBlinkState. ConfigureFpgaAcquisition writes the block sizes, both trigger units
 * and the acquisition mode, and sets the run bit last. The conversion times also give the scan
 * time, from which the shortest sampling period is found.
 */
#include "acquisition/scan_plan.h"

#include <atomic>
#include <cmath>
#include <cstring>

#include "acquisition/background_services.h"
#include "acquisition/block_descriptor.h"
#include "acquisition/channel_engine.h"
#include "acquisition/fpga.h"
#include "acquisition/fpga_port.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/sample_periods.h"
#include "acquisition/tick.h"
#include "acquisition/trigger_condition.h"
#include "core/channel_set.h"
#include "core/realtime_save.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/startup.h"
#include "recording/record_header.h"

ChannelSelection ScanChannels;
uint8_t ChannelScanClass[kScanPlanChannels];
uint16_t ChannelConfigWords[kScanPlanChannels][4];
uint16_t ChannelScanSlot[kScanPlanChannels];
uint16_t ModuleFirstChannel[10];
uint16_t ScanLength = 0;
uint16_t ScanSlotCounter = 0;
uint16_t ScanTimeTotal = 0;
// Extra settling slots for the next settling channel. ComputeModuleScanPlan sets it and the first
// kind 2 channel programmed afterwards uses it up.
uint8_t SettleRepeat = 0;
std::atomic<uint8_t> ScanPlanBusy = 0;
uint16_t ScanTimeUnits = 1;
double ScanRateHz = 1000.0;
ScanWords ScanWordCopy[kScanSlotLimit];
uint8_t ModuleAdjustMode = 0;
uint8_t BlinkState = 0;
uint16_t BlinkCountdown = 0;
uint16_t BlinkPeriod = 200;
uint32_t ConfiguredBlockStart = 0;
uint32_t LastFpgaWritePointer = 0;

// Index 7 takes no time, and ConversionMs also uses it for an index above 7. A scan can therefore
// add up to 0 ms, which the users of the sum must guard against.
const uint8_t kConversionTimeMs[8] = {1, 2, 5, 10, 20, 50, 100, 0};

namespace {

constexpr uint16_t kWordBSettle = 0xC000;
constexpr uint16_t kWordBLead = 0x0200;

// Range switches (word B bits 0..8) by hardware range index.
constexpr uint16_t Bits(std::initializer_list<int> bits) {
  uint16_t v = 0;
  for (int b : bits) v = static_cast<uint16_t>(v | (1u << b));
  return v;
}
// Entries stay within bits 0 to 8, so the type, lead and settling bits can be ORed in above them.
// Entry 3, for example, is 1 + 8 + 32 + 64 = 0x69.
constexpr uint16_t kRangeSwitches[18] = {
    0,
    Bits({0, 3, 4, 5, 6, 7, 8}),  // 1
    Bits({0, 3, 4, 5, 6, 7}),     // 2
    Bits({0, 3, 5, 6}),           // 3
    Bits({0, 2, 4, 5, 6, 7, 8}),  // 4
    Bits({0, 2, 4, 5, 6, 7}),     // 5
    Bits({0, 2, 5, 6}),           // 6
    Bits({0, 4, 5, 6, 7, 8}),     // 7
    Bits({0, 4, 5, 6, 7}),        // 8
    Bits({0, 5, 6}),              // 9
    Bits({0, 5}),                 // 10
    Bits({0, 4}),                 // 11
    Bits({4, 5, 6, 7}),           // 12
    Bits({2}),                    // 13
    Bits({4, 5}),                 // 14
    Bits({4}),                    // 15
    0,                            // 16
    Bits({1}),                    // 17
};

// The limit of 200 keeps ch / 20 within the ten entries of ModuleFirstChannel.
int FittedInputs() { return FittedChannelCount > 200 ? 200 : FittedChannelCount; }

uint8_t ConversionMs(uint8_t ch) {
  const uint8_t index = Setup.ChannelSamplePeriod[ch];
  return kConversionTimeMs[index < 8 ? index : 7];
}

void Delay() { DelayOneMicrosecond(); }

void AddScanSlot(const uint16_t words[4]) {
  WriteModuleConfigWords(static_cast<int16_t>(ScanSlotCounter), words);
  ++ScanSlotCounter;
  ++ScanLength;
}

// Writes the slots of one channel: settling or lead slots first, then its own. The order matters
// because ChannelScanSlot is taken from the counter after the own slot.
void ProgramScanChannel(uint8_t ch) {
  const uint8_t kind = GetChannelScanKind(ch);
  const int m = ch / 20;
  // The first channel in programming order is kept, not the lowest number: if channel 5 is in
  // class 2 and channel 0 in class 0, module 0 holds 6.
  if (ModuleFirstChannel[m] == 0) ModuleFirstChannel[m] = static_cast<uint16_t>(ch + 1);
  ScanWords own = BuildChannelConfigWords(ch);
  // The conversion-time index goes into the low four bits of word C. This comes before the copy
  // below, so ChannelConfigWords holds it too, but without the settling or lead bits.
  own.Words[2] = static_cast<uint16_t>((own.Words[2] & ~0xFu) | (Setup.ChannelSamplePeriod[ch] & 0xFu));
  std::memcpy(ChannelConfigWords[ch], own.Words, sizeof own.Words);
  const uint8_t t = ConversionMs(ch);
  if (kind == 2) {
    ScanWords lead = own;
    lead.Words[1] = static_cast<uint16_t>(lead.Words[1] | kWordBSettle);
    // Runs once more than SettleRepeat, at 1 ms a slot. With SettleRepeat 1 and a 5 ms conversion
    // the channel takes three slots and 1 + 1 + 5 = 7 ms.
    for (int i = 0; i <= SettleRepeat; ++i) {
      ++ScanTimeTotal;
      AddScanSlot(lead.Words);
    }
    SettleRepeat = 0;
  } else if (kind == 1) {
    ResetChannelConversionState(ch);
    ScanWords lead = own;
    lead.Words[1] = static_cast<uint16_t>(lead.Words[1] | kWordBLead);
    // The lead conversion lasts as long as the channel's own, so a 20 ms channel of kind 1 takes
    // 40 ms, as in ComputeScanTimeUnits.
    ScanTimeTotal = static_cast<uint16_t>(ScanTimeTotal + t);
    AddScanSlot(lead.Words);
  }
  ScanTimeTotal = static_cast<uint16_t>(ScanTimeTotal + t);
  AddScanSlot(own.Words);
  // The counter has already moved on, so this is the own slot's number plus one. Channels outside
  // the scan keep their earlier entry.
  ChannelScanSlot[ch] = ScanSlotCounter;
  const uint8_t filter = Setup.ChannelFilterOn[ch];
  ChannelFilterControl[ch] = static_cast<uint8_t>(filter != 0 ? filter | 0x80 : 0);
}

// Programs the scanned channels of one class in rising order and returns how many there were. The
// set test is needed because ChannelScanClass is not refreshed for channels outside the scan.
int ProgramScanClass(uint8_t cls) {
  int count = 0;
  const int fitted = FittedInputs();
  for (int ch = 0; ch < fitted; ++ch) {
    if (!ChannelSetTest(ScanChannels.Set, static_cast<uint8_t>(ch)) || ChannelScanClass[ch] != cls) continue;
    ProgramScanChannel(static_cast<uint8_t>(ch));
    ++count;
  }
  return count;
}

void BuildScanChannelSet() {
  ChannelSelection& s = ScanChannels;
  ExpandRecordChannelSet(s.Set);  // the inputs the recorded function channels read
  for (int ch = kSpecialInputFirst; ch < 204; ++ch) ChannelSetRemove(s.Set, static_cast<uint8_t>(ch));
  // An empty selection falls back to channel 0, so the plan still has a slot as long as an input
  // is fitted.
  if (ChannelSetCount(s) == 0) ChannelSetAdd(s.Set, 0);
}

void BeginScanPlan() {
  // Raised before the first register write and lowered at the end of FinishScanPlan. A return
  // added between the two would leave the blink output stopped.
  ScanPlanBusy = 1;
  WriteFpgaRegister(RegModuleBusEnable, 0);
  ScanChannels = Setup.ValidChannels;
  ScanChannels.LogicChannelsOn = 0;
  BuildScanChannelSet();
  WriteFpgaRegister(RegSingleModule, 0);
  // ProgramScanChannel fills only entries that are 0, so the first channels of the previous plan
  // must be cleared.
  std::memset(ModuleFirstChannel, 0, sizeof ModuleFirstChannel);
}

// Closes the plan once all slots are written. The length register takes the last slot's number
// (five slots write 4), and a 5 ms scan gives a rate of 200 Hz.
void FinishScanPlan() {
  // A plan without a fitted input has no slot: the length register stays 0
  // rather than wrapping to 65535.
  WriteFpgaRegister(RegScanLength, static_cast<uint16_t>(ScanLength > 0 ? ScanLength - 1 : 0));
  Delay();
  ScanTimeUnits = ComputeScanTimeUnits();
  // A scan without any conversion time counts as 1 ms, not a division by zero.
  ScanRateHz = 1000.0 / (ScanTimeUnits == 0 ? 1 : ScanTimeUnits);
  // Declared outside the loop because a channel of another type repeats the previous mode: types
  // 4, 0, 9 write 2, 2, 1.
  uint16_t mode = 0;
  for (int ch = kSpecialInputFirst; ch < 204; ++ch) {
    switch (Setup.ChannelType[ch]) {
      case 4: mode = 2; break;
      case 9: mode = 1; break;
      case 6:
        mode = 0;
        CounterSettle[ch - kSpecialInputFirst] = 10;
        break;
      default: break;  // the mode written for the channel before
    }
    WriteFpgaRegister(static_cast<uint16_t>(RegSpecialInputMode + 2 * (ch - kSpecialInputFirst)), mode);
    Delay();
  }
  ResetModuleReadings();
  for (uint16_t v : {uint16_t{49152}, uint16_t{0}}) {
    WriteFpgaRegister(RegScanRestartA, 0);
    Delay();
    WriteFpgaRegister(RegScanRestartB, v);
    Delay();
  }
  ScanPlanBusy = 0;
}

}  // namespace

// Word A holds the module number from 1 in bits 0 to 3 and the input from bit 4. Channel 25 is
// module 2, input 5, so A is 0x252 before the type bit. Words C and D stay 0 here;
// ProgramScanChannel fills in C.
ScanWords BuildChannelConfigWords(uint8_t ch) {
  ScanWords w = {};
  const uint8_t type = Setup.ChannelType[ch];
  const int r = ch % 20;
  // The first ten inputs of a module count down and the rest count up: remainders 0 to 9 give 10
  // to 1, and 10 to 19 give 11 to 20.
  const uint16_t input = ModuleAdjustMode == 1 ? 21 : static_cast<uint16_t>(r < 10 ? 10 - r : r + 1);
  w.Words[0] = static_cast<uint16_t>(((ch / 20 + 1) & 0xF) | (input << 4) | 0x200);
  if (type == 2 || type == 7 || type == 8) w.Words[0] = static_cast<uint16_t>(w.Words[0] | 0x8000);
  const uint8_t range = ChannelRangeIndex[ch];
  uint16_t b = range < 18 ? kRangeSwitches[range] : 0;
  if (type == 2) b = static_cast<uint16_t>(b | 0x2400);
  if (type == 7) b = static_cast<uint16_t>(b | 0x2800);
  // Type 8 takes the bits of type 2 when its resistance range is 0, otherwise those of type 7.
  if (type == 8) b = static_cast<uint16_t>(b | 0x2000 | (ChannelResistanceRange[ch] == 0 ? 0x400 : 0x800));
  w.Words[1] = b;
  return w;
}

// The kind decides the number of slots and the time of a channel, in ProgramScanChannel and
// ComputeScanTimeUnits alike. Type 8 has no case of its own here and goes by its range index.
uint8_t GetChannelScanKind(uint8_t ch) {
  const uint8_t type = Setup.ChannelType[ch];
  if (type == 2 || type == 7) return Setup.ChannelRtdWiring[ch] == 1 ? 1 : 0;
  if (type == 3) return 2;
  return ChannelRangeIndex[ch] < 8 ? 2 : 0;
}

// The class decides only the programming order. Class 0 holds ranges 0 to 7, whose channels are
// all of kind 2; class 1 holds the higher ranges, which need no settling slot.
uint8_t GetChannelScanClass(uint8_t ch) {
  const uint8_t type = Setup.ChannelType[ch];
  if (type == 2 || type == 7 || type == 8) return 2;
  if (type == 3) return 3;
  return ChannelRangeIndex[ch] > 7 ? 1 : 0;
}

// Selects the slot, writes the words, then pulses the strobe, with a delay around each write. Word
// D is not sent to the FPGA; it is kept only in ScanWordCopy.
void WriteModuleConfigWords(int16_t slot, const uint16_t words[4]) {
  Delay();
  WriteFpgaRegister(RegSequenceSlot, static_cast<uint16_t>(slot));
  Delay();
  WriteFpgaRegister(RegModuleConfigB, words[1]);
  Delay();
  WriteFpgaRegister(RegModuleConfigC, words[2]);
  Delay();
  WriteFpgaRegister(RegModulePort, words[0]);
  for (uint16_t strobe : {uint16_t{0}, uint16_t{1}, uint16_t{0}}) {
    Delay();
    WriteFpgaRegister(RegModuleConfigStrobe, strobe);
  }
  Delay();
  if (slot >= 0 && slot < kScanSlotLimit) std::memcpy(ScanWordCopy[slot].Words, words, sizeof ScanWordCopy[slot].Words);
}

void ComputeModuleScanPlan() {
  // Copied before BeginScanPlan overwrites ScanChannels; the last loop compares the two sets to
  // find the newly added inputs.
  const ChannelSelection before = ScanChannels;
  BeginScanPlan();
  ScanLength = 0;
  ScanTimeTotal = 0;
  ScanSlotCounter = 0;
  SettleRepeat = 0;
  const int fitted = FittedInputs();
  for (int ch = 0; ch < fitted; ++ch)
    if (ChannelSetTest(ScanChannels.Set, static_cast<uint8_t>(ch)))
      ChannelScanClass[ch] = GetChannelScanClass(static_cast<uint8_t>(ch));
  const int first = ProgramScanClass(2) + ProgramScanClass(1);
  // Set only after classes 2 and 1 are written. If they had any channel, the first channel of
  // class 0, or of class 3 when class 0 is empty, gets a second settling slot.
  SettleRepeat = first == 0 ? 0 : 1;
  ProgramScanClass(0);
  ProgramScanClass(3);
  FinishScanPlan();
  // An input switched into the scan still holds its word of before: its
  // running extremes wait for its first reading.
  for (int ch = 0; ch < fitted; ++ch)
    if (ChannelSetTest(ScanChannels.Set, static_cast<uint8_t>(ch)) &&
        !ChannelSetTest(before.Set, static_cast<uint8_t>(ch)))
      RestartRawExtremes(static_cast<uint8_t>(ch));
}

// Kinds 0, 1 and 2 at 10, 20 and 5 ms add 10 + 40 + 6 = 56 ms. The largest sum, 200 inputs at 2 *
// 100 ms, is 40,000 and fits the 16-bit result.
uint16_t ComputeScanTimeUnits() {
  uint32_t sum = 0;
  const int fitted = FittedInputs();
  for (int ch = 0; ch < fitted; ++ch) {
    if (!ChannelSetTest(Setup.ValidChannels.Set, static_cast<uint8_t>(ch))) continue;
    const uint32_t t = ConversionMs(static_cast<uint8_t>(ch));
    switch (GetChannelScanKind(static_cast<uint8_t>(ch))) {
      case 0: sum += t; break;
      case 1: sum += 2 * t; break;
      default: sum += t + 1; break;
    }
  }
  return static_cast<uint16_t>(sum);
}

// A 56 ms scan is 56,000 us and gives index 25 (100,000 us); an empty scan counts as 1 ms and
// gives 19. Even 40,000 ms is covered by index 34, so the loop finds an entry.
int32_t FindSamplingPeriodIndex() {
  uint16_t u = ComputeScanTimeUnits();
  if (u == 0) u = 1;
  const float us = static_cast<float>(u) * 1000.0f;
  for (int i = 0; i < 40; ++i)
    if (!(us > SamplePeriodTable[i])) return i;
  return 0;
}

void ToggleBlinkState() {
  if (ScanPlanBusy == 1) return;
  --BlinkCountdown;
  // A countdown of 0 wraps to 65535 when decremented. This turns it into 1, so the first call
  // toggles at once. Afterwards the output stays 1 for 41 calls and 0 for 899.
  if (BlinkPeriod < BlinkCountdown) BlinkCountdown = 1;
  if (BlinkCountdown < 2) {
    BlinkState = BlinkState ? 0 : 1;
    WriteFpgaRegister(RegBlinkOutput, BlinkState);
    BlinkPeriod = BlinkState ? 42 : 900;
    BlinkCountdown = BlinkPeriod;
  }
}

// ---- FPGA set-up of a run ----

namespace {

void SetWord(int n, uint16_t v) { SetFpgaStatusWord(n, v); }
void SetWord32(int n, uint32_t v) { SetFpgaStatusWord32(n, v); }

void SetTriggerControl(uint8_t unit, uint16_t c) {
  // The shadow keeps the last value written, so that ConfigureFpgaAcquisition can add single bits
  // later without losing the others.
  TriggerControlShadow[unit] = c;
  SetWord(kStatusTriggerControl + unit, c);
}

void SetHardwareFlag(uint8_t unit, uint8_t v) { (unit == 0 ? HardwareStartCondition : HardwareStopCondition) = v; }

// A channel's threshold in slot s as a raw channel word into the FPGA.
void LoadThresholdWord(uint8_t s, uint8_t ch) {
  SetFpgaChannelWord(s, ch, ValueToRawWord(ch, Setup.ChannelThresholds[ch][s]));
}

}  // namespace

// The hardware flag starts at 1, and each path the FPGA cannot watch sets it back to 0 and
// initialises the unit's registers. The masks must be zero on entry, as ConfigureFpgaAcquisition
// leaves them.
void ProgramTriggerUnit(const TriggerCondition& cond, uint8_t unit) {
  unit &= 1;
  SetHardwareFlag(unit, 1);
  const uint16_t level = cond.LevelMode == 1 ? 8 : 0;
  if (cond.Source == 1) {
    SetWord32(plat::hw::kStatusLogicPattern0 + 4 * unit, cond.LogicPattern);
    SetWord32(plat::hw::kStatusLogicPattern0 + 4 * unit + 2, cond.LogicMask);
    SetTriggerControl(unit, static_cast<uint16_t>((cond.LogicCombination == 1 ? 6 : 4) | level));
    return;
  }
  if (cond.Kind == 0) {
    if (!IsFastPathChannel(cond.Channel)) {
      SetHardwareFlag(unit, 0);
      InitChannelControlRegs(unit);
      return;
    }
    const uint8_t s = cond.ThresholdSlot & 1;
    LoadThresholdWord(s, cond.Channel);
    // The mask words are ordered by threshold slot, then unit: slot 1 of unit 0 is at offset 2,
    // slot 1 of unit 1 at offset 3.
    SetWord(plat::hw::kStatusChannelMaskBase + 2 * s + unit, BitMask16(cond.Channel));
    // Written only for a non-zero direction; otherwise the zero written during the run set-up
    // stands.
    if (cond.Direction != 0) SetWord(plat::hw::kStatusFallingMaskBase + 2 * s + unit, BitMask16(cond.Channel));
    SetTriggerControl(unit, 2);
    if (level) SetTriggerControl(unit, static_cast<uint16_t>(2 | level));
    return;
  }
  if (cond.Kind == 2 || cond.Combination == 2) {
    SetHardwareFlag(unit, 0);
    InitChannelControlRegs(unit);
    return;
  }
  for (uint8_t s = 0; s < 2; ++s) {
    uint16_t mask = 0;
    uint16_t falling = 0;
    for (int ch = 0; ch < kConditionChannelCount; ++ch) {
      if (!ChannelSetTest(cond.SlotChannels[s].Set, static_cast<uint8_t>(ch))) continue;
      // One channel off the fast path is enough to give up the hardware trigger for the whole
      // condition.
      if (!IsFastPathChannel(static_cast<uint8_t>(ch))) {
        SetHardwareFlag(unit, 0);
        InitChannelControlRegs(unit);
        return;
      }
      LoadThresholdWord(s, static_cast<uint8_t>(ch));
      mask = static_cast<uint16_t>(mask | BitMask16(static_cast<uint8_t>(ch)));
      if (ChannelSetTest(cond.FallingChannels[s].Set, static_cast<uint8_t>(ch)))
        falling = static_cast<uint16_t>(falling | BitMask16(static_cast<uint8_t>(ch)));
    }
    SetWord(plat::hw::kStatusFallingMaskBase + 2 * s + unit, falling);
    SetWord(plat::hw::kStatusChannelMaskBase + 2 * s + unit, mask);
  }
  SetTriggerControl(unit, static_cast<uint16_t>((cond.Combination == 0 ? 2 : 0) | level));
}

// Loads everything a run needs while the run bit is not yet set. The trigger masks are cleared
// before the units are programmed, and the restart pulse comes just before the run bit.
void ConfigureFpgaAcquisition(ChannelSelection channels, uint8_t logicOn) {
  ClearAcquisitionRegisters();
  SetWord(plat::hw::kStatusSamplingIndex,
          static_cast<uint16_t>(SamplingIndex + (Shared(Setup.MemorySpeedExt) == 1 ? 0x10 : 0)));
  ConfiguredBlockStart = static_cast<uint32_t>(BlockStartAddress);
  SetWord32(plat::hw::kStatusBlockStart, ConfiguredBlockStart);
  SetWord32(plat::hw::kStatusScansPerBlock, static_cast<uint32_t>(ScansPerBlock));
  // The part before the trigger is rounded down and the rest goes after it, so both always add up
  // to the block: 1,000 scans at 25 percent give 250 and 750.
  uint32_t pre = 0;
  if (PreTriggerPercent >= 1)
    pre = static_cast<uint32_t>(
        std::trunc(static_cast<float>(ScansPerBlock) * static_cast<float>(PreTriggerPercent) / 100.0));
  SetWord32(plat::hw::kStatusPreTrigger, pre);
  SetWord32(plat::hw::kStatusPostTrigger, static_cast<uint32_t>(ScansPerBlock - pre));

  int32_t count = 0;
  uint16_t mask = 0;
  for (int ch = 0; ch < 204; ++ch) {
    if (!ChannelSetTest(channels.Set, static_cast<uint8_t>(ch))) continue;
    ++count;
    mask = static_cast<uint16_t>(mask | BitMask16(static_cast<uint8_t>(ch)));
  }
  if (logicOn) ++count;
  // With nothing selected the run is set up as one channel at mask bit 0, which also keeps the
  // division by count below from dividing by zero.
  if (count == 0) {
    count = 1;
    mask = 1;
  }
  SetWord(plat::hw::kStatusRecordedMask, static_cast<uint16_t>(mask * 2));
  const int32_t bytes = static_cast<int32_t>(static_cast<uint32_t>(ScansPerBlock * WordsPerScan)) * 2;
  int32_t q = bytes / 1024;
  int32_t r = ((bytes / count) * count) % 1024;
  // A block that ends on a page boundary counts its last page as full: 4,096 bytes with two
  // channels give 3 whole pages and 1,024 bytes, while 5,000 give 4 and 904.
  if (r == 0) {
    q -= 1;
    r = 1024;
  }
  SetWord(plat::hw::kStatusLastPageBytes, static_cast<uint16_t>(r));
  SetWord(plat::hw::kStatusWholePages, static_cast<uint16_t>(q));
  WriteSlowChannelMask();

  for (uint8_t n = 0; n < 2; ++n) {
    SetWord(plat::hw::kStatusChannelMaskBase + n, 0);
    SetWord(plat::hw::kStatusChannelMaskBase + 2 + n, 0);
    SetWord(plat::hw::kStatusFallingMaskBase + n, 0);
    SetWord(plat::hw::kStatusFallingMaskBase + 2 + n, 0);
    SetHardwareFlag(n, 0);
    SetTriggerControl(n, 0);
  }

  const RunCondition& start = Setup.StartCondition;
  const RunCondition& stop = Setup.StopCondition;
  if (Setup.MemoryMode == 0) {
    InitChannelControlRegs(0);
    InitChannelControlRegs(1);
    HardwareStartCondition = 0;
    HardwareStopCondition = 0;
    SetWord32(plat::hw::kStatusPreTrigger, 0);
    ConfiguredBlockStart = 0;
    SetWord32(plat::hw::kStatusBlockStart, 0);
    AcqModeShadow = 4;
  } else {
    if (start.Mode == kRunModeTrigger) ProgramTriggerUnit(start.Trigger, 0);
    if (Setup.FileRecording == 1) {
      if (stop.Mode == kRunModeManual)
        InitChannelControlRegs(1);
      else
        ProgramTriggerUnit(stop.Trigger, 1);
    }
    // Must follow the file recording branch, because it overrides what that wrote to unit 1. Only
    // a stop trigger with a start that is not automatic keeps its programming.
    if (stop.Mode != kRunModeTrigger || start.Mode == kRunModeAutomatic) {
      InitChannelControlRegs(1);
      HardwareStopCondition = 1;
    }
    if (start.Mode == kRunModeManual || start.Mode == kRunModeTime) {
      InitChannelControlRegs(0);
      HardwareStartCondition = start.Mode == kRunModeTime ? 0 : 1;
    }
    if (start.Trigger.LevelMode == 1) TriggerControlShadow[0] = static_cast<uint16_t>(TriggerControlShadow[0] | 8);
    SetWord(kStatusTriggerControl, TriggerControlShadow[0]);
    // Go/no-go is tested first and wins over file recording, which otherwise selects mode 5 and
    // moves the block start to 0.
    if (Setup.GoNoGoMode == 1) {
      AcqModeShadow = 3;
    } else if (Setup.FileRecording == 1) {
      ConfiguredBlockStart = 0;
      SetWord32(plat::hw::kStatusBlockStart, 0);
      AcqModeShadow = 5;
    } else {
      AcqModeShadow = 3;
    }
  }
  SetWord(kStatusAcqMode, AcqModeShadow);
  // Taken after the mode branches, since they may have set the block start to 0. The casts extend
  // the sign: 0x80000000 becomes 0xFFFFFFFF80000000.
  FpgaWriteAddress = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(ConfiguredBlockStart)));
  LastFpgaWritePointer = ConfiguredBlockStart;
  for (int ch = 0; ch < 204; ++ch) SetWord(kStatusChannelWordBase + ch, RawChannelWords[ch]);
  // Added to the shadow, so the trigger bits set above survive: a control word of 10 becomes 11.
  if (PreTriggerFill == 0) SetTriggerControl(0, static_cast<uint16_t>(TriggerControlShadow[0] | 1));
  PulseAcqControlBit(kAcqRestart);
  if (Setup.FileRecording == 1 && SamplingIndex < MinSamplingIndex) RealtimeWriteIndex = 0;
  SetAcqControlBit(kAcqRun, true);
}

void ResetScanPlanState() { ModuleAdjustMode = 0; }
