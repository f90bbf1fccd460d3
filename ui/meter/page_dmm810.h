// The multimeter page (Page_DMM810, page 11): the live value, unit, minimum
// and maximum of the acquired channels of one display group in large cells,
// the twelve logic inputs, the group keys and the Reset Min/Max key.
//
// The page's state is module state, since the refresh (window timer
// kTimerDmmRefresh, 200 ms) is a free function that must reach the page: the
// live page itself is DmmPage (ui/shell/live_instances.h). The mutex guards
// DmmCellChannels and DmmGroupId; each load makes a new one. Everything here
// runs on the user-interface thread.
#pragma once
#include <cstdint>
#include <memory>

#include "core/channel_groups.h"
#include "platform/os/sync.h"
#include "platform/xaml/grid.h"

constexpr int kDmmCellCount = kGroupSlotCount;  // 24 cell slots
constexpr int kDmmChannelCount = 244;
constexpr int kDmmSmallGridCount = 23;  // the grids of 1..23 cells
constexpr uint32_t kDmmRefreshPeriodMs = 200;
constexpr uint32_t kDmmTickWaitMs = 10;     // the refresh and the colours
constexpr uint32_t kDmmHandlerWaitMs = 20;  // the click handlers

struct DmmPageState {
  std::unique_ptr<plat::Mutex> DmmPageMutex;
  int32_t DmmCellChannels[kDmmCellCount];  // channel of each group slot, -1 empty
  int32_t DmmGroupId;
  // Entry k: the cell grid that shows the k-th shown slot (null: unbound).
  plat::xaml::Ref<plat::xaml::Grid> DmmCells[kDmmCellCount];
  uint16_t DmmMinWords[kDmmChannelCount];  // display words of the running extremes
  uint16_t DmmMaxWords[kDmmChannelCount];
};

const DmmPageState& DmmState();
// No mutex, no cells, every slot empty, group 0 (tests).
void ResetDmmPageState();

// The refresh of the live page (the procedure of kTimerDmmRefresh).
void DmmRefreshTick();
