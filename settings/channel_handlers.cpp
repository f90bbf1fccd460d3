#include "settings/channel_handlers.h"

#include <cmath>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "chart/chart_bands.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "ui/shell/app_shell.h"

uint8_t CopyTargetChannel = 0;
uint8_t ThresholdTickBytes[kLabelledChannelCount][2] = {};
uint8_t ThresholdTickMasks[kLabelledChannelCount][2] = {};
uint8_t ChannelViewSelector = 0;
uint8_t OptionalInputCount = 0;
std::atomic<uint16_t> ChannelKeyCountdown{0};
void (*FunctionValidCallback)() = nullptr;

namespace {
constexpr int kPrintLineDots = 832;
constexpr size_t kCopiedUnitCharacters = 6;

template <typename T, size_t N>
void CopyEntry(T (&table)[N], uint8_t from, uint8_t to) {
  std::memcpy(&table[to], &table[from], sizeof table[0]);
}

void MenuHook() {}
}  // namespace

void CopyChannelSettings() {
  const uint8_t from = CurrentChannel, to = CopyTargetChannel;
  // The input tables hold 204 entries: only inputs are copied.
  if (from == to || from >= kInputChannelCount || to >= kInputChannelCount) return;
  SetupBlock& s = Setup;
  CopyEntry(s.ChannelType, from, to);
  CopyEntry(s.ChannelOption, from, to);
  CopyEntry(s.ChannelRange, from, to);
  CopyEntry(s.ChannelRtdWiring, from, to);
  CopyEntry(s.ChannelLeadResistance, from, to);
  CopyEntry(s.ChannelThermoType, from, to);
  CopyEntry(s.ChannelColdJunction, from, to);
  CopyEntry(s.ChannelTempUnit, from, to);
  CopyEntry(s.ChannelFilterOn, from, to);
  CopyEntry(s.ChannelFilterCutoff, from, to);
  CopyEntry(s.ChannelFloatA90, from, to);
  CopyEntry(s.ChannelFunction, from, to);
  CopyEntry(s.ChannelShunt, from, to);
  CopyEntry(s.ChannelSamplePeriod, from, to);
  CopyEntry(s.ChannelDisplaySpan, from, to);
  CopyEntry(s.ChannelDisplayLevel, from, to);
  CopyEntry(s.ChannelScreenPosition, from, to);
  CopyEntry(s.ChannelByte2E54, from, to);
  CopyEntry(s.ChannelCoeffA, from, to);
  CopyEntry(s.ChannelCoeffB, from, to);
  CopyEntry(s.ChannelCoeffC, from, to);
  CopyEntry(s.ChannelCoeffD, from, to);
  CopyEntry(s.ChannelScaleMode, from, to);
  CopyEntry(s.ChannelOffset, from, to);
  CopyEntry(s.ChannelThresholds, from, to);
  CopyEntry(s.ChannelThresholdFlags, from, to);
  std::memcpy(s.ChannelUserUnits[to], s.ChannelUserUnits[from], kCopiedUnitCharacters);
  PostBackgroundCall(CommitConfig);
  LoadChannelDisplayRange(to);
}

void ComputeChannelScreenScale(uint8_t channel) {
  if (channel >= kLabelledChannelCount) return;
  const GridLayout& layout = CurrentGridLayout ? *CurrentGridLayout : Setup.GridLayout;
  int band = layout.ChannelGrid[channel] - 1;
  if (band < 0) band = 0;
  if (band >= kChartBandCount) band = kChartBandCount - 1;
  const int start = BandStartPercent[band], end = BandEndPercent[band];
  const double lo = ChannelMinTable[channel], hi = ChannelMaxTable[channel];
  double range = hi - lo;
  if (!(std::fabs(range) > 1e-20)) range = 1.0;
  for (int k = 0; k < 2; ++k) {
    double f = (Setup.ChannelThresholds[channel][k] - lo) / range;
    if (!std::isfinite(f)) f = 0.0;
    double y = std::trunc(f * ((end - start) * 8 - 2) + start * 8 + 1);
    // A threshold outside the channel's range gets its tick at the line's edge.
    if (y < 0) y = 0;
    if (y > kPrintLineDots - 1) y = kPrintLineDots - 1;
    const int dot = static_cast<int>(y);
    ThresholdTickBytes[channel][k] = static_cast<uint8_t>(dot / 8);
    ThresholdTickMasks[channel][k] = static_cast<uint8_t>(1u << (dot % 8));
  }
}

void ApplyFunctionValid() {
  ChannelKeyCountdown = 0;
  if (FunctionValidCallback) FunctionValidCallback();
  MenuHook();
}

void CycleChannelViewSelector() {
  uint8_t next = static_cast<uint8_t>(ChannelViewSelector + 1);
  if (next > OptionalInputCount + 1) next = 0;
  if (Shared(Setup.NetworkAnalysisMode) == 1 && next == 1) next = 0;
  ChannelViewSelector = next;
}

void NotifyChannelSettingsChanged() {}
void NotifyChannelItemChanged() {}
void NotifyChannelChoice(uint8_t, uint8_t) {}
void NotifyChannelCopied() {}

void ResetChannelHandlersState() {
  CopyTargetChannel = 0;
  std::memset(ThresholdTickBytes, 0, sizeof ThresholdTickBytes);
  std::memset(ThresholdTickMasks, 0, sizeof ThresholdTickMasks);
  ChannelViewSelector = 0;
  OptionalInputCount = 0;
  ChannelKeyCountdown = 0;
  FunctionValidCallback = nullptr;
}
