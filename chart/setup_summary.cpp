// The setup summary (see setup_summary.h).
#include "chart/setup_summary.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/clock_time.h"
#include "acquisition/fpga_port.h"
#include "acquisition/input_types.h"
#include "chart/text_print.h"
#include "chart/text_rows.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/file_access.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/channels_texts.h"
#include "core/texts/chart_texts.h"
#include "core/value_format.h"
#include "recording/value_texts.h"
#include "settings/channel_identity.h"

namespace {

// Composes the configuration summary as rows of text in TextPrintBuffer, and can write those rows
// to the open save file. ComposeSetupSummary holds ChannelSetupLock while StartSetupSummary
// allocates the buffer and sets the style. It then puts the header, the channel sections and the
// recorder mode at the shared cursor (TextWriteRow, TextWriteColumn). TextRowCount is set last and
// tells the consumer how many rows to take. WriteSetupSummaryFile composes style 1, writes the
// rows and frees the buffer; after a direct call to ComposeSetupSummary the buffer stays
// allocated.
constexpr int kTextSize = 160;
constexpr int16_t kHeaderGap = 4;
constexpr int16_t kNameStep = 3;
constexpr int16_t kTypeGap = 3;
constexpr int16_t kCoefficientGap = 2;
constexpr int16_t kRangeGap = 4;
// The closing part takes four rows.
constexpr int16_t kClosingRows = 4;
constexpr int32_t kRawFullSpan = 65536;

constexpr uint8_t kOptionRms = 1;
constexpr uint8_t kFunctionTwoPoint = 1;
constexpr uint8_t kFunctionFirstFormula = 2;  // Ax+B: the first of the formula list
constexpr uint8_t kFunctionWithC = 5;         // above it the coefficient c is shown
constexpr int kFormulaCount = 7;
// Indexed by the channel's filter setting minus one; setting 0 has its own language text.
constexpr const char* kFilterNames[] = {"10 KHz", "1 KHz", "100 Hz", "10 Hz", "1 Hz", "10 s", "100s", "1000s"};
constexpr const char* kNetworkModeText = "to be developped";

// Appends within a buffer of kTextSize bytes, so out must be that large and already terminated.
// With 150 characters in it, 9 more fit and the rest is cut.
void Put(char* out, const char* text) { std::strncat(out, text, kTextSize - 1 - std::strlen(out)); }

// Moves the cursor without writing. The gap prints as spaces because the summary buffer is
// allocated filled with blanks.
void Skip(int16_t columns) { TextWriteColumn = static_cast<int16_t>(TextWriteColumn + columns); }

// "label" and the value with the given decimals, then a gap.
void AppendLabelledValue(const char* label, float value, int decimals, int16_t gap) {
  char text[kTextSize];
  // The precision comes from the argument list: label "a=", value 1.5 and 2 decimals give
  // "a=1.50".
  std::snprintf(text, sizeof text, "%s%.*f", label, decimals, static_cast<double>(value));
  AppendTextPrintText(text);
  Skip(gap);
}

bool IsFunctionChannel(uint8_t n) { return n >= kFunctionChannelFirst; }

// The order of the tests decides when several settings are on. Network analysis wins over
// everything, and memory mode 0 means direct even with file recording set. With file recording and
// go/no-go both 1, the file name is chosen.
uint8_t ModeNameItem() {
  if (Shared(Setup.NetworkAnalysisMode) == 1) return kSummaryModeNetwork;
  if (Setup.MemoryMode == 0) return kSummaryModeDirect;
  if (Setup.FileRecording == 1) return kSummaryModeFile;
  return Setup.GoNoGoMode == 1 ? kSummaryModeTemplate : kSummaryModeMemory;
}

}  // namespace

const LangText& InputTypeLangText(uint8_t type) {
  // An unknown type gets the voltage text, so a caller has a name for every value.
  switch (type) {
    case kInputCurrent: return TxtInputTypeCurrent;
    case kInputPt100: return TxtInputTypePt100;
    case kInputPt1000: return TxtInputTypePt1000;
    case kInputThermocouple: return TxtInputTypeThermocouple;
    case kInputFrequency: return TxtInputTypeFrequency;
    case kInputCounter: return TxtInputTypeCounter;
    case kInputResistance: return TxtInputTypeResistance;
    default: return TxtInputTypeVoltage;
  }
}

