// Page_Fonction: the function channels (page kPageFonction). The four
// function channels of one module, one row each, with the name, the formula,
// the range, the zero, the top and bottom of the zone and the two thresholds;
// the tab pages through the fitted modules. Every cell is a key: it makes its
// channel CurrentChannel and opens the editor of its column (the label the
// single-channel page, the formula the function channel window), and the row
// is shown again from the setup when that editor hands its result back.
//
// grdFonctions is addressed by child index (the layout is written by
// scripts/generate_function_page.py in that order): the texts of column c
// (0 name .. 7 S2), row r at 4 c + r; row backgrounds 32..39; the column
// headers 40..47; the row labels 48 + r, the colour dots 52 + r; lines
// 56..69; the keys over the texts at 70 + 4 c + r.
#include "ui/channels/page_fonction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "acquisition/channel_scales.h"
#include "acquisition/module_bus.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "core/texts/channels_texts.h"
#include "core/value_format.h"
#include "platform/xaml/button.h"
#include "platform/xaml/control.h"
#include "platform/xaml/ellipse.h"
#include "platform/xaml/grid.h"
#include "settings/run_guards.h"
#include "ui/channels/channel_edits.h"
#include "ui/channels/channel_tables.h"
#include "ui/channels/threshold_cell.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_result.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/value_text.h"
#include "ui/shell/wnd_num.h"

uint32_t FunctionPageModule = 0;

namespace {

constexpr int kRows = kFunctionPageRows;
enum Column : int { kColName = 0, kColFunction, kColRange, kColZero, kColMax, kColMin, kColThreshold1, kColThreshold2 };
constexpr int kColumns = 8;
constexpr int TextChild(int column, int row) { return kRows * column + row; }
constexpr int kHeaderChild = 40;
constexpr int kLabelChild = 48;
constexpr int kDotChild = 52;
constexpr int kKeyChild = 70;
constexpr int kTabCaption = 1;  // child of grdTab

constexpr uint8_t kFirstFunctionChannel = 204;
constexpr uint32_t kMostModules = 10;  // A..J, four function channels each
constexpr size_t kCellTextSize = 100;
// The column headers, entries of the channel table's header list.
constexpr uint8_t kHeaderEntries[kColumns] = {0, 4, 5, 6, 7, 8, 9, 10};

// The modules the tab runs through: those fitted, at least one.
uint32_t ModulesShown() { return std::clamp<uint32_t>(ModuleCount, 1, kMostModules); }

uint8_t RowChannel(int row) { return uint8_t(kFirstFunctionChannel + kRows * FunctionPageModule + uint32_t(row)); }

using Zone = TableZone;
Zone ZoneOf(uint8_t ch) { return TableZoneOf(ch); }

}  // namespace

class Page_Fonction final : public CustomUserControl {
 public:
  Page_Fonction() = default;

  void RefreshPage();

 protected:
  std::span<const ElementBinding> Bindings() const override;
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;

 private:
  using Handler = HRESULT (Page_Fonction::*)(Object*, BoolChangedEventArgs*);

  void ShowFunctionText(int row);
  void ShowThresholds(int row);

  HRESULT OnCellClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnColourClick(Object* sender, MouseEventArgs* args);
  HRESULT OnPreviousModule(Object* sender, RoutedEventArgs* args);
  HRESULT OnNextModule(Object* sender, RoutedEventArgs* args);

  bool OpenWithResult(uint32_t window_id, Handler handler) { return result_.Open(this, window_id, handler); }
  HRESULT TakeResult(Object* sender, BoolChangedEventArgs* args) { return result_.Take(sender, args); }
  HRESULT TakeKeypadValue(Object* sender, BoolChangedEventArgs* args, float* value);
  void OpenKeypad(int column, uint8_t ch);
  // The span and zero brought within the function-channel limits, the
  // change handed over, the page shown again.
  void FinishEntry();
  // The accepted keypad value stored in typed_field_ of CurrentChannel, then FinishEntry.
  HRESULT OnFieldEntered(Object* sender, BoolChangedEventArgs* args);
  // A zone with one bound typed and the other kept: the span (at least the
  // smallest the function channels allow, so that the typed bound holds)
  // and the zero stored together.
  void StoreZone(uint8_t ch, float span, float zero_of_span_top);

