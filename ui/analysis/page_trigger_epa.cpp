// Page_TriggerEPA: the power-analysis recording page. The child order of its
// file panel and of its parameter table is the layout's contract
// (scripts/generate_epa_record_page.py writes it); the constants below name it.
#include "ui/analysis/page_trigger_epa.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "acquisition/fpga_port.h"
#include "analysis/network_defaults.h"
#include "analysis/network_quantities.h"
#include "core/channel_set.h"
#include "core/colour_word.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/measure_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/analysis_texts.h"
#include "core/texts/channels_texts.h"
#include "platform/os/codepage.h"
#include "platform/os/sync.h"
#include "recording/recording_services.h"
#include "settings/recording_capacity.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status.h"
#include "ui/shell/status_services.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/wnd_num.h"
#include "ui/system/wnd_fichier.h"
#include "ui/trace/colour_exchange.h"

// Draws and edits the settings of a network recording: the file name, the record size, the
// sampling period and a table of parameters whose first NetworkChannelCount rows are active. A
// click stores its change in the setup through the locked setters, redraws the affected texts and
// posts CommitConfig to the background. Popups exchange data through globals: the click handler
// fills them before opening the window, and the matching result handler reads them once TakeResult
// accepts the closing. Redrawing the table first puts its rows in order, so a refresh can change
// the setup as well as the screen.
uint32_t EpaEditRow = 0;
// 1 when an active row holds the energy quantity; computed again at each normalisation of the
// table.
uint8_t EnergyParamShown = 0;