// out must hold kTextSize bytes, the limit Put works to. The name is followed by a blank, which
// stays when no detail follows.
void FormatInputTypeText(char* out, uint8_t n) {
  out[0] = 0;
  // The per-input arrays are read for input channels only. Other channels count as voltage here
  // and return before any detail is looked up.
  const uint8_t type = n < kInputChannelCount ? Setup.ChannelType[n] : uint8_t{kInputVoltage};
  Put(out, GetLangText(InputTypeLangText(type)));
  Put(out, " ");
  if (n >= kInputChannelCount) return;
  const bool rms = GetChannelOptionByte(n) == kOptionRms;
  if ((type == kInputVoltage || type == kInputCurrent) && rms) {
    Put(out, GetLangText(TxtRms));
    if (type == kInputCurrent) Put(out, "()");
  } else if (type == kInputPt100 || type == kInputPt1000) {
    // A wiring value above 2 shows the third choice instead of indexing past it.
    Put(out, GetLangTextItem(TxtWiringChoices, std::min<uint8_t>(Setup.ChannelRtdWiring[n], 2)));
  } else if (type == kInputThermocouple) {
    // Put needs a terminated string, hence two bytes. The index is held to the ten letters: 1
    // gives "K", 12 gives "R".
    const char letter[2] = {kThermocoupleTypeLetters[std::min<size_t>(Setup.ChannelThermoType[n], 9)], 0};
    Put(out, letter);
    Put(out, " ");
    Put(out, GetLangTextItem(TxtSummaryColdJunction, Setup.ChannelColdJunction[n] != 0 ? 1 : 0));
  } else if (type == kInputResistance) {
    Put(out, GetLangText(TxtInputTypeResistance));
  }
}

// out needs kTextSize bytes. It stays empty for function channels, frequency inputs and RMS
// voltage or current; the prefix is added after those tests so that it never stands alone.
void FormatFilterText(char* out, uint8_t n, uint8_t prefix) {
  out[0] = 0;
  if (n >= kInputChannelCount) return;
  const uint8_t type = Setup.ChannelType[n];
  if (type == kInputFrequency) return;
  if ((type == kInputVoltage || type == kInputCurrent) && GetChannelOptionByte(n) == kOptionRms) return;
  if (prefix != 0) Put(out, GetLangText(TxtFilter));
  const uint8_t filter = Setup.ChannelFilterOn[n];
  if (filter == 0)
    Put(out, GetLangTextItem(TxtFilterChoices, 0));
  else
    Put(out, kFilterNames[std::min<size_t>(filter - 1u, std::size(kFilterNames) - 1)]);
}

void ComposeChannelSummary(uint8_t n) {
  char text[kTextSize] = {};
  // "A1: : name"
  const int id = FormatChannelId(text, n);
  // The id's length is the place of its terminator; the colon takes that place and the next line
  // ends the text again.
  text[id] = ':';
  text[id + 1] = 0;
  AppendTextPrintText(text);
  Skip(1);
  AppendTextPrintText(":");
  Skip(1);
  char name[kChannelNameSize] = {};
  GetChannelName(name, n);
  AppendTextPrintText(name);
  Skip(kNameStep);
  // A function channel has no input type, filter or scaling choice, so only its name and
  // coefficients a and b are shown.
  if (IsFunctionChannel(n)) {
    NewTextPrintRow();
    AppendTextPrintText(name);
    Skip(kCoefficientGap);
    AppendLabelledValue("Coefficient a", Setup.ChannelCoeffA[n], 2, kCoefficientGap);
    AppendLabelledValue("Coefficient b", Setup.ChannelCoeffB[n], 2, 0);
  } else {
    FormatInputTypeText(text, n);
    AppendTextPrintText(text);
    Skip(kTypeGap);
    FormatFilterText(text, n, 1);
    AppendTextPrintText(text);
    const uint8_t s = Setup.ChannelFunction[n];
    if (s != 0) {
      NewTextPrintRow();
      // The two-point line is a straight line too.
      const int formula = s >= kFunctionFirstFormula ? s - kFunctionFirstFormula : 0;
      // Formula texts start at function 2: function 5 takes item 3, and 9 or more is held to the
      // last item, 6. Functions 1 and 2 share item 0.
      AppendTextPrintLangItem(TxtSummaryScalings, static_cast<uint8_t>(std::min(formula, kFormulaCount - 1)));
      Skip(kCoefficientGap);
      // The two points are spread over the coefficients as X1 in b, Y1 in c, X2 in a and Y2 in d.
      // The same fields mean something else under the other functions.
      if (s == kFunctionTwoPoint) {
        AppendLabelledValue("X1=", Setup.ChannelCoeffB[n], 0, kCoefficientGap);
        AppendLabelledValue("Y1=", Setup.ChannelCoeffC[n], 1, kCoefficientGap);
        AppendLabelledValue("X2=", Setup.ChannelCoeffA[n], 0, kCoefficientGap);
        AppendLabelledValue("Y2=", Setup.ChannelCoeffD[n], 1, 0);
      } else {
        AppendLabelledValue("a=", Setup.ChannelCoeffA[n], 2, kCoefficientGap);
        AppendLabelledValue("b=", Setup.ChannelCoeffB[n], 2, kCoefficientGap);
        // Functions 2 to 5 use a and b only; c appears from 6 on.
        if (s > kFunctionWithC) AppendLabelledValue("c=", Setup.ChannelCoeffC[n], 2, 0);
      }
    }
  }
  NewTextPrintRow();
  char value[kValueTextSize] = {};
  AppendTextPrintLangText(TxtPositionMin);
  FormatChannelValue(value, n, 0);
  AppendTextPrintText(value);
  Skip(kRangeGap);
  AppendTextPrintLangText(TxtPositionMax);
  FormatChannelValue(value, n, kRawFullSpan);
  AppendTextPrintText(value);
  Skip(kRangeGap);
  AppendTextPrintLangText(TxtSummaryRange);
  // This takes the width of a span, not a position on the scale as the two calls above do.
  FormatChannelValueDelta(value, n, kRawFullSpan);
  AppendTextPrintText(value);
  NewTextPrintRow();
  AddTextPrintRule();
}