  HRESULT OnNameEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnFunctionWindowClosed(Object* sender, BoolChangedEventArgs* args);
  // A bound of the zone typed, the other kept: the top when top is set, else
  // the bottom.
  HRESULT OnBoundEntered(Object* sender, BoolChangedEventArgs* args, bool top);
  HRESULT OnMaxEntered(Object* sender, BoolChangedEventArgs* args) { return OnBoundEntered(sender, args, true); }
  HRESULT OnMinEntered(Object* sender, BoolChangedEventArgs* args) { return OnBoundEntered(sender, args, false); }
  HRESULT OnColourChosen(Object* sender, BoolChangedEventArgs* args);

  template <auto M, size_t... I>
  static constexpr void BindGroup(ElementBinding* out, std::index_sequence<I...>) {
    ((out[I] = BindAt<M, I>(nullptr)), ...);
  }
  static constexpr size_t kBindingCount = 5 + kRows + kRows + kRows * kColumns + 3;
  static const std::array<ElementBinding, kBindingCount>& BindingTable();

 public:
  plat::xaml::Ref<plat::xaml::Grid> grdPgFonctions_, grdTab_, grdFonctions_;
  plat::xaml::Ref<plat::xaml::Button> btngrdLeft_, btngrdRight_;
  plat::xaml::Ref<plat::xaml::Button> labels_[kRows];
  plat::xaml::Ref<plat::xaml::Ellipse> dots_[kRows];
  plat::xaml::Ref<plat::xaml::Button> keys_[kRows * kColumns];
  plat::xaml::Ref<plat::xaml::UserControl> usrBargraphFonction_, usrBargraph10ChannelsConfig_, usrStatusFonction_;

 private:
  // The layout's brush of the threshold texts, given back when a threshold
  // comes inside its zone.
  plat::xaml::Ref<plat::xaml::SolidColorBrush> threshold_text_brush_;
  PopupResult result_;                           // of the popup the page waits for
  TypedField typed_field_ = TypedField::kRange;  // the field the open keypad is typing
};

const std::array<ElementBinding, Page_Fonction::kBindingCount>& Page_Fonction::BindingTable() {
  // The names in layout order; the numbered groups' names are built once.
  static std::array<std::string, kBindingCount> names;
  static std::array<ElementBinding, kBindingCount> table = [] {
    std::array<ElementBinding, kBindingCount> t{};
    size_t n = 0;
    const auto one = [&](ElementBinding b, const char* name) {
      t[n] = b;
      names[n++] = name;
    };
    one(Bind<&Page_Fonction::grdPgFonctions_>(nullptr), "grdPgFonctions");
    one(Bind<&Page_Fonction::grdTab_>(nullptr), "grdTab");
    one(Bind<&Page_Fonction::btngrdLeft_>(nullptr), "btngrdLeft");
    one(Bind<&Page_Fonction::btngrdRight_>(nullptr), "btngrdRight");
    one(Bind<&Page_Fonction::grdFonctions_>(nullptr), "grdFonctions");
    BindGroup<&Page_Fonction::labels_>(&t[n], std::make_index_sequence<kRows>());
    for (int r = 0; r < kRows; r++) names[n++] = "btngrdFonction_" + std::to_string(kLabelChild + r);
    BindGroup<&Page_Fonction::dots_>(&t[n], std::make_index_sequence<kRows>());
    for (int r = 0; r < kRows; r++) names[n++] = "elpgrdFonction_" + std::to_string(kDotChild + r);
    BindGroup<&Page_Fonction::keys_>(&t[n], std::make_index_sequence<kRows * kColumns>());
    for (int i = 0; i < kRows * kColumns; i++) names[n++] = "btngrdFonction_" + std::to_string(kKeyChild + i);
    one(Bind<&Page_Fonction::usrBargraphFonction_>(nullptr), "usrBargraphFonction");
    one(Bind<&Page_Fonction::usrBargraph10ChannelsConfig_>(nullptr), "usrBargraph10ChannelsConfig");
    one(Bind<&Page_Fonction::usrStatusFonction_>(nullptr), "usrStatusFonction");
    for (size_t i = 0; i < t.size(); i++) t[i].name = names[i].c_str();
    return t;
  }();
  return table;
}

std::span<const ElementBinding> Page_Fonction::Bindings() const { return BindingTable(); }

