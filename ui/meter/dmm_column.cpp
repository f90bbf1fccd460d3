// The meter columns' one implementation. The layout contract: grdBargraph's
// children are the separator lines and the navigation row, then the cell rows
// (row r of the places 2r and 2r + 1 is child row_offset + r), then the logic
// row; a cell row's children are 0 a line, 1 the left cell, 2 its button,
// 3 the right cell, 4 its button; a cell's are 0 an empty rectangle, 1 the
// label, 2 the value, 3 the unit; lamp k is child k of grdValeurLogique.
#include "ui/meter/dmm_column.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "acquisition/frame_input.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/value_format.h"
#include "ui/meter/meter_cells.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/user_control_classes.h"

namespace {

enum CellChild : int { kCellLabel = 1, kCellValue = 2, kCellUnit = 3 };
constexpr int kLogicLampCount = kLogicInputCount;
constexpr uint32_t kTickWaitMs = 10;     // the refresh and the colouring
constexpr uint32_t kHandlerWaitMs = 20;  // the click handlers
constexpr size_t kTitleChars = 27;
constexpr int kTitleChild = 1;              // of grdPageNavigation_0
constexpr HRESULT kHrHandled = kHrNotImpl;  // what the handlers of the columns return

bool NetworkModeHidesValues() {
  const uint32_t page = CurrentPageId;
  return Shared(Setup.NetworkAnalysisMode) == 1 && page != kPageVoie && page != kPageVoieAnalogique;
}

HRESULT Handled(const void* sender, const void* args) { return sender && args ? kHrHandled : kHrInvalidArg; }

// Copies the slots (and the group) under the lock; false on a time-out or a
// failed release.
bool CopySlots(DmmColumnState& s, uint32_t wait_ms, int32_t (&slots)[kDmmColumnMaxPlaces], int32_t* group_id) {
  plat::Mutex* m = s.SlotLock.get();
  if (!m || !m->Lock(wait_ms)) return false;
  std::memcpy(slots, s.Slots, sizeof slots);
  if (group_id) *group_id = s.SlotGroupId;
  return m->Unlock();
}

// Foregrounds of the label, value and unit, and the cell's opacity.
void ColourCell(plat::xaml::Grid* cell, int32_t channel) {
  plat::xaml::SolidColorBrush* brush = MeterChannelBrush(channel);
  for (int child : {kCellLabel, kCellValue, kCellUnit}) SetChildColor(cell, child, brush, 0);
  // An empty place is dimmed like a channel that is not acquired.
  SetPanelOpacity(cell, IsMeterChannelAcquired(Setup.ValidChannels, channel) ? 1.0f : kMeterDimmed);
}

}  // namespace

void ResetDmmColumnState(DmmColumnState& state, UserControlRef& instance) {
  state.SlotLock.reset();
  std::fill(std::begin(state.Slots), std::end(state.Slots), -1);
  state.SlotGroupId = 0;
  instance = nullptr;
}

template <size_t... I>
std::vector<ElementBinding> DmmColumn::MakeBindings(int inputs, std::index_sequence<I...>) {
  using namespace element_binding_detail;
  using Store = bool (*)(CustomUserControl*, plat::xaml::FrameworkElement*);
  static constexpr Store kCells[] = {&StoreAt<&DmmColumn::cells_, I>...};
  static constexpr Store kButtons[] = {&StoreAt<&DmmColumn::buttons_, I>...};
  static constexpr Store kRows[] = {&StoreAt<&DmmColumn::rows_, I % (kDmmColumnMaxPlaces / 2)>...};
  // The names live as long as the tables (a deque never moves its strings).
  static std::deque<std::string> names;
  auto name = [](std::string n) { return names.emplace_back(std::move(n)).c_str(); };
  std::vector<ElementBinding> table = {
      Bind<&DmmColumn::grdBargraph_>("grdBargraph"), Bind<&DmmColumn::grdPageNavigation_0_>("grdPageNavigation_0"),
      Bind<&DmmColumn::btngrdLeft_>("btngrdLeft"),   Bind<&DmmColumn::LabelTitle_0_>("LabelTitle_0"),
      Bind<&DmmColumn::btngrdRight_>("btngrdRight"),
  };
  const int pairs = inputs / 2, rows = pairs + 2;
  for (int r = 0; r < rows; r++) {
    const std::string a = r < pairs ? "A" + std::to_string(2 * r + 1) : "FA" + std::to_string(2 * (r - pairs) + 1);
    const std::string b = r < pairs ? "A" + std::to_string(2 * r + 2) : "FA" + std::to_string(2 * (r - pairs) + 2);
    table.push_back({name("grd" + a + b + "_" + std::to_string(r + 1)), kRows[r]});
    table.push_back({name("grd" + a + "_0"), kCells[2 * r]});
    if (r == 0) {
      table.push_back(Bind<&DmmColumn::firstCellRectangle_>("___Rectangle__0"));
      table.push_back(Bind<&DmmColumn::firstCellLabel_>("___TextBlock__1"));
      table.push_back(Bind<&DmmColumn::firstCellValue_>("TextBlock_3"));
      table.push_back(Bind<&DmmColumn::firstCellUnit_>("___TextBlock__2"));
    }
    table.push_back({name("btngrd" + a + "_5"), kButtons[2 * r]});
    table.push_back({name("grd" + b + "_1"), kCells[2 * r + 1]});
    table.push_back({name("btngrd" + b + "_5"), kButtons[2 * r + 1]});
  }
  table.push_back(
      {name("grdLogique_" + std::to_string(rows + 1)), &element_binding_detail::Store<&DmmColumn::grdLogique_>});
  table.push_back(Bind<&DmmColumn::grdNumeroLogique_>("grdNumeroLogique"));
  table.push_back(Bind<&DmmColumn::grdValeurLogique_>("grdValeurLogique"));
  table.push_back(Bind<&DmmColumn::btngrdLogique_3_>("btngrdLogique_3"));
  return table;
}

