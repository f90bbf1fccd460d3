/*
 * Answers two yes-or-no questions, one from the setup's channel display settings and one from a
 * panel's child, changing neither.
 */
#include "ui/acquisition/threshold_tests.h"

#include "core/channel_set.h"
#include "core/setup_block.h"
#include "platform/xaml/toggle_button.h"

bool IsThresholdInZone(uint8_t channel, uint8_t threshold) {
  if (channel >= kLabelledChannelCount || threshold > 1) return false;
  const float centre = Setup.ChannelDisplayLevel[channel];
  const float span = Setup.ChannelDisplaySpan[channel];
  // Position 0 centres the band on the level and 100 puts its top there. With level 10, span 4 and
  // position 50, k is 50 and the band runs from 7 to 11.
  const float k = static_cast<float>(100 - Setup.ChannelScreenPosition[channel]);
  const float lower = (centre - span) + (span * k) / 200.0f;
  const float upper = centre + (span * k) / 200.0f;
  const float t = Setup.ChannelThresholds[channel][threshold];
  return t >= lower && t <= upper;
}

bool IsChildChecked(plat::xaml::Ref<plat::xaml::Panel> panel, uint32_t index) {
  if (!panel) return false;
  auto* toggle = dynamic_cast<plat::xaml::ToggleButton*>(panel->Children().At(index));
  return toggle && toggle->GetCheckState() == plat::xaml::CheckState::Checked;
}
