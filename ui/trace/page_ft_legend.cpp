// Page_Ft's channel legend: one cell per slot of the shown group with the
// channel's label, its live value and unit (a dash in memory output, the
// readings at the time cursors while they are shown), the logic lamps, the
// cursor table of power-network analysis; the colours of the cells, the
// press on a cell and the arrows that step through the channel groups.
#include <cstdio>
#include <cstring>
#include <string>

#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "chart/channel_value_text.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/value_format.h"
#include "platform/os/clock.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"
#include "ui/trace/legend_cell.h"
#include "ui/trace/page_ft.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::Grid;

constexpr uint16_t kGrdBargraph = FtIndex("grdBargraph");
constexpr uint16_t kGrdBargraph10 = FtIndex("grdBargraph10");
constexpr uint16_t kGrdMesureFt = FtIndex("grdMesureFt");
constexpr uint16_t kGrdPageNavigation0 = FtIndex("grdPageNavigation_0");
constexpr uint16_t kGrdPageNavigation1 = FtIndex("grdPageNavigation_1");

// The cells of the two legends in slot order.
constexpr auto kCells = LegendCellIndexes(
    kLegendCellNames, [](const char* n) consteval { return FtIndex(n); });
constexpr auto kCells10 = LegendCellIndexes(
    kLegendCellNames10, [](const char* n) consteval { return FtIndex(n); });
struct LogicRow {
  uint16_t lamps, numbers, button;
};
constexpr LogicRow kLogicRow{FtIndex("grdValeurLogiqueDMM"), FtIndex("grdNumeroLogiqueDMM"),
                             FtIndex("btngrdLogique_3")};
constexpr LogicRow kLogicRow10{FtIndex("grdValeurLogique"), FtIndex("grdNumeroLogique"), FtIndex("btngrdLogique_4")};

// The legend panels' first pair grid (20-input and 10-input modules).
constexpr int kFirstPair = 17, kFirstPair10 = 13;

constexpr uint32_t kLiveWaitMs = 100;
constexpr uint32_t kCursorWaitMs = 10;
constexpr uint32_t kSwitchWaitMs = 20;
constexpr uint32_t kMeasureWaitMs = 200;
constexpr uint32_t kSwitchDebounceMs = 500;
constexpr float kLampOn = 1.0f, kLampOff = 0.15f;
constexpr float kCellValid = 1.0f, kCellInvalid = 0.25f;
constexpr int kLampCount = 12;
constexpr int kCursorDigits = 7;
constexpr int kCursorColumnCells = 15;  // the power-network cursor table: four columns of fifteen
constexpr size_t kTextSize = 64;

// The page's group copy, under its mutex: false when the mutex was not had
// (or not given back), and nothing may be written then.
bool CopyPageGroup(uint32_t wait_ms, int32_t* channels, int32_t* group) {
  plat::Mutex* const mutex = TracePageMutex();
  if (!mutex || !mutex->Lock(wait_ms)) return false;
  std::memcpy(channels, TracePageGroup.channel, sizeof TracePageGroup.channel);
  *group = TracePageGroup.group;
  return mutex->Unlock();
}

bool ValidChannel(const ChannelSelection& valid, int32_t ch) {
  return ch >= 0 && ch < kLabelledChannelCount && ChannelSetHas(valid, static_cast<uint8_t>(ch)) != 0;
}

// The function cells of a module group stay empty while the function
// channels are off (the custom groups and the special inputs show all).
bool BlankedFunctionCell(const ChannelSelection& valid, int32_t group, uint32_t slot) {
  return valid.FunctionChannelsOn == 0 && group > 2 && slot + 5 > TraceGroupRowCount;
}

// "A1 " for a channel, a single space for an empty slot.
void CellName(char* out, int32_t ch) {
  if (ch >= 0 && ch < kLabelledChannelCount)
    std::snprintf(out, kTextSize, "%s ", ChannelLabels[ch]);
  else
    std::strcpy(out, " ");
}