std::span<const ElementBinding> DmmColumn::Bindings() const {
  static const std::vector<ElementBinding> twenty = MakeBindings(20, std::make_index_sequence<kDmmColumnMaxPlaces>{});
  static const std::vector<ElementBinding> ten = MakeBindings(10, std::make_index_sequence<kDmmColumnMaxPlaces>{});
  return kind_.places == kDmmColumnMaxPlaces ? twenty : ten;
}

void DmmColumn::AttachHandlers() {
  AttachLoaded(grdBargraph_.get(), &DmmColumn::OnGridLoaded);
  for (int i = 0; i < kind_.places; i++) AttachClick(buttons_[i].get(), &DmmColumn::OnChannelClick);
  AttachClick(btngrdLeft_.get(), &DmmColumn::OnPreviousGroupClick);
  AttachClick(btngrdRight_.get(), &DmmColumn::OnNextGroupClick);
  AttachClick(btngrdLogique_3_.get(), &DmmColumn::OnLogicClick);
}

void DmmColumn::StoreGroup(const ChannelGroup& group) {
  DmmColumnState& s = *kind_.state;
  for (int i = 0; i < kDmmColumnMaxPlaces; i++) s.Slots[i] = i < kind_.places ? group.Slots[i] : -1;
  s.SlotGroupId = int32_t(group.GroupIndex);
}

HRESULT DmmColumn::SetUp(HRESULT bound) {
  ChannelGroup group{};
  GetCurrentGroup(&group);
  StoreGroup(group);  // the lock does not exist yet; nothing else runs
  kind_.state->SlotLock = std::make_unique<plat::Mutex>();
  *kind_.instance = this;
  GetCurrentGroup(&group);
  ShowGroupName(group.GroupIndex);
  ApplyCellColours();
  UpdateValues(kind_);
  return bound;
}

void DmmColumn::ShowGroupName(uint32_t group_id) {
  char name[kGroupNameSize];
  GetGroupName(group_id, name);
  if (std::strlen(name) > kTitleChars) name[kTitleChars] = '\0';
  plat::xaml::Ref<plat::xaml::TextBlock> title;
  GetChildTextBlock(grdPageNavigation_0_.get(), kTitleChild, &title);
  SetText(title.get(), name);
}

void DmmColumn::ApplyCellColours() {
  int32_t slots[kDmmColumnMaxPlaces];
  if (!CopySlots(*kind_.state, kTickWaitMs, slots, nullptr)) return;
  SetPanelBackground(grdBargraph_.get(), BackgroundBrush.get(), 0);
  for (int i = 0; i < kind_.places; i++) ColourCell(cells_[i].get(), slots[i]);
}

void DmmColumn::UpdateValues(const DmmColumnKind& kind) {
  auto* column = dynamic_cast<DmmColumn*>(kind.instance->get());
  if (column && &column->kind_ == &kind) column->Refresh();
}