void Page_Fonction::AttachHandlers() {
  AttachLoaded(grdPgFonctions_.get(), &Page_Fonction::OnNothing);
  for (auto& b : labels_) AttachClick(b.get(), &Page_Fonction::OnCellClick);
  for (auto& b : keys_) AttachClick(b.get(), &Page_Fonction::OnCellClick);
  for (auto& d : dots_) AttachMouseDown(d.get(), &Page_Fonction::OnColourClick);
  AttachClick(btngrdLeft_.get(), &Page_Fonction::OnPreviousModule);
  AttachClick(btngrdRight_.get(), &Page_Fonction::OnNextModule);
}

HRESULT Page_Fonction::SetUp(HRESULT bound) {
  FunctionPageModule = 0;
  const bool ten_inputs = ModelFlag != 0;
  ShowBargraphDmm10(usrBargraph10ChannelsConfig_.get(), ten_inputs ? 1 : 0);
  ShowBargraphDmm(usrBargraphFonction_.get(), ten_inputs ? 0 : 1);
  plat::xaml::Grid* g = grdFonctions_.get();
  for (int c = 0; c < kColumns; c++)
    SetChildText(g, kHeaderChild + c, GetLangTextItem(TxtChannelTableHeaders, kHeaderEntries[c]));
  threshold_text_brush_ = LayoutTextBrush(g, TextChild(kColThreshold1, 0));
  RefreshPage();
  return bound;
}

void Page_Fonction::RefreshPage() {
  char text[kCellTextSize];
  char group[kGroupNameSize];
  GetGroupName(FunctionPageModule + kFirstModuleGroup, group);
  std::snprintf(text, sizeof text, "%s : F%c", group, char('A' + FunctionPageModule));
  SetChildText(grdTab_.get(), kTabCaption, text);

  plat::xaml::Grid* g = grdFonctions_.get();
  for (int r = 0; r < kRows; r++) {
    const uint8_t ch = RowChannel(r);
    SetChildText(g, kLabelChild + r, ChannelLabels[ch]);
    SetChildFill(g, kDotChild + r, ChannelBrushes[ch].get(), 0);
    SetChildTextW(g, TextChild(kColName, r), ChannelNameText(ch).c_str());
    ShowFunctionText(r);
    ShowZoneCells(g, ch,
                  {TextChild(kColRange, r), TextChild(kColZero, r), TextChild(kColMax, r), TextChild(kColMin, r)});
    ShowThresholds(r);
  }
}

// The channel's formula with its coefficients, as its own page shows it.
void Page_Fonction::ShowFunctionText(int r) {
  char text[kCellTextSize];
  FormatFunctionFormula(RowChannel(r), text, sizeof text);
  SetChildText(grdFonctions_.get(), TextChild(kColFunction, r), text);
}

void Page_Fonction::ShowThresholds(int r) {
  for (uint8_t k = 0; k < 2; k++)
    ShowThresholdCell(grdFonctions_.get(), TextChild(kColThreshold1 + k, r), RowChannel(r), k,
                      threshold_text_brush_.get());
}

// ---- paging (allowed during a run) ----

HRESULT Page_Fonction::OnPreviousModule(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const uint32_t modules = ModulesShown();
  FunctionPageModule = FunctionPageModule == 0 || FunctionPageModule > modules ? modules - 1 : FunctionPageModule - 1;
  RefreshPage();
  return kHrOk;
}

HRESULT Page_Fonction::OnNextModule(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  FunctionPageModule = FunctionPageModule + 1 >= ModulesShown() ? 0 : FunctionPageModule + 1;
  RefreshPage();
  return kHrOk;
}

// ---- the cells ----

HRESULT Page_Fonction::TakeKeypadValue(Object* sender, BoolChangedEventArgs* args, float* value) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  if (NumPadExchange.accepted != 1) return kHrFail;
  *value = float(NumPadExchange.value);
  return kHrOk;
}

HRESULT Page_Fonction::OnCellClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (WarnIfRunning()) return kHrOk;
  const int c = GetButtonIndexInParent(sender);
  if (c >= kLabelChild && c < kLabelChild + kRows) {
    CurrentChannel = RowChannel(c - kLabelChild);
    ShowPage(kPageVoieAnalogique);
    return kHrOk;
  }
  if (c < kKeyChild || c >= kKeyChild + kRows * kColumns) return kHrOk;
  const int column = (c - kKeyChild) / kRows;
  const uint8_t ch = RowChannel((c - kKeyChild) % kRows);
  CurrentChannel = ch;
  switch (column) {
    case kColName:
      PrepareChannelNameKeyboard(ch, GetLangText(TxtFunctionWord));
      OpenWithResult(kWndTexte, &Page_Fonction::OnNameEntered);
      break;
    case kColFunction: OpenWithResult(kWndFonctionVoies, &Page_Fonction::OnFunctionWindowClosed); break;
    default: OpenKeypad(column, ch); break;
  }
  return kHrOk;
}