namespace {

using P = Page_TriggerEPA;
using plat::xaml::Grid;

// grdFichierEPA
enum : int {
  kFullPathText = 0,
  kPrefixKey = 1,
  kSamplesText = 2,
  kSizeKey = 3,
  kPeriodKey = 4,
  kPeriodDown = 5,
  kPeriodUp = 6,
  kMaxSizeBox = 7,
};
// The children switched off while RecorderState is not 0, so that the name, size and period stay
// fixed during a run.
constexpr int kRunLockedFileChildren[] = {kPrefixKey, kSizeKey, kPeriodKey, kPeriodDown, kPeriodUp};

// grdParamEPA: row r owns children 5r .. 5r + 4.
constexpr int kRowChildren = 5;
// The part numbers are offsets inside a row's five children: the check box of row 2 is child 5 x 2
// + 4 = 14.
enum : int { kRowColour = 0, kRowCaption = 1, kRowLower = 2, kRowUpper = 3, kRowCheck = 4 };
constexpr int kFirstHeader = 71;
// Two runs of keys follow each other, one key per row: 97 to 110 open the colour popup, 111 to 124
// the parameter popup. OnRowButtonClick recovers the row by subtracting the start of the run.
constexpr int kFirstColourKey = 97, kFirstParameterKey = 111;

// The sampling period on this page: 1 ms to 20 min.
constexpr int32_t kFastestPeriod = 19, kSlowestPeriod = 38;
// The record size, in samples.
constexpr double kSmallestRecord = 1e3, kLargestRecord = 1e9;
// The same limit as kLargestRecord, written in the mega unit: 1,000 x 1e6 = 1e9 samples.
constexpr int kLargestRecordMega = 1000;
constexpr uint8_t kUnitKilo = 0, kUnitMega = 1;
// Wide texts of the page are built in 100-byte buffers.
constexpr size_t kTextChars = 49;
constexpr size_t kTextSize = 300;
constexpr uint32_t kColourWordMask = 0x00FFFFFFu;

int RowChild(int r, int part) { return kRowChildren * r + part; }

// Only posts the call, so the handler goes on without waiting for the configuration to be
// committed.
void Commit() { PostBackgroundCall(CommitConfig); }

// The length search stops at the end of the array, so a field filled to its last byte without a
// terminator is still read within bounds.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}
// Counts bytes of the string and keeps at most 49: with two bytes per wide character, 49
// characters and the terminator fill the 100-byte buffer exactly.
std::string Cut(std::string s) {
  if (s.size() > kTextChars) s.resize(kTextChars);
  return s;
}

// One table row in transit. The bounds travel as raw 32-bit patterns, so moving a row cannot alter
// them, whatever the floats hold.
struct ParameterRow {
  uint32_t word, lower, upper, colour;
};
// Copies the bytes instead of casting the pointer, which keeps clear of the aliasing rules.
uint32_t Bits(float f) {
  uint32_t w;
  std::memcpy(&w, &f, sizeof w);
  return w;
}
// Takes a full copy, so the caller may overwrite row r before storing the copy elsewhere.
ParameterRow SavedRow(int r) {
  return {Setup.EpaParamWords[r], Bits(Setup.EpaParamMin[r]), Bits(Setup.EpaParamMax[r]), EpaParamColour(uint8_t(r))};
}
// One row stored through the locked setters; the colour through the
// parameter-colour accessor, so that row 0 never touches the Modbus port.
void StoreRow(int r, const ParameterRow& row) {
  SetConfigRaw32Locked(&Setup.EpaParamWords[r], row.word);
  SetConfigWordLocked(reinterpret_cast<uint32_t*>(&Setup.EpaParamMin[r]), row.lower);
  SetConfigWordLocked(reinterpret_cast<uint32_t*>(&Setup.EpaParamMax[r]), row.upper);
  SetConfigU32Locked(EpaParamColourSlot(uint8_t(r)), row.colour);
}
// The same, straight into the setup (the table's own normalisation).
void WriteRow(int r, const ParameterRow& row) {
  Setup.EpaParamWords[r] = row.word;
  std::memcpy(&Setup.EpaParamMin[r], &row.lower, sizeof row.lower);
  std::memcpy(&Setup.EpaParamMax[r], &row.upper, sizeof row.upper);
  SetEpaParamColour(uint8_t(r), row.colour);
}

// An index outside the label list gives an empty text instead of reading past the list.
const char* PeriodText(int32_t index) {
  const int32_t entry = index - kPeriodLabelFirstIndex;
  return entry >= 0 && entry < kPeriodLabelCount ? GetLangTextItem(TxtPeriodLabels, uint8_t(entry)) : "";
}

// The record size as the size key shows it: the stored value with at most
// three decimals, trailing zeros dropped (2.5 M stays 2.5 M).
std::string SizeNumber() {
  char number[32];
  // The fixed three decimals guarantee a decimal point for ordinary values, and the zero stripping
  // stops there: "1000.000" becomes "1000." and then "1000", never "1".
  std::snprintf(number, sizeof number, "%.3f", double(Setup.FileLength));
  std::string s = number;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// Indexed by the series number of a harmonic parameter, voltage and current alternating phase by
// phase: series 3 is I2.
const char* const kThreePhaseSignals[6] = {"U1", "I1", "U2", "I2", "U3", "I3"};
const char* const kSinglePhaseSignals[2] = {"U", "I"};

}  // namespace

SharedField<uint8_t> EpaParamCount() { return Shared(Setup.NetworkSettings.NetworkChannelCount); }

// Builds the caption from the fields packed in the row's parameter word. For an input channel it
// also writes the row's bounds, so it must run before those bounds are formatted.
std::string FormatRowCaption(int r) {
  const uint32_t w = Setup.EpaParamWords[r];
  const uint32_t q = EpaQuantityOf(w), t = EpaFormOf(w), p = EpaPhaseOf(w), c = EpaInputOf(w), h = EpaRankOf(w),
                 s = EpaSeriesOf(w);
  // The phase digit appears only on a network type other than 0 and for a single phase. Phase 0
  // then gives "U1", while the total keeps the plain "U".
  const bool phase_form = Shared(Setup.NetworkSettings.NetworkType) != 0 && p != kEpaTotal;
  // The count given must match the list: a form code at or beyond it yields an empty text, leaving
  // just the letter of the quantity.
  const auto type_text = [&](const LangText& list, uint32_t count) {
    return t < count ? std::string(GetLangTextItem(list, uint8_t(t))) : std::string();
  };
  switch (q) {
    case kEpaVoltage:
    case kEpaCurrent: {
      std::string out = q == kEpaVoltage ? "U" : "I";
      if (phase_form) out += char('1' + p);
      return out + " " + type_text(TxtEpaForms, 7);
    }
    case kEpaPower: return "P " + type_text(TxtEpaPowers, 3);
    case kEpaEnergy: return GetLangTextItem(TxtEpaQuantities, 8);
    case kEpaPowerFactor: return GetLangTextItem(TxtEpaQuantities, 3);
    case kEpaFrequency: return GetLangTextItem(TxtEpaQuantities, 4);
    case kEpaHarmonic: {
      // A signal outside the network's list is named by its number.
      std::string label;
      // The network type selects the list, so the same series number reads differently: series 2
      // is "U2" with three phases but "S2" with one.
      if (Shared(Setup.NetworkSettings.NetworkType) == 0)
        label = s < std::size(kSinglePhaseSignals) ? kSinglePhaseSignals[s] : "S" + std::to_string(s);
      else
        label = s < std::size(kThreePhaseSignals) ? kThreePhaseSignals[s] : "S" + std::to_string(s);
      return label + " " + GetLangText(TxtEpaHarmonic) + " " + std::to_string(h);
    }
    case kEpaInputChannel: {
      // The bounds follow the channel's present display range rather than values of their own: a
      // level of 2 with a span of 10 gives -3 to 7.
      const float half = Setup.ChannelDisplaySpan[c] / 2.0f;
      Setup.EpaParamMin[r] = Setup.ChannelDisplayLevel[c] - half;
      Setup.EpaParamMax[r] = Setup.ChannelDisplayLevel[c] + half;
      return std::string(c < kLabelledChannelCount ? ChannelLabels[c] : "") + " ";
    }
    case kEpaLogicInputs: return GetLangText(TxtLogicChannelsBox);
    default: return "";  // no quantity of that code: the row shows no caption
  }
}

// Brings the table into the order the refresh expects: a logic-inputs row stands last among the
// active ones, and the other active rows keep their relative order.
void NormaliseParameterTable() {
  {
    // The inner block releases the configuration mutex as soon as the display text is built; the
    // row work below runs outside it.
    plat::MutexLock lock(ConfigMutex, kConfigMutexWaitMs);
    BuildMeasureDisplayText();
  }
  // A handle on the setup field, not a copy: assigning to it changes the stored channel count, and
  // the loops below compare with the updated value.
  const SharedField<uint8_t> count = EpaParamCount();
  uint8_t energy = 0, logic = 0;
  for (int r = 0; r < count; r++) {
    const uint32_t q = EpaQuantityOf(Setup.EpaParamWords[r]);
    if (q == kEpaEnergy) energy = 1;
    if (q == kEpaLogicInputs) logic++;
  }
  EnergyParamShown = energy;
  if (logic > 1) count = uint8_t(count - (logic - 1));
  if (logic == 0) return;
  int first = -1;
  for (int r = 0; r < count && first < 0; r++)
    if (EpaQuantityOf(Setup.EpaParamWords[r]) == kEpaLogicInputs) first = r;
  // Nothing has to move when the logic row is already the last active one, so repeated refreshes
  // leave the order alone.
  if (first < 0 || first == count - 1) return;
  // Saved first because the shift overwrites it. With five active rows and the logic row at 1,
  // rows 2 to 4 move to 1 to 3 and the saved row lands at 4.
  const ParameterRow taken = SavedRow(first);
  for (int r = first; r + 1 < count; r++) WriteRow(r, SavedRow(r + 1));
  WriteRow(count - 1, taken);
}

// The array slots carry meaning: check box slot r belongs to row r, and among the keys slots 0 to
// 13 are the colour keys and 14 to 27 the parameter keys. OnGridLoaded relies on this split when
// it disables the second half alone.
const ElementBinding Page_TriggerEPA::kElements[53] = {
    Bind<&P::grdPgTriggerEPA_>("grdPgTriggerEPA"),
    Bind<&P::grdFichierEPA_>("grdFichierEPA"),
    Bind<&P::btngrdFichierEPA_1_>("btngrdFichierEPA_1"),
    Bind<&P::btngrdFichierEPA_3_>("btngrdFichierEPA_3"),
    Bind<&P::btngrdFichierEPA_4_>("btngrdFichierEPA_4"),
    Bind<&P::rbtngrdFichierEPA_5_>("rbtngrdFichierEPA_5"),
    Bind<&P::rbtngrdFichierEPA_6_>("rbtngrdFichierEPA_6"),
    Bind<&P::chkgrdFichierEPA_7_>("chkgrdFichierEPA_7"),
    Bind<&P::grdParamEPA_>("grdParamEPA"),
    BindAt<&P::chkgrdParamEPA_, 0>("chkgrdParamEPA_4"),
    BindAt<&P::chkgrdParamEPA_, 1>("chkgrdParamEPA_9"),
    BindAt<&P::chkgrdParamEPA_, 2>("chkgrdParamEPA_14"),
    BindAt<&P::chkgrdParamEPA_, 3>("chkgrdParamEPA_19"),
    BindAt<&P::chkgrdParamEPA_, 4>("chkgrdParamEPA_24"),
    BindAt<&P::chkgrdParamEPA_, 5>("chkgrdParamEPA_29"),
    BindAt<&P::chkgrdParamEPA_, 6>("chkgrdParamEPA_34"),
    BindAt<&P::chkgrdParamEPA_, 7>("chkgrdParamEPA_39"),
    BindAt<&P::chkgrdParamEPA_, 8>("chkgrdParamEPA_44"),
    BindAt<&P::chkgrdParamEPA_, 9>("chkgrdParamEPA_49"),
    BindAt<&P::chkgrdParamEPA_, 10>("chkgrdParamEPA_54"),
    BindAt<&P::chkgrdParamEPA_, 11>("chkgrdParamEPA_59"),
    BindAt<&P::chkgrdParamEPA_, 12>("chkgrdParamEPA_64"),
    BindAt<&P::chkgrdParamEPA_, 13>("chkgrdParamEPA_69"),
    BindAt<&P::btngrdParamEPA_, 0>("btngrdParamEPA_97"),
    BindAt<&P::btngrdParamEPA_, 1>("btngrdParamEPA_98"),
    BindAt<&P::btngrdParamEPA_, 2>("btngrdParamEPA_99"),
    BindAt<&P::btngrdParamEPA_, 3>("btngrdParamEPA_100"),
    BindAt<&P::btngrdParamEPA_, 4>("btngrdParamEPA_101"),
    BindAt<&P::btngrdParamEPA_, 5>("btngrdParamEPA_102"),
    BindAt<&P::btngrdParamEPA_, 6>("btngrdParamEPA_103"),
    BindAt<&P::btngrdParamEPA_, 7>("btngrdParamEPA_104"),
    BindAt<&P::btngrdParamEPA_, 8>("btngrdParamEPA_105"),
    BindAt<&P::btngrdParamEPA_, 9>("btngrdParamEPA_106"),
    BindAt<&P::btngrdParamEPA_, 10>("btngrdParamEPA_107"),
    BindAt<&P::btngrdParamEPA_, 11>("btngrdParamEPA_108"),
    BindAt<&P::btngrdParamEPA_, 12>("btngrdParamEPA_109"),
    BindAt<&P::btngrdParamEPA_, 13>("btngrdParamEPA_110"),
    BindAt<&P::btngrdParamEPA_, 14>("btngrdParamEPA_111"),
    BindAt<&P::btngrdParamEPA_, 15>("btngrdParamEPA_112"),
    BindAt<&P::btngrdParamEPA_, 16>("btngrdParamEPA_113"),
    BindAt<&P::btngrdParamEPA_, 17>("btngrdParamEPA_114"),
    BindAt<&P::btngrdParamEPA_, 18>("btngrdParamEPA_115"),
    BindAt<&P::btngrdParamEPA_, 19>("btngrdParamEPA_116"),
    BindAt<&P::btngrdParamEPA_, 20>("btngrdParamEPA_117"),
    BindAt<&P::btngrdParamEPA_, 21>("btngrdParamEPA_118"),
    BindAt<&P::btngrdParamEPA_, 22>("btngrdParamEPA_119"),
    BindAt<&P::btngrdParamEPA_, 23>("btngrdParamEPA_120"),
    BindAt<&P::btngrdParamEPA_, 24>("btngrdParamEPA_121"),
    BindAt<&P::btngrdParamEPA_, 25>("btngrdParamEPA_122"),
    BindAt<&P::btngrdParamEPA_, 26>("btngrdParamEPA_123"),
    BindAt<&P::btngrdParamEPA_, 27>("btngrdParamEPA_124"),
    Bind<&P::usrStatusTriggerEPA_>("usrStatusTriggerEPA"),
    Bind<&P::usrBargraphTriggerEPA_>("usrBargraphTriggerEPA"),
};

// Several keys share one handler, which tells them apart by their child index in the grid;
// changing the layout order therefore changes what a key does.
void Page_TriggerEPA::AttachHandlers() {
  AttachLoaded(grdPgTriggerEPA_.get(), &P::OnGridLoaded);
  for (auto* key : {btngrdFichierEPA_1_.get(), btngrdFichierEPA_3_.get(), btngrdFichierEPA_4_.get()})
    AttachClick(key, &P::OnFileButtonClick);
  AttachClick(rbtngrdFichierEPA_5_.get(), &P::OnPeriodArrowClick);
  AttachClick(rbtngrdFichierEPA_6_.get(), &P::OnPeriodArrowClick);
  AttachClick(chkgrdFichierEPA_7_.get(), &P::OnMaxSizeClick);
  for (auto& box : chkgrdParamEPA_) AttachClick(box.get(), &P::OnRowCheckClick);
  for (auto& key : btngrdParamEPA_) AttachClick(key.get(), &P::OnRowButtonClick);
}

// Fills the fixed texts, applies the locks of a run or a replay, then draws the period and the
// table. A missing argument ends the load before anything is touched.
HRESULT Page_TriggerEPA::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  Grid *file = grdFichierEPA_.get(), *table = grdParamEPA_.get();
  SetChildText(file, kMaxSizeBox, GetLangText(TxtMaximumSize));
  const LangText* headers[3] = {&TxtEpaMeasureHeader, &TxtPositionMin, &TxtPositionMax};
  // Two header groups of three, at children 71 to 73 and 74 to 76; k % 3 repeats measure, minimum
  // and maximum for the second group.
  for (int k = 0; k < 6; k++) SetChildText(table, kFirstHeader + k, GetLangText(*headers[k % 3]));
  RefreshFileTexts();
  // A shorter period left in the setup is raised to this page's fastest one before the period text
  // is drawn.
  if (Setup.MemorySamplingIndex < kFastestPeriod) {
    SetConfigU32Locked(reinterpret_cast<uint32_t*>(&Setup.MemorySamplingIndex), kFastestPeriod);
    Commit();
  }
  if (Shared(Prefs.RecorderState) != 0) {
    for (int i : kRunLockedFileChildren) EnableChild(file, i, 0);
    for (int r = 0; r < kEpaTableRows; r++) EnableChild(table, RowChild(r, kRowCheck), 0);
    for (auto& key : btngrdParamEPA_) EnableButton(key.get(), 0);
  }
  // In replay the parameters are fixed and the check boxes choose which recorded rows are shown,
  // so only active rows get a usable box. This comes after the run lock, so its choice for the
  // boxes prevails.
  if (MemoryOutputActive.load() == 1) {
    for (int r = 0; r < kEpaTableRows; r++) {
      EnableButton(btngrdParamEPA_[kEpaTableRows + r].get(), 0);
      EnableChild(table, RowChild(r, kRowCheck), r < EpaParamCount() ? 1 : 0);
    }
  }
  RefreshPeriodText();
  RefreshParameterTable();
  return kHrOk;
}