void DmmColumn::Refresh() {
  if (!grdBargraph_) return;
  if (NetworkModeHidesValues()) {
    StopWindowTimer(kind_.timer);
    return;
  }
  const ChannelSelection selection = Setup.ValidChannels;
  int32_t slots[kDmmColumnMaxPlaces];
  int32_t group_id = 0;
  if (!CopySlots(*kind_.state, kTickWaitMs, slots, &group_id)) return;
  for (int i = 0; i < kind_.places; i++) {
    plat::xaml::Grid* cell = cells_[i].get();
    const int32_t ch = slots[i];
    if (IsBlankedFunctionPlace(Setup.ValidChannels, group_id, i, first_function_place())) {
      for (int child : {kCellLabel, kCellValue, kCellUnit}) SetChildText(cell, child, "");
      continue;
    }
    ColourCell(cell, ch);
    if (ch < 0 || ch >= kMeterChannelCount) {
      SetChildText(cell, kCellLabel, " ");
      SetChildText(cell, kCellValue, "");
      SetChildText(cell, kCellUnit, "");
      continue;
    }
    char label[kValueTextSize], value[kValueTextSize], unit[kValueTextSize];
    std::snprintf(label, sizeof label, "%s ", ChannelLabels[ch]);
    FormatMeterValueTexts(uint8_t(ch), IsMeterChannelAcquired(selection, ch), value, unit);
    SetChildText(cell, kCellLabel, label);
    SetChildText(cell, kCellValue, value);
    SetChildText(cell, kCellUnit, unit);
  }
  // The logic strip.
  if (Shared(Setup.ValidChannels.LogicChannelsOn) == 1) {
    const uint16_t logic = std::atomic_ref<uint16_t>(LogicInputWord).load(std::memory_order_relaxed);
    SetPanelOpacity(grdValeurLogique_.get(), 1.0f);
    SetPanelOpacity(grdNumeroLogique_.get(), 1.0f);
    EnableButton(btngrdLogique_3_.get(), 1);
    for (int k = 0; k < kLogicLampCount; k++)
      SetChildOpacity(grdValeurLogique_.get(), k, (logic >> k) & 1 ? 1.0f : kMeterLogicOff);
  } else {
    SetPanelOpacity(grdValeurLogique_.get(), 0.0f);
    SetPanelOpacity(grdNumeroLogique_.get(), 0.0f);
    EnableButton(btngrdLogique_3_.get(), 0);
  }
}

HRESULT DmmColumn::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (kind_.restart_timer) StopWindowTimer(kind_.timer);
  StartWindowTimer(kind_.timer, kDmmColumnPeriodMs, kind_.update_values);
  return Handled(sender, args);
}

HRESULT DmmColumn::OnChannelClick(Object* sender, RoutedEventArgs* args) {
  const HRESULT result = Handled(sender, args);
  auto* button = dynamic_cast<plat::xaml::UIElement*>(sender);
  if (!button) return result;
  // The place from the tree: the button's index in its row grid (2 left,
  // 4 right) and the row grid's index in grdBargraph.
  const int b = GetButtonIndexInParent(button);
  const int r = GetIndexInParent(button->Parent());
  const int place = (b / 2 - 1) + 2 * (r - kind_.row_offset);
  if (b < 0 || r < 0 || place < 0 || place >= kind_.places) return result;
  // The channel the cell shows, not the current group read again: another
  // view may have stepped it, or this column's last step failed its lock.
  int32_t slots[kDmmColumnMaxPlaces];
  if (!CopySlots(*kind_.state, kHandlerWaitMs, slots, nullptr)) return kHrInvalidArg;
  const int32_t ch = slots[place];
  const bool opens = (ch >= 0 && ch < kInputChannelCount) || (ch >= kInputChannelCount && ch < kMeterChannelCount &&
                                                              Shared(Setup.ValidChannels.FunctionChannelsOn) == 1);
  if (!opens) return result;
  CurrentChannel = uint8_t(ch);
  ShowPage(kPageVoieAnalogique);  // this column is gone now
  return result;
}

HRESULT DmmColumn::StepGroup(Object* sender, RoutedEventArgs* args, int (*step)(ChannelGroup*)) {
  ChannelGroup group{};
  step(&group);
  plat::Mutex* m = kind_.state->SlotLock.get();
  if (!m || !m->Lock(kHandlerWaitMs)) return kHrInvalidArg;
  StoreGroup(group);
  if (!m->Unlock()) return kHrInvalidArg;
  ShowGroupName(group.GroupIndex);
  ApplyCellColours();
  return Handled(sender, args);
}

HRESULT DmmColumn::OnPreviousGroupClick(Object* sender, RoutedEventArgs* args) {
  return StepGroup(sender, args, &PrevChannelGroup);
}

HRESULT DmmColumn::OnNextGroupClick(Object* sender, RoutedEventArgs* args) {
  return StepGroup(sender, args, &NextChannelGroup);
}

HRESULT DmmColumn::OnLogicClick(Object* sender, RoutedEventArgs* args) {
  const HRESULT result = Handled(sender, args);
  ShowPage(kPageVoieLogique);
  return result;
}
