// The meter columns beside the setup pages: BargraphDMM (20-input model, 24
// places, layout 102) and BargraphDMM10Channels (10-input model, 14 places,
// layout 103). One design told once here, over the table of what differs
// (DmmColumnKind); each class keeps its own state, reached by its timer
// procedure without an instance.
//
// A column shows the current display group: place i of Slots in cell i, its
// label, value and unit; a strip of twelve logic lamps; two arrows that step
// the one current group of the instrument. Everything runs on the user-
// interface thread; SlotLock guards Slots and SlotGroupId (10 ms waits in the
// refresh and the colouring, 20 ms in the click handlers). Each load makes a
// new lock.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/channel_groups.h"
#include "platform/os/sync.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/text_block.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/window_timers.h"

constexpr int kDmmColumnMaxPlaces = 24;
constexpr uint32_t kDmmColumnPeriodMs = 500;

// The class-wide state of one column class.
struct DmmColumnState {
  std::unique_ptr<plat::Mutex> SlotLock;
  int32_t Slots[kDmmColumnMaxPlaces];  // channel of each place, -1 empty
  int32_t SlotGroupId;                 // 0, 1 custom, 2 special inputs, 3.. modules
};

// What the two columns differ in.
struct DmmColumnKind {
  int places;          // cells, the last four the function channels
  int row_offset;      // children of grdBargraph before the first cell row
  uint32_t timer;      // window timer of the refresh
  bool restart_timer;  // the grid's Loaded handler kills the timer before setting it
  UserControlRef* instance;
  DmmColumnState* state;
  WindowTimerCallback update_values;
};

class DmmColumn : public CustomUserControl {
 public:
  // The refresh of the column the kind's instance holds (the timer procedure).
  static void UpdateValues(const DmmColumnKind& kind);

 protected:
  explicit DmmColumn(const DmmColumnKind& kind) : kind_(kind) {}

  std::span<const ElementBinding> Bindings() const override;
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;

 private:
  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using ButtonRef = plat::xaml::Ref<plat::xaml::Button>;

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnChannelClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPreviousGroupClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnNextGroupClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnLogicClick(Object* sender, RoutedEventArgs* args);
  HRESULT StepGroup(Object* sender, RoutedEventArgs* args, int (*step)(ChannelGroup*));

  void ApplyCellColours();
  void Refresh();
  void ShowGroupName(uint32_t group_id);
  void StoreGroup(const ChannelGroup& group);
  int first_function_place() const { return kind_.places - 4; }

  template <size_t... I>
  static std::vector<ElementBinding> MakeBindings(int inputs, std::index_sequence<I...>);

  const DmmColumnKind& kind_;
  GridRef grdBargraph_, grdPageNavigation_0_, grdLogique_, grdNumeroLogique_, grdValeurLogique_;
  ButtonRef btngrdLeft_, btngrdRight_, btngrdLogique_3_;
  plat::xaml::Ref<plat::xaml::TextBlock> LabelTitle_0_;
  GridRef rows_[kDmmColumnMaxPlaces / 2], cells_[kDmmColumnMaxPlaces];
  ButtonRef buttons_[kDmmColumnMaxPlaces];
  // The named children of the first cell (the others are reached by index).
  plat::xaml::Ref<plat::xaml::Rectangle> firstCellRectangle_;
  plat::xaml::Ref<plat::xaml::TextBlock> firstCellLabel_, firstCellValue_, firstCellUnit_;
};

// The two classes' state and timer procedures (tests).
const DmmColumnState& BargraphDmmState();
const DmmColumnState& BargraphDmm10State();
void BargraphDmmUpdateValues();
void BargraphDmm10UpdateValues();
// No lock, every place empty, group 0, no instance (tests).
void ResetDmmColumnState(DmmColumnState& state, UserControlRef& instance);
void ResetBargraphDmmState();
void ResetBargraphDmm10State();