// ---- refreshes ----

void Page_TriggerEPA::ShowPathTexts() {
  // The stored volume is limited to the range of the name table before it serves as an index.
  const uint8_t volume = SharedIndexBelow(Setup.RecordingVolume, kFileVolumeCount);
  const std::string prefix = FieldText(Setup.RecordFileStem);
  const std::string path = std::string(VolumeNames[volume]) + FieldText(Setup.RecordFolder) + prefix;
  SetChildText(grdFichierEPA_.get(), kFullPathText, Cut(path).c_str());
  // The key shows just the name stem, while the text above it shows volume, folder and stem
  // joined.
  SetChildText(grdFichierEPA_.get(), kPrefixKey, Cut(prefix).c_str());
}

// Besides drawing, this enforces the maximum-size choice: with the flag at 1 it stores 1,000 in
// the mega unit and commits. The size text is built afterwards, so it already shows the enforced
// value.
void Page_TriggerEPA::RefreshFileTexts() {
  Grid* file = grdFichierEPA_.get();
  ShowPathTexts();
  if (Shared(Setup.FileLengthUnit) == 1) {
    SetChildChecked(file, kMaxSizeBox, 1);
    SetConfigFloatFromIntLocked(&Setup.FileLength, kLargestRecordMega);
    SetConfigByteLocked(&Setup.FileLengthMode, kUnitMega);
    Commit();
  } else {
    SetChildChecked(file, kMaxSizeBox, 0);
  }
  // The key's label has two lines: the title, then for example "2.5 M" followed by the word for
  // samples.
  const std::string size = std::string(GetLangText(TxtFileSize)) + "\n" + SizeNumber() + " " +
                           (Shared(Setup.FileLengthMode) == kUnitMega ? "M" : "k") + " " + GetLangText(TxtSamplesWord);
  SetChildText(file, kSizeKey, Cut(size).c_str());
  char samples[kTextSize] = {};
  FormatSamplesPerChannel(samples);
  SetChildText(file, kSamplesText, samples);
}

