// Popup windows as their openers use them: the shell started on the home
// page, the exchange preset by the test, the window opened with OpenWindow
// and a one-shot result delegate attached to it (it counts the result
// signals); plus the layout conformance checks (an element of a kind at a
// child index of its panel) and the drawing of the window to a PNG of the
// build folder.
#pragma once
#include <gtest/gtest.h>
#include <string>

#include "platform/xaml/events.h"
#include "platform/xaml/panel.h"
#include "support/shell_fixture.h"
#include "support/ui_driver.h"
#include "ui/shell/popup_stack.h"

namespace qar_test {

class WindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartShell();
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  }
  void TearDown() override {
    window_ = nullptr;
    result_.reset();
    ShellTest::TearDown();
  }

  // Opens the window as an opener does; null (and a failure) when it did not open.
  plat::xaml::UserControl* Open(uint32_t window_id) {
    results_ = 0;
    window_ = OpenWindowForResult(window_id);
    EXPECT_NE(window_, nullptr) << "window " << window_id << " did not open";
    if (!window_) return nullptr;
    result_ = plat::xaml::MakeDelegate<plat::xaml::BoolChangedEventArgs>(
        [this](plat::xaml::Object* sender, plat::xaml::BoolChangedEventArgs* args) {
          if (!args->new_value) return kHrFail;
          static_cast<plat::xaml::UserControl*>(sender)->IsEnabledChanged.Remove(result_.get());
          results_++;
          return kHrOk;
        });
    window_->IsEnabledChanged.Add(result_.get());
    Advance(5);
    return window_;
  }
  // The window of the test is still on the popup stack.
  bool StillOpen() const {
    for (const auto& p : PopupControls)
      if (p.get() == window_ && window_) return true;
    return false;
  }

  template <class T>
  plat::xaml::Ref<T> Element(const char* name) {
    return Find<T>(window_, name);
  }
  bool TapName(const char* name) { return Tap(Element<plat::xaml::UIElement>(name).get()); }

  // Child index of panel (found by name in the window) is a T, and carries
  // the name when one is given.
  template <class T>
  void ExpectChild(const char* panel, int index, const char* name = nullptr) {
    auto p = Find<plat::xaml::Panel>(window_, panel);
    if (!p) return;
    plat::xaml::UIElement* child = p->Children().At(size_t(index));
    EXPECT_NE(dynamic_cast<T*>(child), nullptr) << panel << " child " << index << " is not of the expected kind";
    if (name) {
      auto* fe = dynamic_cast<plat::xaml::FrameworkElement*>(child);
      EXPECT_EQ(fe ? fe->GetName() : std::string(), name) << panel << " child " << index;
    }
  }

  // Draws the screen to <build>/<name>.png; the window is the real one, not
  // the placeholder that shows its class name.
  void SavePicture(const std::string& name) {
    Pump();
    EXPECT_EQ(window_->FindName<plat::xaml::FrameworkElement>("txtClassName"), nullptr);
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/" + name + ".png"));
  }

  plat::xaml::UserControl* window_ = nullptr;
  plat::xaml::Ref<plat::xaml::Delegate<plat::xaml::BoolChangedEventArgs>> result_;
  int results_ = 0;
};

}  // namespace qar_test