// The legend cell of a slot on the model's legend.
plat::xaml::Panel* LegendCell(Page_Ft* page, uint32_t slot) {
  const uint16_t* cells = ModelFlag != 0 ? kCells10.data() : kCells.data();
  const uint32_t count = ModelFlag != 0 ? std::size(kCells10) : std::size(kCells);
  return slot < count ? page->Get<plat::xaml::Panel>(cells[slot]) : nullptr;
}

// A header cell of the cursor table: " | " and the caption as one text.
void SetBarCaption(plat::xaml::Panel* table, int i, const char* caption) {
  const std::string text = std::string(" | ") + caption;
  SetChildText(table, i, text.c_str());
}

}  // namespace

void KeepDigitsAndPoint(char* text, int length) {
  if (!text) return;
  if (length > 9) length = 9;
  char kept[10] = {};
  int n = 0;
  for (int i = 0; i < length && text[i] != '\0'; i++) {
    const char c = text[i];
    // The sign of a negative reading, before its first digit: without it a
    // reading of -1.50 would read as 1.50 in the cell.
    if ((c >= '0' && c <= '9') || c == '.' || (c == '-' && n == 0)) kept[n++] = c;
  }
  std::memcpy(text, kept, static_cast<size_t>(n) + 1);
}

void Page_Ft::FillLogicLamps(const char* states) {
  const LogicRow& row = ModelFlag != 0 ? kLogicRow10 : kLogicRow;
  auto* const lamps = Get<Grid>(row.lamps);
  const uint16_t word = states ? 0 : LatestLogicInputWord();  // the tick writes it meanwhile
  for (int b = 0; b < kLampCount; b++) {
    float opacity = 0.0f;
    if (!states)
      opacity = (word >> b) & 1 ? kLampOn : kLampOff;
    else if (b < static_cast<int>(std::strlen(states)))
      opacity = states[b] == '1' ? kLampOn : states[b] == '0' ? kLampOff : 0.0f;
    SetChildOpacity(lamps, b, opacity);
  }
}

void Page_Ft::UpdateChannelLegend() {
  if (!ShownTracePage || !Element(ModelFlag != 0 ? kGrdBargraph10 : kGrdBargraph)) return;
  if (Shared(Setup.NetworkAnalysisMode) != 0) {
    StopWindowTimer(kTimerBargraph);
    return;
  }
  if (CursorsShown == 1 && CursorMode == 0) return;  // the cursor readouts own the cells
  cursor_readings_in_cells_ = 0;
  if (MemoryOutputActive == 1) {
    UpdateMemoryLegend();
    return;
  }
  const ChannelSelection valid = Setup.ValidChannels;
  int32_t channels[kGroupSlotCount];
  int32_t group = 0;
  if (!CopyPageGroup(kLiveWaitMs, channels, &group)) return;
  for (uint32_t i = 0; i < TraceGroupRowCount && i < kGroupSlotCount; i++) {
    plat::xaml::Panel* const cell = LegendCell(this, i);
    if (BlankedFunctionCell(valid, group, i)) {
      WriteLegendCell(cell, "", "", "");
      continue;
    }
    const int32_t ch = channels[i];
    char name[kTextSize], value[kTextSize], unit[kTextSize] = {};
    CellName(name, ch);
    if (ch < 0) {
      WriteLegendCell(cell, " ", "", "");
    } else if (ValidChannel(valid, ch)) {
      const auto c = static_cast<uint8_t>(ch);
      FormatChannelCounterValue(value, c, 0, 1);
      AppendPrefixAndUnit(unit, c, c < kScaleChannelCount ? ChannelPrefixPower[c] : 0);
      WriteLegendCell(cell, name, value, unit);
    } else {
      WriteLegendCell(cell, name, "= Off", "-");
    }
  }
  const LogicRow& row = ModelFlag != 0 ? kLogicRow10 : kLogicRow;
  if (valid.LogicChannelsOn == 1) {
    FillLogicLamps(nullptr);
  } else {
    for (uint16_t i : {row.lamps, row.numbers})
      if (plat::xaml::UIElement* e = Element(i)) e->SetOpacity(0.0f);
    EnableButton(Get<plat::xaml::Control>(row.button), 0);
  }
}