void Page_TriggerEPA::RefreshPeriodText() {
  SetChildText(grdFichierEPA_.get(), kPeriodKey, PeriodText(Setup.MemorySamplingIndex));
}

// A tick follows from the row's position, not from a flag of its own: rows below the count are
// active. In replay an active row is ticked only if its bit in NetworkShownSet is also set.
void Page_TriggerEPA::RefreshRowChecks() {
  Grid* table = grdParamEPA_.get();
  const bool replay = MemoryOutputActive.load() == 1;
  for (int r = 0; r < kEpaTableRows; r++) {
    const bool active = r < EpaParamCount();
    const bool checked = active && (!replay || ChannelSetTest(Setup.NetworkShownSet.Set, uint8_t(r)));
    SetChildChecked(table, RowChild(r, kRowCheck), checked ? 1 : 0);
    // Inactive rows stay readable at half opacity, since their parameters are kept and can be
    // activated again.
    for (int part : {kRowCaption, kRowLower, kRowUpper})
      SetChildOpacity(table, RowChild(r, part), active ? 1.0f : 0.5f);
  }
}

void Page_TriggerEPA::RefreshParameterTable() {
  // Must come first: it may change the count and the row order on which the ticks, captions and
  // bounds below depend.
  NormaliseParameterTable();
  RefreshRowChecks();
  Grid* table = grdParamEPA_.get();
  for (int r = 0; r < kEpaTableRows; r++) {
    SetChildFill(table, RowChild(r, kRowColour), QuantityBrushes[r].get(), 0);
    // Has to precede the bounds, because an input-channel caption refreshes the minimum and
    // maximum that are formatted next.
    SetChildText(table, RowChild(r, kRowCaption), Cut(FormatRowCaption(r)).c_str());
    char lower[kTextSize] = "-", upper[kTextSize] = "-";
    // Logic inputs have no numeric range, so their two bounds keep the dash.
    if (EpaQuantityOf(Setup.EpaParamWords[r]) != kEpaLogicInputs) FormatChannelRangeBounds(lower, upper, uint8_t(r), 1);
    SetChildText(table, RowChild(r, kRowLower), lower);
    SetChildText(table, RowChild(r, kRowUpper), upper);
  }
}

