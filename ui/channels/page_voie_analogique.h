// The single-channel page (Page_VoieAnalogique, page kPageVoieAnalogique):
// every setting of CurrentChannel (inputs A1..J20, special inputs K1..K4,
// function channels FA1..FJ4), its live value and a small scale of its
// acquisition zone with the zero mark, the threshold marks and the
// out-of-zone warning. The live page is ChannelPageInstance
// (ui/shell/live_instances.h); window timer kTimerVoieAnalogiqueRefresh
// refreshes its live value.
#pragma once
#include <cstdint>

constexpr uint32_t kVoieAnalogiqueRefreshPeriodMs = 330;

// The procedure of kTimerVoieAnalogiqueRefresh: once another page is shown it
// stops its timer and releases ChannelPageInstance; otherwise it refreshes the
// live value of the page.
void VoieAnalogiqueRefreshTick();
