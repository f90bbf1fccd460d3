// The user interface as the program starts it (CreateApp, StartAppHost) on a
// headless host, in virtual time, on a fresh data root; helpers to look at
// the page grid, tap elements through hit testing and let time pass.
#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <vector>

#include "core/lang_text.h"
#include "core/service_files.h"
#include "platform/os/codepage.h"
#include "platform/os/window.h"
#include "platform/xaml/application.h"
#include "platform/xaml/content_control.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/panel.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/slider.h"
#include "platform/xaml/visual_host.h"
#include "support/engine_harness.h"
#include "support/shell_test_support.h"
#include "support/temp_root.h"
#include "support/ui_driver.h"
#include "ui/shell/app.h"
#include "ui/shell/app_shell.h"

namespace qar_test {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PowerOnInstrument();
    ResetEngineState();
    AppConfig.SerialNumber = 4321;
    MessageAnswers = 0;
  }
  void TearDown() override {
    ResetEngineState();
    std::error_code ec;
    if (!resource_copy_.empty()) std::filesystem::remove_all(resource_copy_, ec);
  }

  // The program's start-up of the user interface.
  void StartShell() {
    ASSERT_EQ(CreateApp(nullptr), kHrOk) << plat::xaml::Application::Instance().LastError();
    ASSERT_EQ(StartAppHost(), kHrOk);
    Pump();
  }

  // The screen in a language: a page and its status bar take their texts as
  // they load, so on a change of language the page shown is shown again (a
  // popup open leaves with it: open the one to look at afterwards). The page
  // is left as it is in the language it was drawn in.
  static void ShowInLanguage(uint8_t language) {
    const bool changed = language != CurrentLanguage();
    SetCurrentLanguage(language);
    const uint32_t page = CurrentPageId;
    if (!changed || page == 0 || !PageGrid()) return;
    ASSERT_EQ(ShowPage(page), kHrOk);
    Pump();
  }

  static plat::xaml::Grid* PageGrid() {
    plat::xaml::Grid* grid = nullptr;
    return HrFailed(FindPageGrid(&grid)) ? nullptr : grid;
  }
  // What the page grid holds: the class of each user control, "Rectangle"
  // for a dimming rectangle, "other" for the rest (the cover's own content).
  static std::vector<std::string> GridContent() {
    std::vector<std::string> out;
    plat::xaml::Grid* grid = PageGrid();
    if (!grid) return out;
    for (size_t i = 0; i < grid->Children().Count(); i++) {
      plat::xaml::UIElement* e = grid->Children().At(i);
      if (auto* uc = dynamic_cast<plat::xaml::UserControl*>(e))
        out.push_back(uc->ClassName());
      else if (dynamic_cast<plat::xaml::Rectangle*>(e) &&
               dynamic_cast<plat::xaml::Rectangle*>(e)->GetWidth() == 1024.0f)
        out.push_back("Rectangle");
      else
        out.push_back("other");
    }
    return out;
  }
  // The user control shown in the page grid (its first child), or null.
  static plat::xaml::UserControl* ShownPage() {
    plat::xaml::Grid* grid = PageGrid();
    return grid ? dynamic_cast<plat::xaml::UserControl*>(grid->Children().At(0)) : nullptr;
  }
  template <class T>
  static plat::xaml::Ref<T> Find(const plat::xaml::UserControl* scope, const char* name) {
    plat::xaml::Ref<T> e = scope ? scope->FindName<T>(name) : nullptr;
    EXPECT_TRUE(e) << "no element " << name;
    return e;
  }

  // The caption of a key: its text, or the text block at child 1 of its
  // content panel; as the program's texts (Windows-1252).
  static std::string KeyCaption(const plat::xaml::UIElement* key) {
    auto* button = dynamic_cast<const plat::xaml::ContentControl*>(key);
    if (auto* panel = button ? dynamic_cast<const plat::xaml::Panel*>(button->GetContentElement()) : nullptr)
      return plat::Utf16ToCp1252(UiDriver::Text(panel->Children().At(1)));
    return plat::Utf16ToCp1252(UiDriver::Text(key));
  }
  // The texts of the error and information windows (Windows-1252).
  static std::string ErrorWindowText() { return plat::Utf16ToCp1252(ErrorText); }
  static std::string InfoWindowText() { return plat::Utf16ToCp1252(InfoText); }

  // Handles what is posted now, and the layout it causes.
  static void Pump() {
    for (int i = 0; i < 50 && plat::PumpMessages() > 0; i++) {}
    if (VisualHost) VisualHost->UpdateLayoutNow();
  }
  static void Advance(uint32_t ms) {
    plat::RunLoopFor(ms);
    Pump();
  }
  // The closings of the message window on top, counted from 0 in
  // MessageAnswers; each takes the window off the stack as its opener does.
  static inline int MessageAnswers = 0;
  static bool CountTopMessageAnswers() {
    MessageAnswers = 0;
    return AttachTopMessageWindowClosed([](void* sender, void*, const WindowEventData* data) -> int32_t {
      if (!data || !data->closed) return kHrFail;
      MessageAnswers++;
      DetachMessageWindowClosed(sender, nullptr);
      RemoveTopMessageWindow();
      return kHrOk;
    });
  }
  // Drags a slider's thumb past one end of its track (right: the right
  // end), in eight moves.
  static void DragSliderToEnd(const plat::xaml::Slider* slider, bool right) {
    ASSERT_NE(slider, nullptr);
    VisualHost->UpdateLayoutNow();
    const plat::xaml::Rect b = slider->BoundsInRoot();
    const plat::xaml::Rect thumb = slider->ThumbRect();
    const int y = int(b.y + b.height / 2);
    const int x0 = int(b.x + thumb.x + thumb.width / 2);
    const int x1 = right ? int(b.x + b.width + 40) : int(b.x - 40);
    EXPECT_TRUE(plat::PostMessage(MainWindow, plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, plat::MakeMouseLParam(x0, y)));
    for (int i = 1; i <= 8; i++)
      EXPECT_TRUE(plat::PostMessage(MainWindow, plat::WM_MOUSEMOVE, plat::MK_LBUTTON,
                                    plat::MakeMouseLParam(x0 + (x1 - x0) * i / 8, y)));
    EXPECT_TRUE(plat::PostMessage(MainWindow, plat::WM_LBUTTONUP, 0, plat::MakeMouseLParam(x1, y)));
    Pump();
  }
  // Taps an element at its centre through the host's hit testing; false when
  // another element covers it there.
  static bool Tap(const plat::xaml::UIElement* e) {
    if (!e || !VisualHost || !MainWindow) return false;
    VisualHost->UpdateLayoutNow();
    const plat::xaml::Rect b = e->BoundsInRoot();
    const int x = int(b.x + b.width / 2), y = int(b.y + b.height / 2);
    bool covered = true;
    for (const plat::xaml::UIElement* t = VisualHost->HitTest({float(x), float(y)}); t; t = t->Parent())
      if (t == e) covered = false;
    if (covered) {
      const plat::xaml::UIElement* top = VisualHost->HitTest({float(x), float(y)});
      auto* fe = dynamic_cast<const plat::xaml::FrameworkElement*>(top);
      std::cerr << "(" << x << "," << y << ") is covered by "
                << (top ? (fe && !fe->GetName().empty() ? fe->GetName() : "an unnamed element") : "nothing") << "\n";
      return false;
    }
    EXPECT_TRUE(plat::PostMessage(MainWindow, plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, plat::MakeMouseLParam(x, y)));
    EXPECT_TRUE(plat::PostMessage(MainWindow, plat::WM_LBUTTONUP, 0, plat::MakeMouseLParam(x, y)));
    Pump();
    return true;
  }

  // A copy of the resources with one layout changed (edit gets its text),
  // made the application's resource module.
  void UseResourcesWithEditedLayout(const std::string& layout_file, const std::function<void(std::string*)>& edit) {
    char tmpl[] = "/tmp/qar-resources-XXXXXX";
    resource_copy_ = ::mkdtemp(tmpl);
    std::filesystem::copy(QAR_RESOURCE_DIR, resource_copy_, std::filesystem::copy_options::recursive);
    const std::string path = resource_copy_ + "/layouts/" + layout_file;
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(text.empty()) << path;
    edit(&text);
    std::ofstream(path, std::ios::trunc) << text;
    ASSERT_EQ(XamlApplication->AddResourceModule(resource_copy_), kHrOk);
  }

  TempRoot root_;
  VirtualClock clock_;
  std::string resource_copy_;
};

}  // namespace qar_test
