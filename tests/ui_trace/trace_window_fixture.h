// The popups of the trace pages reached as the user reaches them: from the
// command bar of the XY page or the toolbar of the time-domain page, or from
// the acquisition page's chart keys; the popup on top driven through the
// host, its texts read back as the program's narrow (Windows-1252) texts,
// what it handed to the background thread named and taken off the queue.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "chart/memory_plot.h"
#include "core/setup_block.h"
#include "platform/os/codepage.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/panel.h"
#include "platform/xaml/toggle_button.h"
#include "support/shell_test_support.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui_trace/xy_page_fixture.h"

namespace qar_test {

class TraceWindowTest : public XyPageTest {
 protected:
  static uint8_t& SB(size_t offset) { return reinterpret_cast<uint8_t*>(&::Setup)[offset]; }

  // The XY page shown and command `key` of its bar tapped.
  plat::xaml::UserControl* FromXyCommand(int key) {
    if (!VisualHost) StartShell();
    xy_ = ShowXy();
    if (!xy_) return nullptr;
    EXPECT_TRUE(Tap(Child(xy_, "grdBoutonsXY", key)));
    return Opened();
  }
  // The time-domain page shown and key `key` of its toolbar tapped (shown
  // alone in its bar, as the situation of a test may hide it).
  plat::xaml::UserControl* FromFtToolbar(int key) {
    if (!VisualHost) StartShell();
    ft_ = Show();
    if (!ft_) return nullptr;
    auto* bar = TracePageTest::El<plat::xaml::Grid>(ft_, "grdBoutonsFt");
    ShowElementPtr(bar, 1);
    for (int c = 0; c < int(bar->Children().Count()); c++) ShowChild(bar, c, c == key ? 1 : 0);
    Pump();
    EXPECT_TRUE(Tap(bar->Children().At(size_t(key))));
    return Opened();
  }
  // The acquisition page of a chart recording shown and its plot set-up key tapped.
  plat::xaml::UserControl* FromAcquisitionPage() {
    if (!VisualHost) StartShell();
    SB(0x45) = 0;  // no memory blocks
    SB(0x46) = 0;  // no recording to a file
    EXPECT_EQ(ShowPage(kPageTrigger), kHrOk);
    Pump();
    RunPosted();
    EXPECT_TRUE(Tap(Find<plat::xaml::Control>(ShownPage(), "btngrdPapier_5").get()));
    return Opened();
  }

  plat::xaml::UserControl* Top() const { return PopupControls[PopupDepth].get(); }
  uint32_t TopId() const { return Top() ? PopupWindowIdAt(PopupDepth) : 0; }
  template <class T = plat::xaml::FrameworkElement>
  plat::xaml::Ref<T> In(const char* name) {
    return Find<T>(Top(), name);
  }
  plat::xaml::UIElement* ChildIn(const char* panel, int i) {
    auto grid = In<plat::xaml::Grid>(panel);
    return grid ? grid->Children().At(size_t(i)) : nullptr;
  }
  static std::string Narrow(const plat::xaml::UIElement* e) { return plat::Utf16ToCp1252(UiDriver::Text(e)); }
  std::string TextIn(const char* name) { return Narrow(In<plat::xaml::UIElement>(name).get()); }
  std::string ChildTextIn(const char* panel, int i) { return Narrow(ChildIn(panel, i)); }
  bool ShownIn(const char* name) { return UiDriver::Visible(In<plat::xaml::UIElement>(name).get()); }
  bool ChildShown(const char* panel, int i) { return UiDriver::Visible(ChildIn(panel, i)); }
  bool CheckedIn(const char* name) {
    auto b = In<plat::xaml::ToggleButton>(name);
    return b && b->GetIsChecked();
  }

  // Taps an element of the popup on top; what it handed to the background
  // thread is named and taken off the queue.
  std::vector<std::string> TapIn(const char* name) {
    EXPECT_TRUE(Tap(In<plat::xaml::UIElement>(name).get())) << name;
    Advance(5);
    return RunPosted();
  }
  static std::vector<std::string> RunPosted() {
    std::vector<std::string> names;
    for (uint8_t i = 0; i < PendingBackgroundCalls(); i++) {
      const BackgroundCall call = PendingBackgroundCallAt(i);
      names.push_back(call == CommitConfig ? "CommitConfig" : call == StartMemoryPlot ? "StartMemoryPlot" : "other");
    }
    ResetCallQueueState();
    return names;
  }
  static std::vector<std::string> Commit() { return {"CommitConfig"}; }
  // Closes the popup on top with its result signal (a keyboard or keypad
  // whose exchange the test filled).
  void CloseTopWithResult() {
    Advance(100);
    CloseWindow(1);
    Advance(100);
  }

  // The screen drawn to <build>/<name>.png; the popup is the real one.
  void SavePicture(const std::string& name) {
    Pump();
    EXPECT_EQ(Top()->FindName<plat::xaml::FrameworkElement>("txtClassName"), nullptr);
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/" + name + ".png"));
  }

  Page_XY* xy_ = nullptr;
  Page_Ft* ft_ = nullptr;

 private:
  plat::xaml::UserControl* Opened() {
    Advance(100);  // the opening fade
    RunPosted();
    return Top();
  }
};

}  // namespace qar_test
