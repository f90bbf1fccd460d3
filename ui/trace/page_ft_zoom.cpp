// Page_Ft's cursor channel and channel zoom: the channel (or, in power-network
// analysis, the analysis entry) the cursors follow, the display window of
// that channel fitted between the value cursors and put back, and the display
// range of an analysis entry typed on the numeric keypad.
#include <cmath>
#include <cstdio>

#include "analysis/network_quantities.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/analysis_texts.h"
#include "platform/xaml/grid.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "recording/replay_zoom.h"
#include "settings/run_guards.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/channels/channel_choice_exchange.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/status_services.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/wnd_num.h"
#include "ui/trace/channel_zoom.h"
#include "ui/trace/page_ft.h"
#include "ui/trace/trace_keys.h"
#include "ui/trace/trace_page.h"

namespace {

using namespace ft_toolbar;

constexpr uint16_t kGrdBoutonsFt = FtIndex("grdBoutonsFt");

constexpr uint8_t kTimeCursorMode = 0;
constexpr uint8_t kValueCursorMode = 1;
constexpr double kFullRange = 10000.0;  // an entry's range in hundredths of a percent
constexpr size_t kKeypadLine = 100;     // bytes of the keypad's legend and hint
constexpr size_t kBoundText = 64;

bool NetworkMode() { return Shared(Setup.NetworkAnalysisMode) != 0; }

// The two channel pickers have separate exchange records. Opening the window and reading its
// result both come through here, so both use the record that belongs to the window chosen by the
// same ModelFlag test.
ChannelPickRecord& FittedModelPick() { return ModelFlag == 0 ? ChannelPickExchange : ChannelPickExchange10; }

}  // namespace

// ---- the cursor channel ----

void Page_Ft::ChooseCursorChannel() {
  // In network analysis TraceCursorChannel indexes an analysis entry, not a channel, so the choice
  // travels through ChosenParameter and comes back to its own close handler.
  if (NetworkMode()) {
    ChosenParameter = static_cast<uint8_t>(TraceCursorChannel);
    OpenForResult(kWndChoixParam, &Page_Ft::OnCursorParameterClosed);
    return;
  }
  ChannelPickRecord& pick = FittedModelPick();
  pick.FunctionOption = 1;
  // The result starts equal to the present channel, so unless the window writes another number the
  // close handler picks the same channel again.
  pick.Result = pick.Initial = static_cast<int16_t>(TraceCursorChannel);
  OpenForResult(ModelFlag == 0 ? kWndValidationVoieSingleAndFunction : kWndValidationVoieSingleAndFunction10Channels,
                &Page_Ft::OnCursorChannelClosed);
}

HRESULT Page_Ft::OnCursorChannelClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  // A result that is no channel (-1, or beyond the channels) changes nothing.
  const int chosen = FittedModelPick().Result;
  if (chosen < 0 || chosen >= kChannelZoomCount) return kHrOk;
  // Both are set before the calls below, which take no channel and so depend on the stored one.
  CurrentChannel = static_cast<uint8_t>(chosen);
  TraceCursorChannel = static_cast<uint32_t>(chosen);
  UpdateCursorChannelCaption();
  ShowCursors();
  RefreshCursorTable();
  // The undo key belongs to the channel, so a change of channel sets it anew from that channel's
  // saved flag. The range check above keeps the index inside ChannelZoomSaved.
  if (CursorMode == kValueCursorMode)
    EnableTraceBarKey(Get<plat::xaml::Grid>(kGrdBoutonsFt), kReturn, ChannelZoomSaved[TraceCursorChannel] == 1 ? 1 : 0);
  return kHrOk;
}

HRESULT Page_Ft::OnCursorParameterClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  // CurrentChannel stays as it is here, since the choice is an analysis entry and not a channel.
  TraceCursorChannel = ChosenParameter;
  ShowCursorButtons();
  UpdateCursorChannelCaption();
  ShowCursors();
  RefreshCursorTable();
  return kHrOk;
}

// ---- the zoom between the cursors and its undo ----

void Page_Ft::ZoomBetweenCursors() {
  // Time cursors change the time base only: this path returns before any channel window is saved
  // or altered.
  if (CursorMode == kTimeCursorMode) {
    PostBackgroundCall(ZoomToTimeCursors);
    UpdateTimeBaseCaption();
    return;
  }
  const uint32_t c = TraceCursorChannel;
  if (CursorMode != kValueCursorMode || c >= kChannelZoomCount) return;
  // The first zoom of a channel keeps its window for the undo.
  if (ChannelZoomSaved[c] == 0) EnableTraceBarKey(Get<plat::xaml::Grid>(kGrdBoutonsFt), kReturn, 1);
  SaveChannelZoom(c);
  CurrentChannel = static_cast<uint8_t>(c);
  // With the memory output active the zoom is queued, otherwise it is finished before ShowCursors
  // and ShowScaleBounds run.
  if (MemoryOutputActive == 1)
    PostBackgroundCall(ZoomChannelToCursors);
  else
    ZoomChannelToCursors();
  ShowCursors();
  if (MemoryOutputActive == 1) UpdatePositionSlider();
  ShowScaleBounds();
  PostBackgroundCall(CommitConfig);
  PostBackgroundCall(DeferredUpdateSelectedChannel);
  ShowPage(kPageFt);  // nothing of this page object is used after
}

