// Page_Voie: the analog channel table (page kPageVoie). Ten rows, one per
// channel, with its name, input type, filter, averaging time, scaling
// function, range, zero, top and bottom of its zone and its two thresholds;
// the pages run through the fitted inputs and the special inputs K1..K4.
// Every cell is a key: it makes its channel CurrentChannel and opens the
// editor of its column (the single-channel page from the label), and the
// table is rebuilt from the setup when that editor closes.
//
// grdVoies is addressed by child index (the layout is written by
// scripts/generate_channel_table.py in that order): the texts of column c
// (1..11), row r at 10 (c - 1) + r, the row labels at 110 + r, the colour
// dots at 120 + r, the keys over the texts at 130 + 10 (c - 1) + r, the
// header texts at 252 + c - 1 and 275 + c - 1.
#include "ui/channels/page_voie.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "acquisition/input_types.h"
#include "acquisition/module_bus.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "core/texts/channels_texts.h"
#include "core/texts/common_texts.h"
#include "core/value_format.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/control.h"
#include "platform/xaml/ellipse.h"
#include "platform/xaml/grid.h"
#include "settings/run_guards.h"
#include "ui/acquisition/averaging_channel.h"
#include "ui/channels/channel_edits.h"
#include "ui/channels/channel_tables.h"
#include "ui/channels/threshold_cell.h"
#include "ui/meter/bargraph.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_result.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_pad_exchange.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/value_text.h"
#include "ui/shell/wnd_num.h"
#include "ui/trace/colour_exchange.h"

std::atomic<uint8_t> CurrentChannel{0};
uint32_t ChannelTablePage = 0;

void ResetChannelTableState() {
  CurrentChannel = 0;
  ChannelTablePage = 0;
}

namespace {

constexpr int kRows = kChannelTableRows;
constexpr int kColumns = 11;  // the settings: name .. S2
enum Column : int {
  kColName = 1,
  kColType,
  kColFilter,
  kColAveraging,
  kColFunction,
  kColRange,
  kColZero,
  kColMax,
  kColMin,
  kColThreshold1,
  kColThreshold2,
};
constexpr int TextChild(int column, int row) { return 10 * (column - 1) + row; }
constexpr int kLabelChild = 110;
constexpr int kDotChild = 120;
constexpr int kKeyChild = 130;
constexpr int KeyChild(int column, int row) { return kKeyChild + TextChild(column, row); }
constexpr int kTopHeaderBackground = 241;
constexpr int kTopHeaderChild = 252;
constexpr int kBottomHeaderBackground = 264;
constexpr int kBottomHeaderChild = 275;
constexpr int kColumnLineChild = 297;  // the line at the left of column 1, then one per column
constexpr int kGridChildCount = 309;
// The first names of the numbered elements.
constexpr int kLabelNameFirst = 60, kDotNameFirst = 70, kKeyNameFirst = 80;

constexpr uint8_t kFirstFunctionChannel = 204;
constexpr uint8_t kFunctionCodeMax = 8;
constexpr uint8_t kAnalysisModeOn = 1;
constexpr size_t kCellTextSize = 100;
enum : uint8_t { kModeRms = 1 };
enum : uint8_t { kTwoWires = 0, kThreeWires = 1 };

std::u16string Wide(const char* narrow) { return plat::Cp1252ToUtf16(narrow ? narrow : ""); }

// 10 x page + row in the 8 bits of a channel index.
uint8_t RowChannel(int row) { return uint8_t(10 * ChannelTablePage + uint32_t(row)); }

using Zone = TableZone;
Zone ZoneOf(uint8_t ch) { return TableZoneOf(ch); }

// The pages of the inputs (two a module on the 20-input model, one on the
// 10-input model) and, after them, the special inputs' page; the keys run
// round.
uint32_t PageBefore(uint32_t p) {
  if (p >= 1 && p <= 19) return p - 1;
  if (p == kSpecialInputTablePage) return ModelFlag ? 0 : std::max(1u, 2u * ModuleCount) - 1;
  return kSpecialInputTablePage;
}

uint32_t PageAfter(uint32_t p) {
  if (p == kSpecialInputTablePage) return 0;
  if (!ModelFlag && p + 1 < 2u * ModuleCount) return p + 1;
  return kSpecialInputTablePage;
}

// The zone a typed bound makes, as its range and top.
struct NewZone {
  float range, top;
};

// The top of the zone typed: the bottom stays, unless the zone would become
// narrower than the input type allows; then the range becomes that minimum.
NewZone ZoneWithTop(const Zone& z, float top, float min_range) {
  float low = z.Bottom();
  if (!(std::fabs(top - low) >= min_range)) low = top - min_range;
  return {top - low, top};
}

// The bottom of the zone typed: the top stays, unless the zone would become
// narrower than the input type allows; then the range stays and the zone moves.
NewZone ZoneWithBottom(const Zone& z, float bottom, float min_range) {
  float high = z.Top();
  if (!(std::fabs(high - bottom) >= min_range)) high = bottom + z.range;
  const float range = high - bottom;
  return {range, bottom + range};
}

void PostChannelChange() {
  PostBackgroundCall(CommitConfig);
  PostBackgroundCall(DeferredUpdateSelectedChannel);
}

}  // namespace

