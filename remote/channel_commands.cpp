// The remote channel commands: the channel selection and, for CurrentChannel,
// its input type and parameters, range, filter, thresholds, function and
// coefficients, user unit and name, validity, the function channels'
// arithmetic, and the automatic measurements (their count, their slots and
// the read-out of their values). They change the setup at once on the
// background thread (under ConfigMutex, which the interpreter holds for
// every command).
//
// Every per-channel table holds 244 entries (the inputs' own tables 204): a
// CurrentChannel left at 244 or above by another command, and a channel word
// that names no single channel where one is needed, are refused with error 3
// before any table is reached.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "acquisition/input_types.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_parameters.h"
#include "analysis/analysis_services.h"
#include "analysis/measurement_readout.h"
#include "analysis/measurements.h"
#include "chart/channel_headers.h"
#include "chart/channel_validation.h"
#include "chart/channel_value_text.h"
#include "chart/chart_services.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/value_format.h"
#include "recording/recording_services.h"
#include "recording/value_texts.h"
#include "remote/binary_blocks.h"
#include "remote/command_handlers.h"
#include "remote/command_parser.h"
#include "remote/command_table.h"
#include "remote/remote_status.h"
#include "settings/bit_texts.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"

namespace {

// Reply entries of the list replies.
constexpr uint8_t kEntryValidItem = 4;
// These numbers are positions in CommandTable. ReplyWithEntry puts one into ReplyList, and
// BuildRemoteReply prints that command's header and runs its query handler, so a change in the
// table's order must be followed here.
constexpr uint8_t kEntryChannel = 16;
constexpr uint8_t kEntryChannelItem = 17;
constexpr uint8_t kEntryRdcItem = 19;
constexpr uint8_t kEntryRangeItem = 22;
constexpr uint8_t kEntryTypeVoltage = 26;
constexpr uint8_t kEntryTypeShunt = 27;
constexpr uint8_t kEntryTypeFreq = 28;
constexpr uint8_t kEntryTypePt100 = 29;
constexpr uint8_t kEntryTypeThermo = 30;
constexpr uint8_t kEntryTypeGauge = 31;
constexpr uint8_t kEntryTypeCounter = 32;
constexpr uint8_t kEntryTypePwm = 33;
constexpr uint8_t kEntryTypePt1000 = 35;
constexpr uint8_t kEntryTypeResistance = 36;
constexpr uint8_t kEntryThresholdItem = 38;
constexpr uint8_t kEntryCoeffItem = 42;
constexpr uint8_t kEntryCalDecItem = 197;

// The TYPe reply entry of each input type 0..9.
constexpr uint8_t kTypeEntries[] = {kEntryTypeVoltage,    kEntryTypeShunt, kEntryTypePt100,   kEntryTypeThermo,
                                    kEntryTypeFreq,       kEntryTypeGauge, kEntryTypeCounter, kEntryTypePt1000,
                                    kEntryTypeResistance, kEntryTypePwm};

// Channel words: list index 0 "ALL", 245 "LOG"; a channel is its index - 1.
constexpr uint32_t kWordAll = 0;
constexpr uint32_t kWordLog = 245;
constexpr uint8_t kAnalogInputCount = 200;
// The Setup.BenchMode value for which the coefficient query answers with the pair Z, K instead of
// the other two forms.
constexpr uint8_t kBenchUserUnits = 2;
// Characters without the terminator, which goes to index 26, so a name needs 27 bytes.
constexpr int kNameLength = 26;
constexpr int kUnitLength = 6;
// Read as an IEEE single these bits are a NaN, so no measured number can be mistaken for them.
constexpr uint32_t kNotComputableBits = 0x7FFFFFFFu;

// The sample period index of each CHANNELSAMPPERIOD value.
constexpr uint32_t kChannelPeriods[] = {1, 2, 5, 10, 20, 50, 100};

uint8_t Ch() { return CurrentChannel; }

// FormatReplyValues prints a query's reply from these arrays even after an error was set. Clearing
// them makes a refused query answer zeros rather than the values of an earlier command.
void ClearParameters() {
  std::memset(ParamInt, 0, sizeof ParamInt);
  std::memset(ParamFloat, 0, sizeof ParamFloat);
}

// A channel of the per-channel tables (0..243), else error 3.
bool ChannelInTables() {
  // CurrentChannel is a byte, so 244..255 can be held in it although no table has such an entry.
  if (Ch() < kLabelledChannelCount) return true;
  SetRemoteError(kProhibitedArgument);
  ClearParameters();
  return false;
}

// The channel guard: only inputs (0..203); else error 3 and values 0.
bool InputGuard() {
  if (Ch() < kInputChannelCount) return true;
  SetRemoteError(kProhibitedArgument);
  ClearParameters();
  return false;
}

// The channel commit.
void CommitChannel(bool notify = true) {
  // Handlers store their Setup entries first and call this last. The second call takes no channel
  // argument, so CurrentChannel must still be the channel that was changed.
  CheckChannelSetup(Ch());
  ApplySelectedChannelChange();
  if (notify) RemoteSettingsChanged = 1;
}

// The channel of a channel word, or false (error 3) for "ALL" and "LOG".
bool SingleChannel(uint32_t word, uint8_t* channel) {
  // Word 1 gives channel 0 and word 244 gives channel 243. On a refusal *channel is left as the
  // caller set it.
  if (word == kWordAll || word >= kWordLog) {
    SetRemoteError(kProhibitedArgument);
    return false;
  }
  *channel = static_cast<uint8_t>(word - 1);
  return true;
}

bool AnalogInput() { return Ch() < kAnalogInputCount; }
// Inputs 200..203. The voltage, shunt, resistance, Pt100, Pt1000 and thermocouple types are stored
// for analog inputs only, while frequency, counter and PWM are stored for these four only.
bool SpecialInput() { return Ch() >= kAnalogInputCount && Ch() < kInputChannelCount; }

// A reply item: its text starts empty and the item's one-word list shows it.
void BeginItem() {
  // Put appends, so without this the item would continue the text of the previous reply. Handlers
  // call BeginItem before their channel guard, so a refused channel answers with an empty item.
  ReplyItemText[0] = 0;
  ParamInt[0] = 0;
}

// Appends printf output to ReplyItemText.
void Put(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Repeated calls build up a list. Text that does not fit is cut by vsnprintf, and once the buffer
// is full further calls add nothing and set no error.
void Put(const char* fmt, ...) {
  const size_t used = std::strlen(ReplyItemText);
  if (used + 1 >= kReplyItemTextSize) return;
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(ReplyItemText + used, kReplyItemTextSize - used, fmt, ap);
  va_end(ap);
}

// The coefficient words share four tables, so setting one word changes others: A, X2 and Z are the
// same entry, as are X1 and K. B and C change places with the kind of channel: on an input B lies
// in ChannelCoeffB, on a function channel in ChannelCoeffC. The setter and the query both come
// through here, which keeps them in agreement.
float* CoefficientTable(uint32_t word, uint8_t channel) {
  const bool function_channel = channel >= kFunctionChannelFirst;
  switch (word) {
    case 0:  // A
    case 5:  // X2
    case 7:  // Z
      return Setup.ChannelCoeffA;
    case 1:  // B
      return function_channel ? Setup.ChannelCoeffC : Setup.ChannelCoeffB;
    case 2:  // C
      return function_channel ? Setup.ChannelCoeffB : Setup.ChannelCoeffC;
    case 3:  // X1
    case 8:  // K
      return Setup.ChannelCoeffB;
    case 4:  // Y1
      return Setup.ChannelCoeffC;
    default:  // Y2, D
      return Setup.ChannelCoeffD;
  }
}

// The value a slot text stands for in the MATH ? block.
uint32_t SlotValueBits(uint8_t slot) {
  // A copy, because cutting off the unit below writes a terminator into the text.
  char text[kSlotTextSize];
  std::memcpy(text, MeasurementSlotTexts[slot], sizeof text);
  text[kSlotTextSize - 1] = 0;
  const uint8_t channel = Setup.MeasurementSlots[slot][0];
  if (channel < kLabelledChannelCount) {
    char unit[64] = "";
    AppendChannelUnit(unit, channel);
    // Leading blanks are skipped so that the unit is found however it is spaced in the slot text.
    const char* u = unit;
    while (*u == ' ') ++u;
    // An empty unit must not reach strstr, which would match at the first character and cut the
    // whole text away.
    if (*u) {
      char* at = std::strstr(text, u);
      if (at) *at = 0;
    }
  }
  float v = 0.0f;
  // The signs are looked for after the unit has been cut off, so one that belongs to the unit does
  // not count. The conversion starts one character in: "=12.5" gives 12.5.
  if (std::strchr(text, '=')) {
    v = std::strtof(text + 1, nullptr);
  } else if (std::strchr(text, '>') || std::strchr(text, '<') || std::strstr(MeasurementSlotTexts[slot], "  ----  ")) {
    // A text with a limit sign or the dashes holds no exact value. The dashes are looked for in
    // the slot text itself, not in the shortened copy.
    return kNotComputableBits;
  } else {
    v = std::strtof(text, nullptr);
  }
  // The block carries the float's bit pattern, not a converted integer: 1.5 goes out as
  // 0x3FC00000, where a cast would make it 1.
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

}  // namespace

// ---- channel selection ----
void OnRemoteSetChannel() {
  if (ParamInt[0] >= kWordLog) {
    SetRemoteError(kProhibitedArgument);
    return;
  }
  // Word 1 selects channel 0 and word 244 channel 243. The selection stays in CurrentChannel for
  // the commands that follow.
  uint8_t channel = static_cast<uint8_t>(ParamInt[0] - 1);
  ClampChannelIndex(&channel);
  CurrentChannel = channel;
  RemoteSettingsChanged = 1;
}
void OnRemoteQueryChannel() {
  // BuildRemoteReply prints the two entries in this order with a ";" between them.
  ReplyList[0] = kEntryChannel;
  ReplyList[1] = kEntryChannelItem;
  ReplyListCount = 2;
  // The reverse of the set command: channel 0 is answered as word 1.
  ParamInt[0] = Ch() + 1u;
}
void OnRemoteQueryChannelItem() {
  BeginItem();
  CriticalSectionHold hold(ChannelSetupLock);  // the tick writes the raw words
  if (Ch() < kLabelledChannelCount) FormatChannelRawText(Ch(), ReplyItemText);
}

// Names are kept at a fixed width, padded with blanks: "PUMP" becomes four letters, 22 blanks and
// the terminator. A longer text is cut at 26 characters.
void OnRemoteSetName() {
  if (!ChannelInTables()) return;
  char* name = Setup.ChannelNames[Ch()];
  std::memset(name, ' ', kNameLength);
  const size_t n = strnlen(ParamText, kNameLength);
  std::memcpy(name, ParamText, n);
  name[kNameLength] = 0;
  RemoteSettingsChanged = 1;
}
void OnRemoteQueryName() {
  // Emptied before the guard, so a refused channel answers an empty text and not the last text
  // received.
  ParamText[0] = 0;
  if (!ChannelInTables()) return;
  GetChannelLabelTrimmed(ParamText, Ch());
  // A label that begins with a blank is answered as an empty one.
  if (ParamText[0] == ' ') ParamText[0] = 0;
}

// ---- input type ----
void OnRemoteQueryType() {
  if (!InputGuard()) {
    // An entry is chosen on a refusal too, so the reply still has a header. Its values are the
    // zeros InputGuard left.
    ReplyWithEntry(kEntryTypeVoltage);
    return;
  }
  const uint8_t ch = Ch();
  const uint8_t type = Setup.ChannelType[ch];
  // Type 2 gives entry 29, the Pt100 one. The table holds single bytes, so sizeof is its length,
  // and a type beyond it is answered as voltage.
  ReplyWithEntry(type < sizeof kTypeEntries ? kTypeEntries[type] : kEntryTypeVoltage);
  // ParamInt and ParamFloat are both indexed by the parameter's position in the command. A real
  // number in second place is therefore ParamFloat[1], and ParamInt[1] stays unused beside it.
  switch (type) {
    case kInputCurrent: ParamFloat[0] = Setup.ChannelShunt[ch]; break;
    case kInputPt100:
    case kInputPt1000:
      ParamInt[0] = Setup.ChannelRtdWiring[ch];
      ParamFloat[1] = Setup.ChannelLeadResistance[ch] / 100.0f;
      break;
    case kInputThermocouple:
      ParamInt[0] = Setup.ChannelThermoType[ch];
      ParamInt[1] = Setup.ChannelColdJunction[ch];
      ParamInt[2] = Setup.ChannelTempUnit[ch];
      break;
    case 5:  // a gauge: no parameters are kept, the defaults are shown
      ParamInt[0] = 0;
      ParamInt[1] = 0;
      ParamFloat[2] = 2.0f;
      break;
    default: break;
  }
}
void OnRemoteSetTypeVoltage() {
  if (!InputGuard()) return;
  // On inputs 200..203 the type is left as it is, but the commit below still runs.
  if (AnalogInput()) Setup.ChannelType[Ch()] = kInputVoltage;
  CommitChannel();
}
void OnRemoteSetTypeShunt() {
  if (!InputGuard()) return;
  if (AnalogInput()) {
    Setup.ChannelType[Ch()] = kInputCurrent;
    Setup.ChannelShunt[Ch()] = ParamFloat[0];
  }
  CommitChannel();
}
void OnRemoteSetTypeFreq() {
  if (!InputGuard()) return;
  if (SpecialInput()) Setup.ChannelType[Ch()] = kInputFrequency;
  CommitChannel();
}
void OnRemoteSetTypeResistance() {
  if (!InputGuard()) return;
  if (AnalogInput()) Setup.ChannelType[Ch()] = kInputResistance;
  CommitChannel();
}
void OnRemoteSetTypeCounter() {
  // An analog input leaves here without an error and without a commit, whereas OnRemoteSetTypeFreq
  // commits even when it stored nothing.
  if (!InputGuard() || !SpecialInput()) return;
  Setup.ChannelType[Ch()] = kInputCounter;
  CommitChannel();
}
void OnRemoteSetTypePwm() {
  if (!InputGuard() || !SpecialInput()) return;
  Setup.ChannelType[Ch()] = kInputPwm;
  CommitChannel();
}
namespace {
void SetRtd(uint8_t type) {
  if (!InputGuard()) return;
  if (AnalogInput()) {
    Setup.ChannelType[Ch()] = type;
    Setup.ChannelRtdWiring[Ch()] = static_cast<uint8_t>(ParamInt[0]);
    // Kept in hundredths: 0.5 is stored as 50, and OnRemoteQueryType divides by 100 again.
    Setup.ChannelLeadResistance[Ch()] = ParamFloat[1] * 100.0f;
  }
  CommitChannel();
}
}  // namespace
void OnRemoteSetTypePt100() { SetRtd(kInputPt100); }
void OnRemoteSetTypePt1000() { SetRtd(kInputPt1000); }
void OnRemoteSetTypeThermo() {
  if (!InputGuard()) return;
  if (AnalogInput()) {
    Setup.ChannelType[Ch()] = kInputThermocouple;
    Setup.ChannelThermoType[Ch()] = static_cast<uint8_t>(ParamInt[0]);
    Setup.ChannelColdJunction[Ch()] = static_cast<uint8_t>(ParamInt[1]);
    // The same entry OnRemoteSetUnit writes, so the later of the two commands decides.
    Setup.ChannelTempUnit[Ch()] = static_cast<uint8_t>(ParamInt[2]);
  }
  CommitChannel();
}
// The system keeps no gauge parameters.
void OnRemoteSetTypeGauge() {}

void OnRemoteSetUnit() {
  if (!InputGuard()) return;
  Setup.ChannelTempUnit[Ch()] = static_cast<uint8_t>(ParamInt[0]);
  CommitChannel();
}
void OnRemoteQueryUnit() {
  if (!InputGuard()) return;
  ParamInt[0] = Setup.ChannelTempUnit[Ch()];
}

// ---- filter, range, offset ----
void OnRemoteSetFilter() {
  if (Ch() >= kInputChannelCount) return;
  const float f = ParamFloat[0];
  // Zero or less switches the filter off but keeps the last cutoff: after 10 and then 0 the query
  // answers 0 while the table still holds 10.
  Setup.ChannelFilterOn[Ch()] = f > 0.0f ? 1 : 0;
  if (f > 0.0f) Setup.ChannelFilterCutoff[Ch()] = f;
  CommitChannel();
}
void OnRemoteQueryFilter() {
  if (!InputGuard()) return;
  ParamFloat[0] = Setup.ChannelFilterOn[Ch()] ? Setup.ChannelFilterCutoff[Ch()] : 0.0f;
}

void OnRemoteSetRange() {
  if (!ChannelInTables()) return;
  Setup.ChannelDisplaySpan[Ch()] = ParamFloat[0];
  Setup.ChannelDisplayLevel[Ch()] = ParamFloat[1];
  // ParseInteger stores a negative number as its 32-bit pattern, so -50 arrives as 4294967246. The
  // cast to int32_t brings the sign back before the value is narrowed.
  Setup.ChannelScreenPosition[Ch()] = static_cast<int8_t>(static_cast<int32_t>(ParamInt[2]));
  CommitChannel();
}
// List queries work in two steps: this handler names the item entry, then BuildRemoteReply runs
// that entry's own handler, which writes ReplyItemText.
void OnRemoteQueryRange() { ReplyWithEntry(kEntryRangeItem); }
void OnRemoteQueryRangeItem() {
  BeginItem();
  if (!ChannelInTables()) return;
  // The sign is printed for positive numbers too, which fills the ten places: 20 reads
  // "+2.000E+01".
  Put("%-+10.3E,%-+10.3E,%3d", static_cast<double>(Setup.ChannelDisplaySpan[Ch()]),
      static_cast<double>(Setup.ChannelDisplayLevel[Ch()]), Setup.ChannelScreenPosition[Ch()]);
}

// Writes the same span and level as the range command, so each overwrites the other's. It also
// puts the screen position back to 0 and commits without raising RemoteSettingsChanged.
void OnRemoteSetCalDec() {
  if (!ChannelInTables()) return;
  Setup.ChannelDisplaySpan[Ch()] = ParamFloat[0];
  Setup.ChannelDisplayLevel[Ch()] = ParamFloat[1];
  Setup.ChannelScreenPosition[Ch()] = 0;
  CommitChannel(false);
}
void OnRemoteQueryCalDec() { ReplyWithEntry(kEntryCalDecItem); }
void OnRemoteQueryCalDecItem() {
  BeginItem();
  if (!ChannelInTables()) return;
  Put("%-+10.3E,%-+10.3E", static_cast<double>(Setup.ChannelDisplaySpan[Ch()]),
      static_cast<double>(Setup.ChannelDisplayLevel[Ch()]));
}

// No automatic offset is kept.
void OnRemoteSetOffAuto() {}
void OnRemoteQueryOffAuto() { ParamInt[0] = 0; }

// ---- thresholds ----
void OnRemoteSetThreshold() {
  if (!ChannelInTables()) return;
  // The first keyword is 0 for S1 and 1 for S2. The mask keeps the index within the two entries a
  // channel has.
  const uint32_t s = ParamInt[0] & 1u;
  Setup.ChannelThresholdFlags[Ch()][s] = static_cast<uint8_t>(ParamInt[1]);
  Setup.ChannelThresholds[Ch()][s] = ParamFloat[2];
  // The marks are computed after both the flag and the value are stored, so that they match the
  // new threshold.
  ComputeThresholdMarks(Ch());
  RemoteSettingsChanged = 1;
}
void OnRemoteQueryThreshold() { ReplyWithEntry(kEntryThresholdItem); }
void OnRemoteQueryThresholdItem() {
  BeginItem();
  if (!ChannelInTables()) return;
  // Both thresholds go into one item, with a comma after each part, as in
  // "S1,ON,+5.000E+00,S2,OFF,+0.000E+00,".
  for (int s = 0; s < 2; ++s)
    Put("S%d,%s,%-+10.3E,", s + 1, Setup.ChannelThresholdFlags[Ch()][s] ? "ON" : "OFF",
        static_cast<double>(Setup.ChannelThresholds[Ch()][s]));
}

// ---- mathematical function and coefficients ----
void OnRemoteSetFuncMath() {
  if (!InputGuard()) return;
  Setup.ChannelFunction[Ch()] = static_cast<uint8_t>(ParamInt[0]);
  CommitChannel();
}
void OnRemoteQueryFuncMath() {
  if (!InputGuard()) return;
  ParamInt[0] = Setup.ChannelFunction[Ch()];
}

void OnRemoteSetCoeff() {
  if (!ChannelInTables()) return;
  // The keyword's index picks the table and the current channel picks the entry in it. The value
  // is the command's second parameter, hence ParamFloat[1].
  CoefficientTable(ParamInt[0], Ch())[Ch()] = ParamFloat[1];
  CommitChannel();
}
void OnRemoteQueryCoeff() { ReplyWithEntry(kEntryCoeffItem); }
void OnRemoteQueryCoeffItem() {
  BeginItem();
  if (!ChannelInTables()) return;
  const uint8_t ch = Ch();
  // A function channel always has the three coefficients of its arithmetic.
  const bool function_form = ch >= kFunctionChannelFirst || Setup.ChannelFunction[ch] > 1;
  static const char* const kBench[] = {"Z", "K"};
  static const char* const kFunction[] = {"A", "B", "C"};
  static const char* const kLine[] = {"X1", "Y1", "X2", "Y2"};
  // The word lists run parallel to the name lists and use the case numbers of CoefficientTable:
  // "Z" stands beside 7 and "K" beside 8. A name and its word must be changed together.
  static const uint32_t kBenchWords[] = {7, 8};
  static const uint32_t kFunctionWords[] = {0, 1, 2};
  static const uint32_t kLineWords[] = {3, 4, 5, 6};
  const char* const* names = kLine;
  const uint32_t* words = kLineWords;
  int count = 4;
  // The bench mode is tested first and wins over the function. Otherwise a function channel, or an
  // input whose function is above 1, answers A, B, C, and any other input answers the two points
  // X1, Y1, X2, Y2.
  if (Setup.BenchMode == kBenchUserUnits) {
    names = kBench;
    words = kBenchWords;
    count = 2;
  } else if (function_form) {
    names = kFunction;
    words = kFunctionWords;
    count = 3;
  }
  for (int i = 0; i < count; ++i)
    Put("%s,%-+10.3E,", names[i], static_cast<double>(CoefficientTable(words[i], ch)[ch]));
}

// ---- user unit ----
void OnRemoteSetUnitFunction() {
  if (!ChannelInTables()) return;
  char* unit = Setup.ChannelUserUnits[Ch()];
  // Padded like the names: "bar" becomes three letters, three blanks and the terminator at index
  // 6.
  std::memset(unit, ' ', kUnitLength);
  std::memcpy(unit, ParamText, strnlen(ParamText, kUnitLength));
  unit[kUnitLength] = 0;
  RemoteSettingsChanged = 1;
}
void OnRemoteQueryUnitFunction() {
  ParamText[0] = 0;
  if (!ChannelInTables()) return;
  CopyUserUnit(ParamText, Ch());
}

// ---- function channels ----
void OnRemoteSetFuncXy() {
  const uint8_t ch = Ch();
  uint8_t a = 0, b = 0;
  if (ch < kFunctionChannelFirst || ch >= kLabelledChannelCount) {
    SetRemoteError(kProhibitedArgument);
    return;
  }
  // Both words are resolved before anything is stored, so a refused source leaves the function
  // channel's arithmetic unchanged.
  if (!SingleChannel(ParamInt[0], &a) || !SingleChannel(ParamInt[2], &b)) return;
  // The function tables count from the first function channel, which has slot 0. The next two
  // calls take this slot, but ApplyChannelChange takes the channel index.
  const uint8_t slot = static_cast<uint8_t>(ch - kFunctionChannelFirst);
  Setup.FunctionSourceA[slot] = a;
  Setup.FunctionOperator[slot] = static_cast<uint8_t>(ParamInt[1]);
  Setup.FunctionSourceB[slot] = b;
  CheckMathSourceChannels(slot);
  RefreshMathChannelScale(slot);
  ApplyChannelChange(ch, 1);
  RemoteSettingsChanged = 1;
}
void OnRemoteQueryFuncXy() {
  const uint8_t ch = Ch();
  uint8_t slot = 0;
  if (ch < kFunctionChannelFirst || ch >= kLabelledChannelCount)
    SetRemoteError(kProhibitedArgument);
  else
    slot = static_cast<uint8_t>(ch - kFunctionChannelFirst);
  ParamInt[0] = Setup.FunctionSourceA[slot] + 1u;
  ParamInt[1] = Setup.FunctionOperator[slot];
  ParamInt[2] = Setup.FunctionSourceB[slot] + 1u;
}

// ---- validity ----
void OnRemoteSetValid() {
  const uint32_t word = ParamInt[0];
  // Brought to 0 or 1 because it is compared with the result of ChannelSetTest below.
  const uint8_t on = ParamInt[1] ? 1 : 0;
  ChannelSelection& valid = Setup.ValidChannels;
  if (word == kWordAll) {
    if (on) {
      ChannelSetFillAnalog(valid.Set);
      if (valid.FunctionChannelsOn == 1)
        for (int c = kFunctionChannelFirst; c <= kLabelledChannelCount; ++c)
          ChannelSetAdd(valid.Set, static_cast<uint8_t>(c));
    } else {
      ChannelSetClear(valid.Set);
    }
  } else if (word >= kWordLog) {
    // "LOG" sets the flag of the logic channels and leaves the channel set alone.
    valid.LogicChannelsOn = on;
  } else {
    // Naming a channel also selects it, and the selection stays even when its validity is already
    // as wanted.
    CurrentChannel = static_cast<uint8_t>(word - 1);
    // ApplyChannelValidation is not told the wanted state, so it is reached only when the present
    // state differs from it.
    if (ChannelSetTest(valid.Set, Ch()) == on) return;
    ApplyChannelValidation(Ch(), 0);
  }
  RecomputeChannelValidity();
}
void OnRemoteQueryValid() { ReplyWithEntry(kEntryValidItem); }
void OnRemoteQueryValidItem() {
  BeginItem();
  // Each valid channel adds its label and a comma. "LOG" comes last and without one.
  for (int c = 0; c < kLabelledChannelCount; ++c)
    if (ChannelSetHas(Setup.ValidChannels, static_cast<uint8_t>(c))) Put("%s,", ChannelLabels[c]);
  if (Shared(Setup.ValidChannels.LogicChannelsOn)) Put("LOG");
}

void OnRemoteSetOnOff() {
  if (!ChannelInTables()) return;
  const uint8_t on = ParamInt[0] ? 1 : 0;
  // A channel that is already in the wanted state is left alone, as in OnRemoteSetValid.
  if (ChannelSetTest(Setup.ValidChannels.Set, Ch()) != on) ApplyChannelValidation(Ch(), 0);
}
void OnRemoteQueryOnOff() {
  if (!ChannelInTables()) return;
  ParamInt[0] = ChannelSetTest(Setup.ValidChannels.Set, Ch());
}

void OnRemoteSetChannelSampPeriod() {
  if (!InputGuard()) return;
  // The table keeps the position in kChannelPeriods, not the period: 20 is stored as 4. A value
  // that is not in the list is stored as 0, the entry for 1.
  uint8_t index = 0;
  for (uint8_t i = 0; i < sizeof kChannelPeriods / sizeof kChannelPeriods[0]; ++i)
    if (kChannelPeriods[i] == ParamInt[0]) index = i;
  Setup.ChannelSamplePeriod[Ch()] = index;
  CommitChannel();
}
// The period of the channel, as the set command takes it.
void OnRemoteQueryChannelSampPeriod() {
  if (!InputGuard()) return;
  const uint8_t index = Setup.ChannelSamplePeriod[Ch()];
  // Turns the position back into the period, so 4 answers 20. A stored position beyond the list
  // answers 1.
  ParamInt[0] = index < sizeof kChannelPeriods / sizeof kChannelPeriods[0] ? kChannelPeriods[index] : 1;
}

// ---- current values ----
void OnRemoteQueryRdc() { ReplyWithEntry(kEntryRdcItem); }
void OnRemoteQueryRdcItem() {
  BeginItem();
  CriticalSectionHold hold(ChannelSetupLock);  // the tick writes the raw words
  for (int c = 0; c < kLabelledChannelCount; ++c) {
    if (!ChannelSetHas(Setup.ValidChannels, static_cast<uint8_t>(c))) continue;
    // Mode 0 answers the formatted value, any other mode the raw word scaled to 0..10000.
    if (RemoteReadMode == 0) {
      char value[128];
      FormatChannelCounterValue(value, static_cast<uint8_t>(c), 1, 1);
      Put("%s:%s,", ChannelLabels[c], value);
    } else {
      // Multiplying before dividing keeps the resolution: 32768 gives 5000 and 65535 gives 10000.
      // The largest product, 655350000, fits in 32 bits.
      Put("%s:%5u,", ChannelLabels[c], static_cast<unsigned>(RawChannelWords[c] * 10000u / 65535u));
    }
  }
  if (Shared(Setup.ValidChannels.LogicChannelsOn)) {
    char bits[20];
    FormatBits16(bits, LogicInputWord);
    Put("Log=%s", bits);
  }
}

// ---- automatic measurements ----
void OnRemoteSetMath() {
  Shared(Setup.MeasurementCount) = static_cast<uint8_t>(ParamInt[0]);
  // On any other screen the new count is stored and nothing is redrawn.
  if (LegacyScreenId != kLegacyTraceScreen) return;
  if (!RecordViewActive.load()) {
    LoadRunOptionFlag();
    RefreshAllMeasurements();
    RefreshChartLayout();
  } else {
    // While a recording is being viewed, its view is shown again instead of the live measurements
    // being refreshed.
    ShowRecordedDataView();
  }
}
void OnRemoteQueryMath() {
  // Slots beyond the measurement count stay 0, so the block has the same length whatever the count
  // is.
  uint32_t values[kMeasurementSlotCount] = {};
  {
    // Keeps the slots from being redefined while their texts are converted. It is released before
    // the block is sent.
    plat::MutexLock hold(MeasurementLock());
    for (uint8_t slot = 0; slot < kMeasurementSlotCount && slot < Shared(Setup.MeasurementCount); ++slot)
      values[slot] = SlotValueBits(slot);
  }
  SendRawBlock(values, sizeof values);
  // The answer is the raw block, so no entry is left for BuildRemoteReply to print.
  ReplyListCount = 0;
}
void OnRemoteQueryMathItem() { BeginItem(); }
void OnRemoteSetMathDef() {
  // Slots are numbered from 1 in the command: 3 changes MeasurementSlots[2]. Number 0 is ignored
  // without an error.
  const uint32_t k = ParamInt[0];
  if (k == 0) return;
  if (ParamInt[1] == kWordAll) {
    SetRemoteError(kProhibitedArgument);
    return;
  }
  // The channel and the measurement of a slot change together under the lock OnRemoteQueryMath
  // takes, so that query never meets a new channel with the old measurement.
  plat::MutexLock hold(MeasurementLock());
  Setup.MeasurementSlots[k - 1][0] = static_cast<uint8_t>(ParamInt[1] - 1);
  Setup.MeasurementSlots[k - 1][1] = static_cast<uint8_t>(ParamInt[2]);
}