// ---- handlers ----

HRESULT Page_TriggerEPA::OnFileButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  switch (GetButtonIndexInParent(sender)) {
    case kPrefixKey:
      // These globals are set before the file window opens, since they tell it how it is being
      // used.
      FileOpenMode = 0;
      UsbRootAllowed = 0;
      Shared(Prefs.FileContext) = 1;
      OpenWithResult(kWndFichier, &P::OnFolderChosen);
      break;
    case kSizeKey: {
      // Asking for a size leaves the maximum-size mode; OnMaxSamplesEntered sets the flag again if
      // the accepted entry reaches the limit.
      SetConfigByteLocked(&Setup.FileLengthUnit, 0);
      // Clears the shared exchange record before it is filled, so that nothing from an earlier
      // keypad use remains in the fields not set here.
      ResetNumPadExchange();
      NumPadExchangeRecord& x = NumPadExchange;
      std::snprintf(x.legend, sizeof x.legend, "%s", GetLangText(TxtMaxSamplesLegend));
      std::snprintf(x.unitText, sizeof x.unitText, "%s", GetLangText(TxtSamplesWord));
      x.unitGiven = 1;
      x.integerEntry = 1;
      x.unsignedEntry = 1;
      x.signText[0] = '\0';
      x.kiloMegaPrefixes = 1;
      // The keypad works in plain samples, so the stored pair is expanded: 2.5 with the mega unit
      // is passed as 2,500,000.
      x.value = double(Setup.FileLength) * (Shared(Setup.FileLengthMode) == kUnitMega ? 1e6 : 1e3);
      OpenWithResult(kWndNum, &P::OnMaxSamplesEntered);
      break;
    }
    case kPeriodKey: OpenWithResult(kWndPeriode, &P::OnPeriodChosen); break;
    default: break;
  }
  Commit();
  return kHrOk;
}