class Page_Voie final : public CustomUserControl {
 public:
  Page_Voie() = default;

  void RefreshTable();
  void RefreshColourDots();

 protected:
  std::span<const ElementBinding> Bindings() const override;
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;

 private:
  using Handler = HRESULT (Page_Voie::*)(Object*, BoolChangedEventArgs*);

  void ShowTypeCell(int row);
  void ShowFunctionCell(int row);
  void ShowThresholdCells(int row);
  void ClearRow(uint8_t ch);
  void CollapseAnalysisColumns();

  HRESULT OnTableClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnColourDotClick(Object* sender, MouseEventArgs* args);
  // ChannelTablePage moved to the page turn gives for it, and shown.
  HRESULT TurnPage(Object* sender, RoutedEventArgs* args, uint32_t (*turn)(uint32_t page));
  HRESULT OnPreviousPage(Object* sender, RoutedEventArgs* args) { return TurnPage(sender, args, &PageBefore); }
  HRESULT OnNextPage(Object* sender, RoutedEventArgs* args) { return TurnPage(sender, args, &PageAfter); }

  void OpenKeypad(int column, uint8_t ch);
  void OpenNameKeyboard(uint8_t ch);
  // The keypad's value when it was accepted (the delegate detached).
  HRESULT TakeKeypadValue(Object* sender, BoolChangedEventArgs* args, double* value);
  // After a keypad or keyboard result: the channel checked, the change
  // handed over, the table rebuilt.
  void FinishEdit();
  // The accepted keypad value stored in typed_field_ of CurrentChannel, then FinishEdit.
  HRESULT OnFieldEntered(Object* sender, BoolChangedEventArgs* args);

  HRESULT OnNameEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnPopupClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnInputTypeClosed(Object* sender, BoolChangedEventArgs* args) { return OnPopupClosed(sender, args); }
  HRESULT OnSpecialInputClosed(Object* sender, BoolChangedEventArgs* args) { return OnPopupClosed(sender, args); }
  HRESULT OnFilterClosed(Object* sender, BoolChangedEventArgs* args) { return OnPopupClosed(sender, args); }
  HRESULT OnAveragingClosed(Object* sender, BoolChangedEventArgs* args) { return OnPopupClosed(sender, args); }
  HRESULT OnFunctionClosed(Object* sender, BoolChangedEventArgs* args) { return OnPopupClosed(sender, args); }
  // A bound of the zone typed on the keypad: the zone zone_of makes of it
  // (from the zone, the typed value and the narrowest range of the input's
  // type) stored, then FinishEdit.
  using ZoneOfTyped = NewZone (*)(const Zone& z, float typed, float min_range);
  HRESULT OnBoundEntered(Object* sender, BoolChangedEventArgs* args, ZoneOfTyped zone_of);
  HRESULT OnMaxEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnMinEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnColourChosen(Object* sender, BoolChangedEventArgs* args);

