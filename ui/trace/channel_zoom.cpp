// The per-channel zoom memory.
#include "ui/trace/channel_zoom.h"

#include <algorithm>

#include "core/setup_block.h"
#include "ui/shell/locked_setters.h"

uint8_t ChannelZoomSaved[kChannelZoomCount] = {};
float ZoomSavedRange[kChannelZoomCount] = {};
float ZoomSavedZero[kChannelZoomCount] = {};
int32_t ZoomSavedPosition[kChannelZoomCount] = {};

bool SaveChannelScale(uint32_t channel) {
  if (channel >= kChannelZoomCount) return false;
  ZoomSavedRange[channel] = Setup.ChannelDisplaySpan[channel];
  ZoomSavedZero[channel] = Setup.ChannelDisplayLevel[channel];
  ZoomSavedPosition[channel] = Setup.ChannelScreenPosition[channel];
  return true;
}

bool ChannelScaleChanged(uint32_t channel) {
  if (channel >= kChannelZoomCount) return false;
  return Setup.ChannelDisplaySpan[channel] != ZoomSavedRange[channel] ||
         Setup.ChannelDisplayLevel[channel] != ZoomSavedZero[channel] ||
         Setup.ChannelScreenPosition[channel] != ZoomSavedPosition[channel];
}

bool SaveChannelZoom(uint32_t channel) {
  if (channel >= kChannelZoomCount) return false;
  if (ChannelZoomSaved[channel] == 1) return true;
  SaveChannelScale(channel);
  ChannelZoomSaved[channel] = 1;
  return true;
}

bool RestoreChannelZoom(uint32_t channel) {
  if (channel >= kChannelZoomCount || ChannelZoomSaved[channel] != 1) return false;
  SetConfigFloatLocked(&Setup.ChannelDisplaySpan[channel], ZoomSavedRange[channel]);
  SetConfigFloatLocked(&Setup.ChannelDisplayLevel[channel], ZoomSavedZero[channel]);
  SetConfigByteLocked(reinterpret_cast<uint8_t*>(&Setup.ChannelScreenPosition[channel]), ZoomSavedPosition[channel]);
  ChannelZoomSaved[channel] = 0;
  return true;
}

void ClearChannelZoomMarks() { std::fill(std::begin(ChannelZoomSaved), std::end(ChannelZoomSaved), uint8_t(0)); }

void ResetChannelZoomState() {
  ClearChannelZoomMarks();
  std::fill(std::begin(ZoomSavedRange), std::end(ZoomSavedRange), 0.0f);
  std::fill(std::begin(ZoomSavedZero), std::end(ZoomSavedZero), 0.0f);
  std::fill(std::begin(ZoomSavedPosition), std::end(ZoomSavedPosition), 0);
}