// Moves the period by one index between 19 and 38. At either end the index stays as it is and the
// handler returns without a redraw or a commit.
HRESULT Page_TriggerEPA::OnPeriodArrowClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int32_t index = Setup.MemorySamplingIndex;
  int32_t next = index;
  switch (GetRepeatButtonIndexInParent(sender)) {
    case kPeriodDown:
      if (index > kFastestPeriod) next = index - 1;
      break;
    case kPeriodUp:
      if (index < kSlowestPeriod) next = index + 1;
      break;
    default: return kHrFail;
  }
  if (next == index) return kHrOk;
  SetConfigU32FromByteLocked(reinterpret_cast<uint32_t*>(&Setup.MemorySamplingIndex), uint32_t(next));
  RefreshPeriodText();
  RefreshFileTexts();
  UpdateStatusIcons(usrStatusTriggerEPA_.get());
  Commit();
  return kHrOk;
}

// Ticking stores the flag, and RefreshFileTexts then forces the largest size. Unticking only
// clears the flag: the stored size stays until another one is entered.
HRESULT Page_TriggerEPA::OnMaxSizeClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  SetConfigByteLocked(&Setup.FileLengthUnit, chkgrdFichierEPA_7_->GetIsChecked() ? 1 : 0);
  RefreshFileTexts();
  Commit();
  return kHrOk;
}