  template <auto M, size_t... I>
  static constexpr void BindGroup(ElementBinding* out, std::index_sequence<I...>) {
    ((out[I] = BindAt<M, I>(nullptr)), ...);
  }
  static const std::array<ElementBinding, 135>& BindingTable();

 public:
  plat::xaml::Ref<plat::xaml::Grid> grdPgVoies_, grdVoies_;
  plat::xaml::Ref<plat::xaml::Button> labels_[kRows];
  plat::xaml::Ref<plat::xaml::Ellipse> dots_[kRows];
  plat::xaml::Ref<plat::xaml::Button> keys_[kRows * kColumns];
  plat::xaml::Ref<plat::xaml::Button> btngrdLeft_, btngrdRight_;
  plat::xaml::Ref<plat::xaml::UserControl> usrStatusVoies_;

 private:
  // The layout's brush of the threshold texts, given back when a threshold
  // comes inside its zone.
  plat::xaml::Ref<plat::xaml::SolidColorBrush> threshold_text_brush_;
  PopupResult popup_;                            // the result of the popup this page waits for
  TypedField typed_field_ = TypedField::kRange;  // the field the open keypad is typing
};

const std::array<ElementBinding, 135>& Page_Voie::BindingTable() {
  // The 135 names, in layout order; the numbered groups' names are built once.
  static std::array<std::string, 135> names;
  static std::array<ElementBinding, 135> table = [] {
    std::array<ElementBinding, 135> t{};
    size_t n = 0;
    t[n++] = Bind<&Page_Voie::grdPgVoies_>(nullptr);
    names[0] = "grdPgVoies";
    t[n++] = Bind<&Page_Voie::grdVoies_>(nullptr);
    names[1] = "grdVoies";
    BindGroup<&Page_Voie::labels_>(&t[n], std::make_index_sequence<kRows>());
    for (int r = 0; r < kRows; r++) names[n++] = "btngrdVoies_" + std::to_string(kLabelNameFirst + r);
    BindGroup<&Page_Voie::dots_>(&t[n], std::make_index_sequence<kRows>());
    for (int r = 0; r < kRows; r++) names[n++] = "elpgrdVoies_" + std::to_string(kDotNameFirst + r);
    BindGroup<&Page_Voie::keys_>(&t[n], std::make_index_sequence<kRows * kColumns>());
    for (int i = 0; i < kRows * kColumns; i++) names[n++] = "btngrdVoies_" + std::to_string(kKeyNameFirst + i);
    t[n] = Bind<&Page_Voie::btngrdLeft_>(nullptr);
    names[n++] = "btngrdLeft";
    t[n] = Bind<&Page_Voie::btngrdRight_>(nullptr);
    names[n++] = "btngrdRight";
    t[n] = Bind<&Page_Voie::usrStatusVoies_>(nullptr);
    names[n++] = "usrStatusVoies";
    for (size_t i = 0; i < t.size(); i++) t[i].name = names[i].c_str();
    return t;
  }();
  return table;
}

std::span<const ElementBinding> Page_Voie::Bindings() const { return BindingTable(); }

void Page_Voie::AttachHandlers() {
  AttachLoaded(grdPgVoies_.get(), &Page_Voie::OnNothing);
  for (auto& b : labels_) AttachClick(b.get(), &Page_Voie::OnTableClick);
  for (auto& d : dots_) AttachMouseDown(d.get(), &Page_Voie::OnColourDotClick);
  for (auto& b : keys_) AttachClick(b.get(), &Page_Voie::OnTableClick);
  AttachClick(btngrdLeft_.get(), &Page_Voie::OnPreviousPage);
  AttachClick(btngrdRight_.get(), &Page_Voie::OnNextPage);
}