void Page_Ft::UpdateMemoryLegend() {
  const ChannelSelection valid = Setup.ValidChannels;
  int32_t channels[kGroupSlotCount];
  int32_t group = 0;
  if (!CopyPageGroup(kCursorWaitMs, channels, &group)) return;
  for (uint32_t i = 0; i < TraceGroupRowCount && i < kGroupSlotCount; i++) {
    plat::xaml::Panel* const cell = LegendCell(this, i);
    if (BlankedFunctionCell(valid, group, i)) {
      WriteLegendCell(cell, "", "", "");
      continue;
    }
    char name[kTextSize];
    CellName(name, channels[i]);
    WriteLegendCell(cell, name, "-", "-");
  }
}

void Page_Ft::UpdateCursorLegend() {
  auto* const table = Get<Grid>(kGrdMesureFt);
  // The cursors shown decide, not the table's visibility alone: a run start
  // puts the cursors away while the table is still visible, and a filling
  // then would write the readings of the record shown before the run, and
  // (the readout builder marking the cursors shown) keep the live values
  // out of the legend.
  if (!ShownTracePage || !::IsVisible(table) || CursorsShown != 1) return;
  const ChannelSelection valid = Setup.ValidChannels;
  int32_t channels[kGroupSlotCount];
  int32_t group = 0;
  if (!CopyPageGroup(kCursorWaitMs, channels, &group)) return;
  if (CursorMode == 1) return;
  cursor_readings_in_cells_ = 1;
  DrawCursorReadouts();
  SetBarCaption(table, 1, CursorTimeText[0]);
  SetBarCaption(table, 2, CursorTimeText[1]);
  SetBarCaption(table, 3, CursorDeltaText);
  // Coloured at each filling: the grid's colour can change under the page
  // (a record's own setup), and a colour that read before may not now.
  ColourCursorTableHeader();
  for (uint32_t i = 0; i < TraceGroupRowCount && i < kGroupSlotCount; i++) {
    plat::xaml::Panel* const cell = LegendCell(this, i);
    const int32_t ch = channels[i];
    char name[kTextSize];
    CellName(name, ch);
    if (BlankedFunctionCell(valid, group, i)) {
      WriteLegendCell(cell, "", "", "");
    } else if (ValidChannel(valid, ch)) {
      char t1[kReadoutCellSize], t2[kReadoutCellSize], unit[2 * kReadoutCellSize + 8];
      std::snprintf(t1, sizeof t1, "%s", ReadoutT1Cells[ch]);
      std::snprintf(t2, sizeof t2, "%s", ReadoutT2Cells[ch]);
      KeepDigitsAndPoint(t1, kCursorDigits);
      KeepDigitsAndPoint(t2, kCursorDigits);
      if (t1[0] == '\0' && t2[0] == '\0') {
        // A channel of the setup that the record shown does not hold has no
        // reading at either cursor: it shows the dashes of a channel not
        // recorded, not "T1  T2 " with nothing after the names.
        WriteLegendCell(cell, name, "-", "-");
        continue;
      }
      std::snprintf(unit, sizeof unit, "T1 %s T2 %s", t1, t2);
      char diff[kReadoutCellSize];
      std::snprintf(diff, sizeof diff, "%s", ReadoutDiffCells[ch]);
      WriteLegendCell(cell, name, diff, unit);
    } else {
      WriteLegendCell(cell, name, "-", "-");
    }
  }
  if (valid.LogicChannelsOn == 1) {
    char states[sizeof CursorLogicText + 1] = {};
    std::memcpy(states, CursorLogicText, sizeof CursorLogicText);
    FillLogicLamps(states);
  }
}

