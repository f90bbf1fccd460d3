// The start and stop condition popups as the user reaches them: the
// acquisition page shown, its start or stop key tapped, the popup on top.
// Setup bytes are read by offset.
#pragma once
#include <string>

#include "core/setup_block.h"
#include "page_trigger_fixture.h"
#include "platform/xaml/border.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/toggle_button.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/shell/user_control_classes.h"

namespace qar_test {

class ConditionPopupTest : public PageTriggerTest {
 protected:
  void SetUp() override {
    PageTriggerTest::SetUp();
    ResetConditionEditingState();
    ResetChannelPickState();
  }
  // Taps the page's start or stop key; the popup becomes the test's window.
  // The page is shown first; then what the page would have mended can be
  // poked before the key is tapped.
  void OpenStart(void (*after_show)() = nullptr) { OpenFrom("btngrdStart_15", kWndStart, after_show); }
  // The stop group is there while the start is not automatic.
  void OpenStop() {
    if (SetupByte(kStart + kMode) == 3) SetSetupByte(kStart + kMode, 0);
    OpenFrom("btngrdArret_15", kWndStop, nullptr);
  }
  void OpenFrom(const char* key, uint32_t id, void (*after_show)()) {
    Show();
    if (after_show) after_show();
    ASSERT_TRUE(Tap(Find<plat::xaml::Control>(page_, key).get())) << key;
    Advance(5);
    RunPosted();
    ASSERT_EQ(PopupWindowIdAt(PopupDepth), id);
    window_ = PopupControls[PopupDepth].get();
  }
  // The start (or stop) popup on a channel combination (kind 1 of source 0),
  // then the key of a row of its table (by the start and the stop popup's
  // names), which opens the popup `window` on top.
  void OpenFromRow(bool stop, uint8_t combination, const char* start_key, const char* stop_key, uint32_t window) {
    const size_t c = stop ? kStop : kStart;
    SetSetupByte(c + kMode, 1);
    SetSetupByte(c + kTrigger + kSource, 0);
    SetSetupByte(c + kTrigger + kKind, 1);
    SetSetupByte(c + kTrigger + kCombination, combination);
    if (stop)
      OpenStop();
    else
      OpenStart();
    TapIn(stop ? stop_key : start_key);
    ASSERT_EQ(PopupWindowIdAt(PopupDepth), window);
    BackOnTop();
  }
  // Closes the popups from the top, each hand-over taken.
  void CloseAll() {
    while (!PopupStackIds().empty()) {
      CloseWindow(1);
      Advance(20);
      RunPosted();
    }
  }
  // The popup on top again after a popup it opened has closed.
  void BackOnTop() {
    Advance(20);
    window_ = PopupControls[PopupDepth].get();
  }
  plat::xaml::Grid* Panel(const char* name) { return Find<plat::xaml::Grid>(window_, name).get(); }
  plat::xaml::UIElement* At(const char* panel, int i) { return Panel(panel)->Children().At(size_t(i)); }
  std::string TextAt(const char* panel, int i) { return plat::Utf16ToCp1252(WideText(At(panel, i))); }
  bool CheckedAt(const char* panel, int i) {
    auto* b = dynamic_cast<plat::xaml::ToggleButton*>(At(panel, i));
    return b && b->GetIsChecked();
  }
  bool Visible(const char* name) {
    return In<plat::xaml::UIElement>(name)->GetVisibility() == plat::xaml::Visibility::Visible;
  }
  bool VisibleAt(const char* panel, int i) { return At(panel, i)->GetVisibility() == plat::xaml::Visibility::Visible; }
  // Taps the child of a panel (a button found by its place).
  std::vector<std::string> TapAt(const char* panel, int i) {
    EXPECT_TRUE(Tap(At(panel, i))) << panel << " " << i;
    Advance(5);
    return RunPosted();
  }
  static size_t Start(size_t offset) { return kStart + offset; }
  static size_t Stop(size_t offset) { return kStop + offset; }
  static size_t StartTrigger(size_t offset) { return kStart + kTrigger + offset; }
};

}  // namespace qar_test