// In replay a click shows or hides the row. Otherwise it changes the active count and moves rows
// so that the active ones stay together at the top of the table.
HRESULT Page_TriggerEPA::OnRowCheckClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  auto* box = dynamic_cast<plat::xaml::CheckBox*>(sender);
  const int index = GetCheckBoxIndexInParent(box);
  if (index < kRowCheck) return kHrFail;
  // Undoes RowChild for the check box column: child 14 gives (14 - 4) / 5 = row 2.
  const int r = (index - kRowCheck) / kRowChildren;
  if (r >= kEpaTableRows) return kHrFail;
  const bool checked = box->GetIsChecked();
  // Copied before any shift, because both branches below overwrite row r and put this copy back at
  // its new place.
  const ParameterRow saved = SavedRow(r);
  if (MemoryOutputActive.load() == 1) {
    SetConfigBitLocked(&Setup.NetworkShownSet.Set, uint32_t(r), checked ? 1 : 0);
  } else {
    const int old_count = EpaParamCount();
    if (!checked) {
      if (old_count == 0) return kHrFail;
      const uint8_t lowered = uint8_t(old_count - 1);
      SetConfigByteLocked(&Setup.NetworkSettings.NetworkChannelCount, lowered);
      // The last active row needs no move, as lowering the count already leaves it out. Otherwise
      // the rows below close the gap and the unticked one goes to the end: unticking row 1 of five
      // moves rows 2 to 13 up by one and stores it in row 13.
      if (r != lowered) {
        for (int k = r; k + 1 < kEpaTableRows; k++) StoreRow(k, SavedRow(k + 1));
        StoreRow(kEpaTableRows - 1, saved);
      }
    } else {
      if (old_count >= kEpaTableRows) return kHrFail;
      const uint8_t raised = uint8_t(old_count + 1);
      SetConfigByteLocked(&Setup.NetworkSettings.NetworkChannelCount, raised);
      // Runs downwards so that each row is read before it is overwritten. With three active rows,
      // ticking row 6 moves rows 5, 4 and 3 to 6, 5 and 4, and the ticked row becomes row 3.
      for (int k = r; k > old_count; k--) StoreRow(k, SavedRow(k - 1));
      StoreRow(old_count, saved);
    }
  }
  // The row may have moved, so the whole table is redrawn; the tick can then appear on another
  // line than the one clicked.
  RefreshParameterTable();
  Commit();
  return kHrOk;
}