HRESULT Page_Voie::SetUp(HRESULT bound) {
  plat::xaml::Grid* g = grdVoies_.get();
  for (int c = 1; c <= kColumns; c++) {
    const char* header = GetLangTextItem(TxtChannelTableHeaders, uint8_t(c - 1));
    SetChildText(g, kTopHeaderChild + c - 1, header);
    SetChildText(g, kBottomHeaderChild + c - 1, header);
  }
  threshold_text_brush_ = LayoutTextBrush(g, TextChild(kColThreshold1, 0));
  ChannelTablePage = CurrentChannel < kFirstFunctionChannel ? CurrentChannel / 10u : 0u;
  RefreshColourDots();
  RefreshTable();
  if (Shared(Setup.NetworkAnalysisMode) == kAnalysisModeOn) CollapseAnalysisColumns();
  return bound;
}

// In power-network analysis the engine sets the inputs' filter and averaging
// itself: single-phase hides those two columns; three-phase (type 2) hides
// the type and the function too. Their width goes to the name column.
void Page_Voie::CollapseAnalysisColumns() {
  static constexpr int kSinglePhase[] = {kColFilter, kColAveraging};
  static constexpr int kThreePhase[] = {kColType, kColFilter, kColAveraging, kColFunction};
  std::span<const int> hidden;
  if (Shared(Setup.NetworkSettings.NetworkType) == 0)
    hidden = kSinglePhase;
  else if (Shared(Setup.NetworkSettings.NetworkType) == 2)
    hidden = kThreePhase;
  plat::xaml::Grid* g = grdVoies_.get();
  if (!g || hidden.empty()) return;
  auto& cols = g->ColumnDefinitions();
  float freed = 0;
  for (int c : hidden) {
    plat::xaml::ColumnDefinition* def = cols.At(size_t(c));
    if (!def) continue;
    freed += def->GetWidth().value;
    def->SetWidth(plat::xaml::GridLength::Pixels(0));
    for (int r = 0; r < kRows; r++) {
      ShowChild(g, TextChild(c, r), 0);
      ShowChild(g, KeyChild(c, r), 0);
    }
    for (int first :
         {kTopHeaderBackground, kTopHeaderChild, kBottomHeaderBackground, kBottomHeaderChild, kColumnLineChild})
      ShowChild(g, first + c - 1, 0);
  }
  if (plat::xaml::ColumnDefinition* name = cols.At(kColName))
    name->SetWidth(plat::xaml::GridLength::Pixels(name->GetWidth().value + freed));
}

void Page_Voie::RefreshColourDots() {
  for (int r = 0; r < kRows; r++) SetChildFill(grdVoies_.get(), kDotChild + r, ChannelBrushes[RowChannel(r)].get(), 0);
}

void Page_Voie::ClearRow(uint8_t ch) {
  plat::xaml::Grid* g = grdVoies_.get();
  const int r = int(ch % 10);
  SetChildText(g, kLabelChild + r, "");
  for (int c = 1; c <= kColumns; c++) {
    SetChildText(g, TextChild(c, r), "");
    SetChildOpacity(g, TextChild(c, r), 1.0f);
  }
}