void Page_Ft::RefreshCursorReadouts() {
  if (Shared(Setup.NetworkAnalysisMode) != 0)
    UpdateNetworkCursorTable();
  else
    UpdateCursorLegend();
}

void Page_Ft::HandLegendBackIfCursorsGone() {
  if (cursor_readings_in_cells_ == 0 || (CursorsShown == 1 && CursorMode == 0)) return;
  cursor_readings_in_cells_ = 0;
  RefreshCursorTable();
  UpdateChannelLegend();
}

void Page_Ft::UpdateNetworkCursorTable() {
  auto* const table = Get<Grid>(kGrdMesureFt);
  if (!ShownTracePage || !::IsVisible(table) || CursorsShown != 1) return;
  const bool logic = NetworkShowsLogic();
  if (CursorMode == 1) return;
  DrawCursorReadouts();
  SetChildText(table, kCursorColumnCells, " | ", CursorTimeText[0]);
  SetChildText(table, 2 * kCursorColumnCells, " | ", CursorTimeText[1]);
  SetChildText(table, 3 * kCursorColumnCells, " | ", CursorDeltaText);
  uint32_t entries =
      std::min<uint32_t>(Shared(Setup.NetworkSettings.NetworkChannelCount), std::size(Setup.EpaParamWords));
  if (logic && entries > 0) entries--;  // the logic trace has no reading
  int k = 0;
  for (uint32_t q = 0; q < entries && k < kReadoutChannels; q++) {
    if (!ChannelSetTest(Setup.NetworkShownSet.Set, static_cast<uint8_t>(q))) continue;
    const int row = static_cast<int>(q) + 1;
    SetChildText(table, row, ReadoutNameCells[k]);
    SetChildText(table, row + kCursorColumnCells, " | ", ReadoutT1Cells[k]);
    SetChildText(table, row + 2 * kCursorColumnCells, " | ", ReadoutT2Cells[k]);
    SetChildText(table, row + 3 * kCursorColumnCells, " | ", ReadoutDiffCells[k]);
    k++;
  }
}

void Page_Ft::CountShownChannels() {
  const ChannelSelection& shown = Shared(Setup.NetworkAnalysisMode) != 0 ? DisplayedChannels[0] : Setup.XyChannels;
  ShownCurveCount = static_cast<uint8_t>(ChannelSetCountWithExtra(shown));
  PostBackgroundCall(CommitConfig);
}

// ---- colours and the cells' buttons ----

void Page_Ft::ColourLegendCells() {
  ChannelGroup group{};
  GetCurrentGroup(&group);
  SetPanelBackground(Get<plat::xaml::Panel>(ModelFlag != 0 ? kGrdBargraph10 : kGrdBargraph), BackgroundBrush.get(), 0);
  const ChannelSelection valid = Setup.ValidChannels;
  for (uint32_t i = 0; i < TraceGroupRowCount && i < kGroupSlotCount; i++) {
    plat::xaml::Panel* const cell = LegendCell(this, i);
    if (!cell) continue;
    const int32_t ch = group.Slots[i];
    // An empty slot has no channel colour: its (translucent) cell takes the grey.
    plat::xaml::SolidColorBrush* brush =
        ch >= 0 && ch < kChannelBrushCount ? ChannelBrushes[ch].get() : GreyBrush.get();
    ColourLegendCell(cell, brush, 0);
    SetPanelOpacity(cell, ValidChannel(valid, ch) ? kCellValid : kCellInvalid);
  }
}

// A press on a legend cell shows its channel's scale in the channel's zone.
HRESULT Page_Ft::OnChannelButtonClick(Object* sender, RoutedEventArgs* args) {
  const HRESULT result = sender && args ? kHrNotImpl : kHrInvalidArg;
  auto* const button = dynamic_cast<plat::xaml::UIElement*>(sender);
  if (!button) return result;
  const int b = GetButtonIndexInParent(button);
  const int p = GetIndexInParent(button->Parent());
  const int slot = (b / 2 - 1) + (p - (ModelFlag != 0 ? kFirstPair10 : kFirstPair)) * 2;
  if (b < 0 || p < 0 || slot < 0 || slot >= kGroupSlotCount) return result;
  ChannelGroup group{};
  GetCurrentGroup(&group);
  FillChannelScales(group.Slots[slot]);
  SetConfigByteLocked(&Setup.XyChannels.FunctionChannelsOn, Shared(Setup.ValidChannels.FunctionChannelsOn));
  return result;
}

