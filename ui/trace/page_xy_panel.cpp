// Page_XY's numeric side panel: one cell per slot of the shown display group
// with the channel's label, live value and unit, the twelve logic lamps, and
// the cells' channel colours and dimming.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "acquisition/frame_input.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/value_format.h"
#include "platform/xaml/grid.h"
#include "ui/meter/meter_cells.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/trace/legend_cell.h"
#include "ui/trace/page_xy.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::Grid;
using plat::xaml::Panel;

constexpr uint16_t kGrdBargraph = XyIndex("grdBargraph");
constexpr uint16_t kGrdBargraph10 = XyIndex("grdBargraph10");
constexpr uint16_t kLamps = XyIndex("grdValeurLogiqueDMM");
constexpr uint16_t kLamps10 = XyIndex("grdValeurLogique");

// The cells of the two panels in slot order; the last four of each are the
// module's function channels.
constexpr auto kCells = LegendCellIndexes(
    kLegendCellNames, [](const char* n) consteval { return XyIndex(n); });
constexpr auto kCells10 = LegendCellIndexes(
    kLegendCellNames10, [](const char* n) consteval { return XyIndex(n); });

constexpr uint32_t kGroupCopyWaitMs = 10;
constexpr float kLampOn = 1.0f;
constexpr float kCellShown = 1.0f;

// The channel of a slot, or -1 for an empty slot; a number outside the
// channel tables (a damaged group) counts as empty.
int32_t SlotChannel(int32_t slot_value) {
  return slot_value >= 0 && slot_value < kLabelledChannelCount ? slot_value : -1;
}

uint32_t PanelCellCount() {
  const uint32_t cells = ModelFlag == 0 ? std::size(kCells) : std::size(kCells10);
  return XyPanelRowCount < cells ? XyPanelRowCount : cells;
}

}  // namespace

void Page_XY::RefreshSidePanelValues() {
  if (!ShownXyPage.load() || !Element(ModelFlag == 0 ? kGrdBargraph : kGrdBargraph10)) return;
  if (Shared(Setup.NetworkAnalysisMode) == 1) return;
  const ChannelSelection valid = Setup.ValidChannels;

  // Only the copy is made under the page mutex; the cells are written after.
  plat::Mutex* const mutex = XyPageMutex();
  if (!mutex || !mutex->Lock(kGroupCopyWaitMs)) return;
  int32_t channels[kGroupSlotCount];
  std::copy(std::begin(XyGroupChannels), std::end(XyGroupChannels), channels);
  const uint32_t group = XyGroupId;
  mutex->Unlock();

  const uint16_t* const cells = ModelFlag == 0 ? kCells.data() : kCells10.data();
  const uint32_t count = PanelCellCount();
  for (uint32_t n = 0; n < count; n++) {
    Panel* const cell = Get<Panel>(cells[n]);
    const int32_t c = SlotChannel(channels[n]);
    if (IsBlankedFunctionPlace(valid, int32_t(group), int(n), int(XyPanelRowCount) - 4) || c < 0) {
      WriteLegendCell(cell, "", "", "");
      continue;
    }
    char label[kValueTextSize], value[kValueTextSize], unit[kValueTextSize];
    std::snprintf(label, sizeof label, "%s ", ChannelLabels[c]);
    FormatMeterValueTexts(uint8_t(c), IsMeterChannelAcquired(valid, c), value, unit);
    WriteLegendCell(cell, label, value, unit);
  }

  const uint16_t word = LatestLogicInputWord();  // the tick writes it meanwhile
  auto* const lamps = Get<Panel>(ModelFlag == 0 ? kLamps : kLamps10);
  for (int i = 0; i < kLogicInputCount; i++) SetChildOpacity(lamps, i, (word >> i) & 1 ? kLampOn : kMeterLogicOff);
}

void Page_XY::ColourSidePanel() {
  ChannelGroup group{};
  GetCurrentGroup(&group);
  const ChannelSelection valid = Setup.ValidChannels;
  // Both panels take the chart's background, so the two models look alike.
  for (uint16_t panel : {kGrdBargraph, kGrdBargraph10})
    SetPanelBackground(Get<Panel>(panel), BackgroundBrush.get(), Setup.BackgroundColour);

  const uint16_t* const cells = ModelFlag == 0 ? kCells.data() : kCells10.data();
  const uint32_t count = PanelCellCount();
  for (uint32_t n = 0; n < count; n++) {
    Panel* const cell = Get<Panel>(cells[n]);
    const int32_t c = SlotChannel(group.Slots[n]);
    if (c >= 0) ColourLegendCell(cell, ChannelBrushes[c].get(), Setup.ChannelColour[c]);
    SetPanelOpacity(cell, IsMeterChannelAcquired(valid, c) ? kCellShown : kMeterDimmed);
  }
}
