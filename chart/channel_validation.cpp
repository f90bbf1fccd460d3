// Switching a channel on or off, and the legacy screen refresh (see
// channel_validation.h).
#include "chart/channel_validation.h"

#include "acquisition/run_display.h"
#include "acquisition/trace_parameters.h"
#include "chart/chart_services.h"
#include "chart/paper_trace.h"
#include "chart/print_state.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "settings/legacy_menu.h"
#include "settings/logic_handlers.h"
#include "settings/settings_services.h"

namespace {
constexpr uint8_t kFirstShiftedChannel = 4;
constexpr uint8_t kTracePrintMode = 1;
}  // namespace

void ApplyChannelValidation(uint8_t channel, uint8_t /*flag*/) {
  if (channel >= kLabelledChannelCount) return;
  int ch = channel;
  if (Shared(Setup.NetworkAnalysisMode) == 1) {
    // The analysis channels come after the phases' own inputs.
    const int shift = Shared(Setup.NetworkSettings.NetworkType) + 1;
    ch += shift;
    if (ch >= kFirstShiftedChannel) ch += shift;
    if (ch >= kLabelledChannelCount) return;
  }
  const uint8_t c = static_cast<uint8_t>(ch);
  ChannelSet& set = Setup.ValidChannels.Set;
  if (ChannelSetTest(set, c)) {
    ChannelSetRemove(set, c);
  } else {
    // The channel's paper trace starts from its present value.
    SeedChannelTracePosition(c);
    ChannelSetAdd(set, c);
  }
  ResetAnnotationChannelList();
  // A trace print going on keeps printing the channels now shown (the reset
  // leaves it none).
  if (PrintMode == kTracePrintMode) ListPaperChannels();
  RecomputeChannelValidity();
  if (LegacyScreenId == kLegacyScreenAdjustment) RedrawMenu();
}

void RefreshCurrentLegacyScreen() {
  if (LegacyScreenId == kLegacyTraceScreen) {
    ClearAndRedrawAfterValueChange();
    return;
  }
  ApplyLogicChannelCount();
  if (LegacyScreenId == kLegacyScreenLogicChannels)
    OpenLogicChannelMenu();
  else if (LegacyScreenId == kLegacyScreenChannelList)
    OpenTriggerMenu();
}