// The paper characters hold until a summary is started. The cast is needed because 187 is outside
// the range of a signed char.
char SummaryFrameOpen = static_cast<char>(187);
char SummaryFrameClose = static_cast<char>(188);

bool StartSetupSummary(uint8_t style) {
  // Without a buffer, the width and frame characters of the previous style are left alone.
  if (!AllocSummaryTextBuffer()) return false;
  // The paper's rows wrap: its head prints the first characters of a row only.
  StartTextPrintRows(style == 1 ? kSummaryFileWidth : kSummaryPaperWidth, style == 1 ? 0 : 1);
  SummaryFrameOpen = style == 1 ? '/' : static_cast<char>(187);
  SummaryFrameClose = style == 1 ? '\\' : static_cast<char>(188);
  return true;
}

void ComposeSetupSummary(uint8_t style) {
  // Held for the whole composition because the buffer and cursor are shared. The buffer allocation
  // takes the same lock again, so it must allow re-entry by its own thread.
  CriticalSectionHold hold(ChannelSetupLock);
  if (!StartSetupSummary(style)) return;
  // The header: a rule, the date, time and product, a rule.
  AddTextPrintRule();
  FormatCurrentDateTime();
  AppendTextPrintText(DateText);
  Skip(kHeaderGap);
  AppendTextPrintText(TimeText);
  Skip(kHeaderGap);
  AppendTextPrintText(ProductBannerText);
  char version[kTextSize] = {};
  FormatFirmwareVersion(version);
  AppendTextPrintText(version);
  NewTextPrintRow();
  AddTextPrintRule();
  // The channels to record, as many as fit whole.
  ChannelSelection channels = {};
  BuildRecordChannelSet(&channels);
  for (int c = 0; c < kLabelledChannelCount; ++c) {
    if (!ChannelSetHas(channels, static_cast<uint8_t>(c))) continue;
    // The length of a section depends on the channel's kind, scaling and wrapping, so it is
    // composed first and blanked from this row if it does not fit.
    const int16_t first = TextWriteRow;
    ComposeChannelSummary(static_cast<uint8_t>(c));
    // A section may leave the cursor at row 250 at most: 250 + 4 = 254 passes, 251 does not.
    if (TextWriteRow + kClosingRows > kSummaryRowLimit) {
      // Not whole before the closing part: left out.
      BlankTextPrintRows(first, TextWriteRow);
      // Later channels are not tried, even if a shorter section would fit.
      break;
    }
  }
  NewTextPrintRow();
  AppendTextPrintLangText(TxtSummaryMode);
  // "Mode" and the name one blank apart (the memory mode's name has its own).
  const char* mode = GetLangTextItem(TxtSummaryModeNames, ModeNameItem());
  if (mode[0] != ' ') Skip(1);
  AppendTextPrintText(mode);
  NewTextPrintRow();
  // The direct, memory and file modes have no section of their own.
  if (Shared(Setup.NetworkAnalysisMode) == 1) AppendTextPrintText(kNetworkModeText);
  NewTextPrintRow();
  AddTextPrintRule();
  // Clamped before narrowing: a row of 300 would otherwise become 44 in a byte.
  TextRowCount = static_cast<uint8_t>(std::clamp<int16_t>(TextWriteRow, 0, kSummaryRowLimit));
}

uint8_t WriteSetupSummaryFile() {
  ComposeSetupSummary(1);
  // The composer returns nothing, so a missing buffer is how its failure shows.
  uint8_t failed = TextPrintBuffer == nullptr ? 1 : 0;
  {
    CriticalSectionHold hold(ChannelSetupLock);
    for (int r = 0; failed == 0 && r < TextRowCount; ++r) {
      char* row = TextPrintBuffer + static_cast<size_t>(r) * kTextRowWidth;
      // Rows lie kTextRowWidth apart, but only their first 80 bytes go out. CR LF replaces columns
      // 78 and 79, which leaves 78 characters of text.
      row[kSummaryFileRowBytes - 2] = '\r';
      row[kSummaryFileRowBytes - 1] = '\n';
      // A short write counts as a failure and ends the loop.
      if (WriteSaveFile(row, kSummaryFileRowBytes) != kSummaryFileRowBytes) failed = 1;
    }
  }
  // Reached on failure too, so the buffer is released either way.
  FreeTextPrintBuffers();
  return failed;
}