// Child 100 opens the colour of row 3, child 113 the parameter of row 2. Other indices are ignored
// and still return success.
HRESULT Page_TriggerEPA::OnRowButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int index = GetButtonIndexInParent(sender);
  if (index >= kFirstColourKey && index < kFirstColourKey + kEpaTableRows) {
    // Remembered for the result handler, which receives no row number when the popup closes.
    EpaEditRow = uint32_t(index - kFirstColourKey);
    ColorToArgb(EpaParamColour(uint8_t(EpaEditRow)), &ColourExchange);
    OpenWithResult(kWndCouleur, &P::OnColourChosen);
  } else if (index >= kFirstParameterKey && index < kFirstParameterKey + kEpaTableRows) {
    EpaEditRow = uint32_t(index - kFirstParameterKey);
    OpenWithResult(kWndParamEPA, &P::OnParameterChosen);
  }
  return kHrOk;
}

// ---- popups ----

void Page_TriggerEPA::OpenWithResult(uint32_t window_id, Result handler) { result_.Open(this, window_id, handler); }

// Each result handler starts with this and stops on any result other than success, so an
// unfinished popup changes nothing on the page.
HRESULT Page_TriggerEPA::TakeResult(Object* sender, BoolChangedEventArgs* args) { return result_.Take(sender, args); }

// The file window stores the chosen volume and folder itself, and the new
// record-name stem from its name entry; the page only shows them again.
HRESULT Page_TriggerEPA::OnFolderChosen(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  ShowPathTexts();
  Commit();
  return kHrOk;
}

HRESULT Page_TriggerEPA::OnMaxSamplesEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  // A closed keypad is not yet an accepted entry; without acceptance the stored size stays as it
  // was.
  if (NumPadExchange.accepted != 1) return kHrOk;
  double v = NumPadExchange.value;
  // Written as a negated comparison so that a value that is not a number also falls to the
  // smallest record.
  if (!(v >= kSmallestRecord)) v = kSmallestRecord;
  if (v > kLargestRecord) v = kLargestRecord;
  // The mega unit starts above one million: 1,000,000 is stored as 1,000 k, while 2,500,000
  // becomes 2.5 M.
  const uint8_t unit = v > 1e6 ? kUnitMega : kUnitKilo;
  SetConfigByteLocked(&Setup.FileLengthMode, unit);
  SetConfigFloatLocked(&Setup.FileLength, v / (unit == kUnitMega ? 1e6 : 1e3));
  // The exact comparison works because larger entries were just lowered to this very constant.
  // Setting the flag makes the refresh below tick the maximum-size box.
  SetConfigByteLocked(&Setup.FileLengthUnit, v == kLargestRecord ? 1 : 0);
  Commit();
  RefreshFileTexts();
  return kHrOk;
}

// Takes no value from the popup: the texts and status icons are redrawn from the period index now
// in the setup.
HRESULT Page_TriggerEPA::OnPeriodChosen(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  RefreshPeriodText();
  RefreshFileTexts();
  UpdateStatusIcons(usrStatusTriggerEPA_.get());
  return kHrOk;
}

HRESULT Page_TriggerEPA::OnColourChosen(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  const uint32_t r = EpaEditRow;
  // The row comes from a global, so it is checked before it indexes the colour slots and the
  // brushes.
  if (r >= uint32_t(kEpaTableRows)) return kHrFail;
  // The picker hands back 0xAARRGGBB; the same swap gives the colour word.
  const uint32_t word = ::ColorToArgb(ColourExchange) & kColourWordMask;
  SetConfigU32Locked(EpaParamColourSlot(uint8_t(r)), word);
  // The row's brush is recoloured in place and then assigned again to the colour cell, so the new
  // colour shows without redrawing the table.
  SetBrushColor(word, QuantityBrushes[r].get());
  SetChildFill(grdParamEPA_.get(), RowChild(int(r), kRowColour), QuantityBrushes[r].get(), 0);
  Commit();
  return kHrOk;
}

// The new parameter may be the energy or the logic inputs, which affects EnergyParamShown and the
// row order; hence the full table refresh instead of one row.
HRESULT Page_TriggerEPA::OnParameterChosen(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  RefreshParameterTable();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Page_TriggerEPA)

void ResetTriggerEpaPageState() {
  // Puts both page globals back to their start values; the stored setup is not touched.
  EpaEditRow = 0;
  EnergyParamShown = 0;
}
