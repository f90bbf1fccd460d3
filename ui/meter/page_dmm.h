// Page_DMM: the page of ten channel rows and the logic row (layout 115) that
// no page id asks for; its refresh runs on window timer kTimerDmmRefresh.
#pragma once
#include <cstdint>

constexpr uint32_t kPageDmmRefreshMs = 200;

// The refresh of the live Page_DMM (PageDmmInstance): nothing without one.
void PageDmmRefreshTick();