void Page_Ft::ShowWholeRecordView() {
  PostBackgroundCall(ShowWholeRecord);
  UpdateTimeBaseCaption();
  UpdatePositionSlider();
  if (CursorsShown == 1) UpdateCursorLabels();
}

void Page_Ft::UndoChannelZoom() {
  // The key goes off only when the restore reports success; otherwise it keeps its state.
  if (RestoreChannelZoom(TraceCursorChannel)) EnableTraceBarKey(Get<plat::xaml::Grid>(kGrdBoutonsFt), kReturn, 0);
  UpdateCursorLabels();
  ShowScaleBounds();
  ApplyChannelSettingIfIdle();
  if (MemoryOutputActive == 1) RefreshRecordedView();
  ShowPage(kPageFt);
}

// ---- the range of an analysis entry ----

void Page_Ft::OpenParamRangeKeypad(bool maximum) {
  const uint32_t p = TraceCursorChannel;
  if (p >= kAnalysisQuantityCount) return;
  const double lower = QuantityRangeLow[p], upper = QuantityRangeHigh[p];
  // Bounds are stored as hundredths of a percent of the entry's range and turned into a value
  // here. With a range of -50 to 150 and a stored 7500, start is -50 + 200 * 7500 / 10000 = 100.
  const double start = lower + (upper - lower) * (maximum ? Setup.EpaParamMax[p] : Setup.EpaParamMin[p]) / kFullRange;
  ResetNumPadExchange();
  NumPadExchangeRecord& k = NumPadExchange;
  // Entries count from 0 in the arrays but from 1 in the legend: entry 0 shows as 1.
  std::snprintf(k.legend, kKeypadLine, "%s %d", GetLangText(maximum ? TxtEpaMaximumLegend : TxtEpaMinimumLegend),
                static_cast<int>(p) + 1);
  char low_text[kBoundText] = {}, high_text[kBoundText] = {};
  // The hint gives the ends of the entry's whole range (fractions 0 and 10000), not its present
  // bounds.
  FormatChannelValueAtFraction(low_text, 0.0f, static_cast<uint8_t>(p), 0);
  FormatChannelValueAtFraction(high_text, static_cast<float>(kFullRange), static_cast<uint8_t>(p), 0);
  std::snprintf(k.rangeHint, kKeypadLine, GetLangText(TxtEpaRangeHint), low_text, high_text);
  // The precision stops the copy at the size of the unit's array, so a unit that fills it without
  // a terminating zero is not read past its end.
  std::snprintf(k.unitText, sizeof k.unitText, "%.*s", static_cast<int>(sizeof QuantityUnitTexts[p]),
                QuantityUnitTexts[p]);
  k.unitGiven = 1;
  k.plainUnit = 1;
  k.hidePrefixKeys = 1;
  // The keypad takes sign and magnitude apart: a start of -12.5 goes over as "-" and 12.5.
  std::snprintf(k.signText, sizeof k.signText, "%s", start < 0 ? "-" : "+");
  k.value = std::fabs(start);
  OpenForResult(kWndNum, maximum ? &Page_Ft::OnParamMaxEntered : &Page_Ft::OnParamMinEntered);
}

HRESULT Page_Ft::TakeParamRange(Object* sender, BoolChangedEventArgs* args, bool maximum) {
  if (!TakeResult(sender, args)) return kHrFail;
  const uint32_t p = TraceCursorChannel;
  if (NumPadExchange.accepted != 1 || p >= kAnalysisQuantityCount) return kHrOk;
  const double lower = QuantityRangeLow[p], upper = QuantityRangeHigh[p];
  float* const bound = maximum ? &Setup.EpaParamMax[p] : &Setup.EpaParamMin[p];
  // The stored fraction is the fallback when no usable quotient comes out; the limits below are
  // applied to it all the same.
  double f = *bound;
  // An entry without a range keeps its fraction: no quotient to store.
  if (upper != lower) {
    // The inverse of the sum in OpenParamRangeKeypad: in a range of -50 to 150 a typed 100 gives
    // (100 + 50) * 10000 / 200 = 7500.
    const double entered = (NumPadExchange.value - lower) * kFullRange / (upper - lower);
    if (std::isfinite(entered)) f = entered;
  }
  // The two bounds must not meet or cross, or the display window would have no height. A maximum
  // of 3000 typed over a minimum of 4000 becomes 4001; a minimum of 5000 under a maximum of 5000
  // becomes 4999.
  if (maximum) {
    if (f > kFullRange) f = kFullRange;
    if (f <= Setup.EpaParamMin[p]) f = Setup.EpaParamMin[p] + 1.0;
  } else {
    if (f < 0.0) f = 0.0;
    if (f >= Setup.EpaParamMax[p]) f = Setup.EpaParamMax[p] - 1.0;
  }
  SetConfigFloatLocked(bound, f);
  UpdateParamRangeButtons();
  PostBackgroundCall(CommitConfig);
  ShowScaleBounds();
  return kHrOk;
}

HRESULT Page_Ft::OnParamMaxEntered(Object* sender, BoolChangedEventArgs* args) {
  return TakeParamRange(sender, args, true);
}

HRESULT Page_Ft::OnParamMinEntered(Object* sender, BoolChangedEventArgs* args) {
  return TakeParamRange(sender, args, false);
}