// ---- group switching ----

// The arrows of the legend's navigation bar: the previous and the next group.
HRESULT Page_Ft::OnGroupLeftClick(Object* sender, RoutedEventArgs* args) {
  const HRESULT hr = SwitchChannelGroup(false);
  return sender && args ? hr : kHrInvalidArg;
}

HRESULT Page_Ft::OnGroupRightClick(Object* sender, RoutedEventArgs* args) {
  const HRESULT hr = SwitchChannelGroup(true);
  return sender && args ? hr : kHrInvalidArg;
}

HRESULT Page_Ft::SwitchChannelGroup(bool next) {
  // The page may be shown anew below; this object stays for the steps after it.
  const plat::xaml::Ref<Page_Ft> keep(this);
  bool measure_held = false;
  if (SharedField(Shared(Prefs.RecorderState)) == kRecorderTriggered) {
    // During a triggered acquisition a press within 500 ms of the last one
    // is ignored (and restarts the 500 ms); the measurements pause meanwhile.
    const uint32_t now = plat::TickCount();
    const uint32_t since = now - GroupSwitchTick;
    GroupSwitchTick = now;
    if (since < kSwitchDebounceMs) return kHrOk;
    if (!MeasureMutex.Lock(kMeasureWaitMs)) return kHrOk;
    measure_held = true;
  }
  const auto leave = [&](HRESULT hr) {
    if (measure_held) MeasureMutex.Unlock();
    return hr;
  };

  ChannelGroup old_group{}, new_group{};
  GetCurrentGroup(&old_group);
  if (next)
    NextChannelGroup(&new_group);
  else
    PrevChannelGroup(&new_group);

  // A busy page copy leaves the group table moved while the page shows the
  // old group: the next press moves one group further.
  plat::Mutex* const mutex = TracePageMutex();
  if (!mutex || !mutex->Lock(kSwitchWaitMs)) return leave(kHrInvalidArg);
  for (int s = 0; s < kGroupSlotCount; s++) {
    TracePageGroup.channel[s] = new_group.Slots[s];
    TracePageGroup.shown[s] = new_group.SlotFlags[s];
  }
  TracePageGroup.group = static_cast<int32_t>(new_group.GroupIndex);
  if (!mutex->Unlock()) return leave(kHrInvalidArg);

  for (int32_t ch : old_group.Slots) SetConfigBitLocked(&Setup.XyChannels.Set, static_cast<uint32_t>(ch) & 0xFFu, 0);
  for (int32_t ch : new_group.Slots) SetConfigBitLocked(&Setup.XyChannels.Set, static_cast<uint32_t>(ch) & 0xFFu, 1);
  SetConfigByteLocked(&Setup.XyChannels.FunctionChannelsOn, Shared(Setup.ValidChannels.FunctionChannelsOn));

  RequestTraceRefresh();
  if (MemoryOutputActive == 1 || (RecordViewActive == 1 && TraceDisplayMode == 1)) ShowPage(kPageFt);

  RebuildCurves();
  FillChannelScales(-1);
  ApplyChartColours();
  RefreshTraceArea();

  char name[kGroupNameSize] = {};
  GetGroupName(new_group.GroupIndex, name);
  if (Page_Ft* const live = ShownTracePage)
    SetChildText(live->Get<Grid>(ModelFlag != 0 ? kGrdPageNavigation1 : kGrdPageNavigation0), 1, name);
  ColourLegendCells();
  return leave(kHrNotImpl);
}
