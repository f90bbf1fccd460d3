// Page_DMM: a page of ten channel rows, the logic row and the status bar
// (layout 115) that no page id asks for. Loaded, it labels (the channel's
// name, else its label), colours and dims its rows from the acquired
// channels, becomes PageDmmInstance and refreshes
// every 200 ms on window timer kTimerDmmRefresh (the label and reading of
// each row, the sixteen logic digits). A row's key opens the channel's page,
// the logic key the logic page.
//
// The layout contract: grdPgDMM's children are, for row r, 3r the label,
// 3r + 1 the reading, 3r + 2 the key; then 30 grdLogique (0 its title, 1 the
// digits, digit k child k), 31 the status bar, 32 the logic key.
#include "ui/meter/page_dmm.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "acquisition/frame_input.h"
#include "chart/channel_value_text.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/value_format.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "ui/meter/meter_cells.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

namespace {

constexpr int kRowCount = 10;
constexpr int kChildrenPerRow = 3;
constexpr int kFirstRowKey = 2;     // the key of row 0
constexpr int kLogicKeyIndex = 32;  // btngrdDMM_31
constexpr int kLogicDigitsChild = 1;
constexpr int kLogicDigits = 16;
constexpr int kFirstFunctionRow = 6;
constexpr uint8_t kFunctionRowOffset = 198;  // row 6 is FA (channel 204)
constexpr int kNameChars = 26;

uint8_t RowChannel(int r) { return uint8_t(r < kFirstFunctionRow ? r : r + kFunctionRowOffset); }

}  // namespace

class Page_DMM final : public CustomUserControl {
 public:
  Page_DMM() = default;

  void Refresh();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;

 private:
  HRESULT OnKeyClick(Object* sender, RoutedEventArgs* args);
  void ColourRows();

  plat::xaml::Ref<plat::xaml::Grid> grdPgDMM_, grdLogique_;
  plat::xaml::Ref<plat::xaml::Button> rowKeys_[kRowCount], btngrdDMM_31_;
  plat::xaml::Ref<plat::xaml::TextBlock> grdEtiquetteLogique_;
  plat::xaml::Ref<plat::xaml::UserControl> usrStatusDMM_;
  static const ElementBinding kElements[15];
};

const ElementBinding Page_DMM::kElements[15] = {
    Bind<&Page_DMM::grdPgDMM_>("grdPgDMM"),
    BindAt<&Page_DMM::rowKeys_, 0>("btngrdDMM_2"),
    BindAt<&Page_DMM::rowKeys_, 1>("btngrdDMM_5"),
    BindAt<&Page_DMM::rowKeys_, 2>("btngrdDMM_8"),
    BindAt<&Page_DMM::rowKeys_, 3>("btngrdDMM_11"),
    BindAt<&Page_DMM::rowKeys_, 4>("btngrdDMM_14"),
    BindAt<&Page_DMM::rowKeys_, 5>("btngrdDMM_17"),
    BindAt<&Page_DMM::rowKeys_, 6>("btngrdDMM_20"),
    BindAt<&Page_DMM::rowKeys_, 7>("btngrdDMM_23"),
    BindAt<&Page_DMM::rowKeys_, 8>("btngrdDMM_26"),
    BindAt<&Page_DMM::rowKeys_, 9>("btngrdDMM_29"),
    Bind<&Page_DMM::grdLogique_>("grdLogique"),
    Bind<&Page_DMM::grdEtiquetteLogique_>("grdEtiquetteLogique"),
    Bind<&Page_DMM::btngrdDMM_31_>("btngrdDMM_31"),
    Bind<&Page_DMM::usrStatusDMM_>("usrStatusDMM"),
};

void PageDmmRefreshTick() {
  if (auto* page = dynamic_cast<Page_DMM*>(PageDmmInstance.get())) page->Refresh();
}

void Page_DMM::AttachHandlers() {
  for (auto& key : rowKeys_) AttachClick(key.get(), &Page_DMM::OnKeyClick);
  AttachClick(btngrdDMM_31_.get(), &Page_DMM::OnKeyClick);
}

HRESULT Page_DMM::SetUp(HRESULT bound) {
  if (bound != kHrOk) return bound;
  SetText(grdEtiquetteLogique_.get(), GetLangText(TxtLogicChannelsBox));
  ColourRows();
  PageDmmInstance = this;
  Refresh();
  StartWindowTimer(kTimerDmmRefresh, kPageDmmRefreshMs, &PageDmmRefreshTick);
  return bound;
}

void Page_DMM::ColourRows() {
  const ChannelSelection selection = Setup.ValidChannels;
  plat::xaml::Grid* page = grdPgDMM_.get();
  for (int r = 0; r < kRowCount; r++) {
    const uint8_t ch = RowChannel(r);
    const float opacity = IsMeterChannelAcquired(selection, ch) ? 1.0f : kMeterDimmed;
    for (int child = r * kChildrenPerRow; child < r * kChildrenPerRow + 2; child++) {
      SetChildColor(page, child, MeterChannelBrush(ch), 0);
      SetChildOpacity(page, child, opacity);
    }
  }
  SetPanelOpacity(grdLogique_.get(), selection.LogicChannelsOn == 1 ? 1.0f : kMeterDimmed);
}

void Page_DMM::Refresh() {
  plat::xaml::Grid* page = grdPgDMM_.get();
  if (!page) return;
  for (int r = 0; r < kRowCount; r++) {
    const uint8_t ch = RowChannel(r);
    char text[kValueTextSize];
    std::snprintf(text, sizeof text, "%.*s", kNameChars, Setup.ChannelNames[ch]);
    // A channel without a name shows its label rather than nothing.
    if (text[std::strspn(text, " ")] == '\0') std::snprintf(text, sizeof text, "%s", ChannelLabels[ch]);
    SetChildText(page, r * kChildrenPerRow, text);
    FormatChannelCounterValue(text, ch, 1, 1);
    SetChildText(page, r * kChildrenPerRow + 1, text);
  }
  plat::xaml::Ref<plat::xaml::Grid> digits;
  GetChildAt(grdLogique_.get(), kLogicDigitsChild, &digits);
  const uint16_t logic = std::atomic_ref<uint16_t>(LogicInputWord).load(std::memory_order_relaxed);
  for (int k = 0; k < kLogicDigits; k++) SetChildText(digits.get(), k, (logic >> k) & 1 ? "1" : "0");
}

HRESULT Page_DMM::OnKeyClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetButtonIndexInParent(sender);
  if (i == kLogicKeyIndex) {
    ShowPage(kPageVoieLogique);
    return kHrOk;
  }
  const int r = (i - kFirstRowKey) / kChildrenPerRow;
  if (i < kFirstRowKey || (i - kFirstRowKey) % kChildrenPerRow != 0 || r >= kRowCount) return kHrOk;
  CurrentChannel = RowChannel(r);
  ShowPage(kPageVoieAnalogique);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Page_DMM)