void Page_Fonction::OpenKeypad(int column, uint8_t ch) {
  const Zone z = ZoneOf(ch);
  const char* fonction = GetLangText(TxtFunctionWord);
  const char* word = GetLangTextItem(TxtChannelTableHeaders, kHeaderEntries[column]);
  const char* second = fonction;
  float value = 0;
  Handler handler = &Page_Fonction::OnFieldEntered;
  switch (column) {
    case kColRange: value = z.range, typed_field_ = TypedField::kRange; break;
    case kColZero: value = z.zero, typed_field_ = TypedField::kZero; break;
    case kColMax: value = z.Top(), second = GetLangText(TxtChannelWord), handler = &Page_Fonction::OnMaxEntered; break;
    case kColMin: value = z.Bottom(), handler = &Page_Fonction::OnMinEntered; break;
    case kColThreshold1: value = Setup.ChannelThresholds[ch][0], typed_field_ = TypedField::kThreshold1; break;
    case kColThreshold2: value = Setup.ChannelThresholds[ch][1], typed_field_ = TypedField::kThreshold2; break;
    default: return;
  }
  char legend[sizeof NumPadExchange.legend];
  if (column == kColThreshold1 || column == kColThreshold2)
    std::snprintf(legend, sizeof legend, "%s%d %s %s", GetLangText(TxtThresholdWord), column - kColThreshold1 + 1,
                  second, ChannelLabels[ch]);
  else
    std::snprintf(legend, sizeof legend, "%s %s %s", word, second, ChannelLabels[ch]);
  PrepareCellKeypad(legend, column == kColRange, value);
  OpenWithResult(kWndNum, handler);
}

// Nothing typed here is limited: a Max below Min stores a negative span, and
// a zero span is stored too (the engine's display takes its own limits).
void Page_Fonction::FinishEntry() {
  PostBackgroundCall(CommitConfig);
  RefreshPage();
}

void Page_Fonction::StoreZone(uint8_t ch, float span, float top) {
  const float zero = top - ZoneOf(ch).Offset(span);
  StoreChannelZone(ch, span, zero);
}

HRESULT Page_Fonction::OnFieldEntered(Object* sender, BoolChangedEventArgs* args) {
  float v;
  if (const HRESULT hr = TakeKeypadValue(sender, args, &v); hr != kHrOk) return hr;
  SetConfigFloatLocked(TypedFieldOf(CurrentChannel, typed_field_), v);
  FinishEntry();
  return kHrOk;
}

HRESULT Page_Fonction::OnBoundEntered(Object* sender, BoolChangedEventArgs* args, bool top) {
  float v;
  if (const HRESULT hr = TakeKeypadValue(sender, args, &v); hr != kHrOk) return hr;
  const uint8_t ch = CurrentChannel;
  if (top) {
    StoreZone(ch, v - ZoneOf(ch).Bottom(), v);
  } else {
    const float span = ZoneOf(ch).Top() - v;
    StoreZone(ch, span, v + span);
  }
  FinishEntry();
  return kHrOk;
}

HRESULT Page_Fonction::OnNameEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  if (!StoreEnteredChannelName(CurrentChannel)) return kHrOk;
  PostBackgroundCall(CommitConfig);
  RefreshPage();
  return kHrOk;
}

HRESULT Page_Fonction::OnFunctionWindowClosed(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  RefreshPage();
  return kHrOk;
}

// ---- the colour dots (allowed during a run) ----

HRESULT Page_Fonction::OnColourClick(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetIndexInParent(sender);
  if (i < kDotChild || i >= kDotChild + kRows) return kHrFail;
  CurrentChannel = RowChannel(i - kDotChild);
  PrepareChannelColour(CurrentChannel);
  OpenWithResult(kWndCouleur, &Page_Fonction::OnColourChosen);
  return kHrOk;
}

HRESULT Page_Fonction::OnColourChosen(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  StoreChosenChannelColour(CurrentChannel);
  RefreshPage();
  PostBackgroundCall(CommitConfig);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Page_Fonction)