void Page_Voie::RefreshTable() {
  plat::xaml::Grid* g = grdVoies_.get();
  for (int r = 0; r < kRows; r++) {
    const uint8_t ch = RowChannel(r);
    if (ch >= kFirstFunctionChannel) {
      ClearRow(ch);
      continue;
    }
    const bool special = ch >= kSpecialInputFirst;
    SetChildText(g, kLabelChild + r, ChannelLabels[ch]);
    SetChildTextW(g, TextChild(kColName, r), ChannelNameText(ch).c_str());
    ShowTypeCell(r);

    char text[kCellTextSize];
    if (special) {
      text[0] = '\0';
    } else if (Setup.ChannelFilterOn[ch] == 0) {
      std::snprintf(text, sizeof text, "%s", GetLangText(TxtNoFilter));
    } else {
      std::snprintf(text, sizeof text, "%.2f Hz", double(Setup.ChannelFilterCutoff[ch]));
    }
    SetChildText(g, TextChild(kColFilter, r), text);

    text[0] = '\0';
    if (const int ms = AveragingTimeOfInput(ch); !special && ms > 0) std::snprintf(text, sizeof text, "%d ms", ms);
    SetChildText(g, TextChild(kColAveraging, r), text);

    ShowFunctionCell(r);

    ShowZoneCells(g, ch,
                  {TextChild(kColRange, r), TextChild(kColZero, r), TextChild(kColMax, r), TextChild(kColMin, r)});
    ShowThresholdCells(r);
  }
}

void Page_Voie::ShowTypeCell(int r) {
  const uint8_t ch = RowChannel(r);
  const int child = TextChild(kColType, r);
  // The probe's wiring: two wires with the lead resistance, or three wires.
  const auto wiring = [ch]() -> std::u16string {
    const uint8_t w = Setup.ChannelRtdWiring[ch];
    if (w == kTwoWires) {
      char ohms[32];
      std::snprintf(ohms, sizeof ohms, "%4.2f", double(Setup.ChannelLeadResistance[ch] / 100.0f));
      return Wide(GetLangTextItem(TxtWiringChoices, 0)) + u" " + Wide(ohms) + u" Ω";
    }
    if (w == kThreeWires) return Wide(GetLangTextItem(TxtWiringChoices, 1));
    return u"";
  };
  std::u16string text;
  switch (Setup.ChannelType[ch]) {
    case kInputVoltage:
      text = Wide(GetLangText(TxtVoltage));
      if (Setup.ChannelOption[ch] == kModeRms) text += u" " + Wide(GetLangText(TxtRms));
      break;
    case kInputCurrent: {
      char shunt[kCellTextSize];
      FormatChannelValueText(ch, Setup.ChannelShunt[ch], "", shunt, sizeof shunt);
      text = Wide(GetLangText(TxtInputTypeCurrent));
      if (Setup.ChannelOption[ch] == kModeRms) text += Wide(GetLangText(TxtRms));
      text += u" (shunt " + Wide(shunt) + u"Ω)";
      break;
    }
    case kInputPt100: text = Wide(GetLangText(TxtInputTypePt100)) + u" " + wiring(); break;
    case kInputPt1000: text = Wide(GetLangText(TxtInputTypePt1000)) + u" " + wiring(); break;
    case kInputThermocouple: {
      const uint8_t letter = Setup.ChannelThermoType[ch];
      const uint8_t compensated = Setup.ChannelColdJunction[ch] == 0 ? 0 : 1;
      text = Wide(GetLangText(TxtThermocoupleShort)) + u" " +
             Wide(letter < kThermocoupleTypeCount ? ThermocoupleLetters[letter] : "") + u" " +
             Wide(GetLangTextItem(TxtColdJunctionChoices, compensated));
      break;
    }
    case kInputFrequency: text = Wide(GetLangText(TxtInputTypeFrequency)); break;
    case kInputCounter: text = Wide(GetLangText(TxtInputTypeCounter)); break;
    case kInputResistance: text = Wide(GetLangText(TxtInputTypeResistance)); break;
    case kInputPwm: text = Wide(GetLangText(TxtInputTypePwm)); break;
    default: return;  // type 5 and unknown types: the cell is left as it is
  }
  SetChildTextW(grdVoies_.get(), child, text.c_str());
}

void Page_Voie::ShowFunctionCell(int r) {
  const uint8_t ch = RowChannel(r);
  uint8_t& code = Setup.ChannelFunction[ch];
  if (code > kFunctionCodeMax) SetConfigByteLocked(&code, 0);
  std::u16string text;
  if (code == 0)
    text = Wide(GetLangText(TxtNoFunction));
  else if (code == 1)
    text = Wide(GetLangText(TxtUnitChange)) + u" " + Wide(GetLangText(TxtUnitWord));
  else
    text = FunctionKindCaptions[code - kFunctionKindFirst];
  SetChildTextW(grdVoies_.get(), TextChild(kColFunction, r), text.c_str());
}

void Page_Voie::ShowThresholdCells(int r) {
  for (uint8_t k = 0; k < 2; k++)
    ShowThresholdCell(grdVoies_.get(), TextChild(kColThreshold1 + k, r), RowChannel(r), k, threshold_text_brush_.get());
}

// ---- paging ----

HRESULT Page_Voie::TurnPage(Object* sender, RoutedEventArgs* args, uint32_t (*turn)(uint32_t page)) {
  if (!sender || !args) return kHrInvalidArg;
  ChannelTablePage = turn(ChannelTablePage);
  RefreshColourDots();
  RefreshTable();
  return kHrOk;
}

// ---- the cells ----

HRESULT Page_Voie::OnTableClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (WarnIfRunning()) return kHrOk;
  const int i = GetButtonIndexInParent(sender);
  int row, column;
  if (i >= kLabelChild && i < kLabelChild + kRows) {
    row = i - kLabelChild;
    column = 0;
  } else if (i >= kKeyChild && i < kKeyChild + kRows * kColumns) {
    row = (i - kKeyChild) % 10;
    column = (i - kKeyChild) / 10 + 1;
  } else {
    return kHrFail;
  }
  const uint8_t ch = RowChannel(row);
  if (ch >= kFirstFunctionChannel) return kHrOk;
  CurrentChannel = ch;
  const bool special = ch >= kSpecialInputFirst;
  switch (column) {
    case 0: ShowPage(kPageVoieAnalogique); break;
    case kColName: OpenNameKeyboard(ch); break;
    case kColType:
      if (special)
        popup_.Open(this, kWndVoiesSpeciales, &Page_Voie::OnSpecialInputClosed);
      else
        popup_.Open(this, kWndTypeEntree, &Page_Voie::OnInputTypeClosed);
      break;
    case kColFilter:
      if (!special) popup_.Open(this, kWndFiltre, &Page_Voie::OnFilterClosed);
      break;
    case kColAveraging:
      if (!special) {
        AveragingChannel = ch;
        popup_.Open(this, kWndSamplingPeriod, &Page_Voie::OnAveragingClosed);
      }
      break;
    case kColFunction: popup_.Open(this, kWndFonction, &Page_Voie::OnFunctionClosed); break;
    default: OpenKeypad(column, ch); break;
  }
  return kHrOk;
}

void Page_Voie::OpenNameKeyboard(uint8_t ch) {
  PrepareChannelNameKeyboard(ch);
  popup_.Open(this, kWndTexte, &Page_Voie::OnNameEntered);
}

void Page_Voie::OpenKeypad(int column, uint8_t ch) {
  const Zone z = ZoneOf(ch);
  double value = 0;
  Handler handler = nullptr;
  char legend[sizeof NumPadExchange.legend];
  const char* word = GetLangTextItem(TxtChannelTableHeaders, uint8_t(column - 1));
  const char* voie = GetLangText(TxtMeasureChannel);
  std::snprintf(legend, sizeof legend, "%s %s %s", word, voie, ChannelLabels[ch]);
  switch (column) {
    case kColRange: value = z.range, typed_field_ = TypedField::kRange, handler = &Page_Voie::OnFieldEntered; break;
    case kColZero: value = z.zero, typed_field_ = TypedField::kZero, handler = &Page_Voie::OnFieldEntered; break;
    case kColMax: value = z.Top(), handler = &Page_Voie::OnMaxEntered; break;
    case kColMin: value = z.Bottom(), handler = &Page_Voie::OnMinEntered; break;
    case kColThreshold1:
    case kColThreshold2: {
      const int k = column - kColThreshold1;
      value = Setup.ChannelThresholds[ch][k];
      typed_field_ = k == 0 ? TypedField::kThreshold1 : TypedField::kThreshold2;
      handler = &Page_Voie::OnFieldEntered;
      std::snprintf(legend, sizeof legend, "%s%d %s %s", GetLangText(TxtThresholdWord), k + 1, voie, ChannelLabels[ch]);
      break;
    }
    default: return;
  }
  // The keypad shows the unit of CurrentChannel itself.
  PrepareCellKeypad(legend, column == kColRange, value);
  popup_.Open(this, kWndNum, handler);
}

HRESULT Page_Voie::TakeKeypadValue(Object* sender, BoolChangedEventArgs* args, double* value) {
  if (const HRESULT hr = popup_.Take(sender, args); hr != kHrOk) return hr;
  if (NumPadExchange.accepted != 1) return kHrFail;
  *value = NumPadExchange.value;
  return kHrOk;
}

void Page_Voie::FinishEdit() {
  CheckChannelFieldsIn(CurrentChannel, &Setup);
  PostChannelChange();
  RefreshTable();
}

HRESULT Page_Voie::OnFieldEntered(Object* sender, BoolChangedEventArgs* args) {
  double v;
  if (const HRESULT hr = TakeKeypadValue(sender, args, &v); hr != kHrOk) return hr;
  SetConfigFloatLocked(TypedFieldOf(CurrentChannel, typed_field_), v);
  FinishEdit();
  return kHrOk;
}

HRESULT Page_Voie::OnBoundEntered(Object* sender, BoolChangedEventArgs* args, ZoneOfTyped zone_of) {
  double v;
  if (const HRESULT hr = TakeKeypadValue(sender, args, &v); hr != kHrOk) return hr;
  const uint8_t ch = CurrentChannel;
  const Zone z = ZoneOf(ch);
  const NewZone n = zone_of(z, float(v), MinRangeOfType(Setup.ChannelType[ch]));
  StoreChannelZone(ch, n.range, n.top - z.Offset(n.range));
  FinishEdit();
  return kHrOk;
}

HRESULT Page_Voie::OnMaxEntered(Object* sender, BoolChangedEventArgs* args) {
  return OnBoundEntered(sender, args, &ZoneWithTop);
}

HRESULT Page_Voie::OnMinEntered(Object* sender, BoolChangedEventArgs* args) {
  return OnBoundEntered(sender, args, &ZoneWithBottom);
}

// The name typed: at most 26 characters and a NUL, blanks after it, in
// its 27 bytes.
HRESULT Page_Voie::OnNameEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = popup_.Take(sender, args); hr != kHrOk) return hr;
  if (!StoreEnteredChannelName(CurrentChannel)) return kHrOk;
  PostChannelChange();
  RefreshTable();
  return kHrOk;
}

HRESULT Page_Voie::OnPopupClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = popup_.Take(sender, args); hr != kHrOk) return hr;
  CheckChannelFieldsIn(CurrentChannel, &Setup);
  RefreshTable();
  return kHrOk;
}

// ---- the colour dots (allowed during a run) ----

HRESULT Page_Voie::OnColourDotClick(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetIndexInParent(sender);
  if (i < kDotChild || i >= kDotChild + kRows) return kHrFail;
  const uint8_t ch = RowChannel(i - kDotChild);
  if (ch >= kFirstFunctionChannel) return kHrOk;
  CurrentChannel = ch;
  PrepareChannelColour(ch);
  popup_.Open(this, kWndCouleur, &Page_Voie::OnColourChosen);
  return kHrOk;
}

HRESULT Page_Voie::OnColourChosen(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = popup_.Take(sender, args); hr != kHrOk) return hr;
  StoreChosenChannelColour(CurrentChannel);
  RefreshColourDots();
  if (auto* bargraph = dynamic_cast<Bargraph*>(BargraphInstance.get())) bargraph->OnSettingsPopupClosed(sender, args);
  PostChannelChange();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Page_Voie)
