// What the user sees: the cover page and the menu drawn headless (saved as
// PNG files in the build folder), the cover page in a real window under a
// display (its screenshot is saved too), and the program's own window.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>

#include "core/battery.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "platform/screen/screen.h"
#include "platform/xaml/content_control.h"
#include "platform/xaml/panel.h"
#include "support/free_ports.h"
#include "support/peer_process.h"
#include "support/shell_fixture.h"
#include "support/text_contrast.h"
#include "support/ui_driver.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/shared_xaml_objects.h"

namespace {

using qar_test::ShellTest;

constexpr int kW = plat::screen::kWidth;

uint32_t Rgb(const uint32_t* frame, int x, int y) { return frame[size_t(y) * kW + x] & 0xFFFFFF; }

// Bright pixels (text) in a box of the frame.
int BrightPixels(const uint32_t* frame, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) {
      const uint32_t c = Rgb(frame, x, y);
      n += ((c >> 16) & 0xFF) > 0xC0 && ((c >> 8) & 0xFF) > 0xC0 && (c & 0xFF) > 0xC0;
    }
  return n;
}

// The menu as drawn: each key shows its caption (text in its lower part and
// its icon above), the status bar its clock and no menu key (the page is the
// menu); no element shows a class name.
void ExpectTheMenuDrawn(const char* language) {
  SCOPED_TRACE(language);
  VisualHost->UpdateLayoutNow();
  const uint32_t* frame = VisualHost->Frame();
  plat::xaml::Grid* grid = nullptr;
  ASSERT_FALSE(HrFailed(FindPageGrid(&grid)));
  auto* home = dynamic_cast<plat::xaml::UserControl*>(grid->Children().At(0));
  ASSERT_NE(home, nullptr);
  for (const char* key :
       {"btngrdPage_0", "btngrdPage_1", "btngrdPage_2", "btngrdPage_3", "btngrdPage_4", "btngrdPage_5", "btngrdVisu_0",
        "btngrdVisu_1", "btngrdVisu_2", "btngrdRecord_0", "btngrdRecord_1"}) {
    auto b = home->FindName<plat::xaml::FrameworkElement>(key);
    ASSERT_TRUE(b) << key;
    if (!b->IsVisibleInTree()) continue;  // the functions key without function channels
    const plat::xaml::Rect r = b->BoundsInRoot();
    const int x0 = int(r.x), x1 = int(r.x + r.width), ym = int(r.y + r.height * 0.62), y1 = int(r.y + r.height);
    EXPECT_GT(BrightPixels(frame, x0, ym, x1, y1), 15) << key << ": no caption";
    auto* content =
        dynamic_cast<plat::xaml::Panel*>(dynamic_cast<plat::xaml::ContentControl*>(b.get())->GetContentElement());
    ASSERT_NE(content, nullptr) << key;
    const std::string caption = qar_test::UiDriver::TextUtf8(content->Children().At(1));
    EXPECT_FALSE(caption.empty()) << key;
    EXPECT_EQ(caption.find("Page_"), std::string::npos) << key;
    EXPECT_EQ(caption.find('?'), std::string::npos) << key;  // every placeholder replaced
  }
  EXPECT_GT(BrightPixels(frame, 724, 14, 820, 44), 60);  // the clock
  EXPECT_EQ(BrightPixels(frame, 950, 10, 1018, 50), 0);  // no "Menu principal"
  EXPECT_FALSE(StatusControl->FindName<plat::xaml::FrameworkElement>("txtClassName"));
}

TEST_F(ShellTest, TheCoverPageAndTheMenuAreDrawn) {
  StartShell();
  const uint32_t* cover = VisualHost->Frame();
  // The model name, large on the left; the dark panel around it.
  EXPECT_GT(BrightPixels(cover, 56, 40, 500, 190), 3000);
  EXPECT_EQ(BrightPixels(cover, 600, 40, 1000, 190), 0);
  EXPECT_LT(Rgb(cover, 900, 300) >> 16, 0x40u);
  EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_cover_page.png"));

  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Pump();
  ExpectTheMenuDrawn("French");
  EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_home_page.png"));
  SetCurrentLanguage(kLangEnglish);
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Pump();
  ExpectTheMenuDrawn("English");
  EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_home_page_en.png"));
  SetCurrentLanguage(kLangFrench);
  ASSERT_EQ(OpenWindow(kWndOption), kHrOk);  // a window that stays minimal: no page opens it
  Advance(5);
  const uint32_t* popup = VisualHost->Frame();
  // The page under the popup is dimmed, the popup itself is not.
  EXPECT_LT((Rgb(popup, 40, 300) >> 8) & 0xFF, 0x20u);
  EXPECT_GT(BrightPixels(popup, 212, 180, 812, 236), 100);  // its title: the class name
  EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_popup.png"));
}

// The menu's value column in the palette's own colours (A5 blue, A6
// magenta, A8 half grey): every acquired channel's label, value and unit
// read on the black, measured on the drawn frame; the others stay dimmed.
TEST_F(ShellTest, TheMenusValueColumnReadsInEveryChannelColour) {
  InitSetupDefaults();
  ::Setup.ValidChannels = {};
  for (uint8_t ch = 0; ch < 8; ch++) ChannelSetAdd(::Setup.ValidChannels.Set, ch);
  StartShell();
  plat::PostQuitMessage(0);
  ASSERT_EQ(RunApp(), kHrOk);  // makes and colours the shared brushes, as at start
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(language);
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
    Pump();
    VisualHost->UpdateLayoutNow();
    auto* column = ShownPage()->FindName<plat::xaml::UserControl>("usrBargraphHome").get();
    ASSERT_NE(column, nullptr);
    for (int n = 1; n <= 8; n++) {
      const std::string cell_name = "grdA" + std::to_string(n) + (n % 2 ? "_0" : "_1");
      auto cell = column->FindName<plat::xaml::Panel>(cell_name);
      ASSERT_TRUE(cell) << cell_name;
      for (int child : {1, 2, 3}) {
        const plat::xaml::UIElement* text = cell->Children().At(size_t(child));
        ASSERT_NE(text, nullptr);
        if (qar_test::UiDriver::TextUtf8(text).find_first_not_of(' ') == std::string::npos) continue;
        const qar_test::TextReading r = qar_test::ReadText(VisualHost->Frame(), text->BoundsInRoot());
        EXPECT_GE(r.contrast, 4.5) << cell_name << " child " << child << ": " << std::hex << r.text << " on "
                                   << r.ground;
      }
    }
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_home_values_" +
                                    std::string(language == kLangEnglish ? "en" : "fr") + ".png"));
  }
  SetCurrentLanguage(kLangFrench);
}

TEST_F(ShellTest, UnderADisplayTheCoverPageShowsInAWindow) {
  if (!plat::screen::DisplayAvailable()) GTEST_SKIP() << "no display (the test script runs the tests under xvfb-run)";
  plat::screen::SetDefaultMode(plat::screen::Mode::Windowed);
  StartShell();
  ASSERT_TRUE(VisualHost->Screen()->Windowed());
  VisualHost->Screen()->PollEvents();
  VisualHost->UpdateNow();
  std::vector<uint32_t> shot;
  ASSERT_TRUE(VisualHost->Screen()->CaptureWindow(&shot));
  ASSERT_EQ(shot.size(), size_t(kW) * plat::screen::kHeight);
  EXPECT_TRUE(
      plat::screen::SavePng(QAR_BINARY_DIR "/screenshot_cover_page.png", shot.data(), kW, plat::screen::kHeight, kW));
  // The window shows the frame the host drew.
  const uint32_t* frame = VisualHost->Frame();
  size_t differ = 0;
  for (size_t i = 0; i < shot.size(); i++) differ += (shot[i] & 0xFFFFFF) != (frame[i] & 0xFFFFFF);
  EXPECT_EQ(differ, 0u);
  EXPECT_GT(BrightPixels(shot.data(), 56, 40, 500, 190), 3000);
  EXPECT_EQ(BrightPixels(shot.data(), 724, 14, 820, 44), 0);  // no status bar on the cover

  // Five seconds on, the cover timer shows the main page of the display
  // mode: the window now shows it with its status bar.
  Advance(5000);
  ASSERT_EQ(CurrentPageId, kPageFt);
  VisualHost->Screen()->PollEvents();
  VisualHost->UpdateNow();
  ASSERT_TRUE(VisualHost->Screen()->CaptureWindow(&shot));
  EXPECT_TRUE(
      plat::screen::SavePng(QAR_BINARY_DIR "/screenshot_main_page.png", shot.data(), kW, plat::screen::kHeight, kW));
  EXPECT_LT(BrightPixels(shot.data(), 56, 40, 500, 190), 3000);  // the cover is gone
  EXPECT_GT(BrightPixels(shot.data(), 724, 14, 820, 44), 60);    // the status bar's clock
  EXPECT_GT(BrightPixels(shot.data(), 950, 10, 1018, 50), 30);   // its menu key
}

TEST_F(ShellTest, APageWithItsStatusBarIsDrawn) {
  ::Setup.MemoryMode = 1;
  AppConfig.BatteryCheckOn = 1;
  BatteryMillivolts = 11800;
  Prefs.RecorderState = 2;  // waiting for the trigger: START and STOP
  StartShell();
  CreateSharedXamlObjects();  // as the processing loop's start makes them
  ApplyPaletteBrushes();
  ASSERT_EQ(ShowPage(kPageConfig), kHrOk);
  Advance(500);
  const uint32_t* frame = VisualHost->Frame();
  // The keys START (green caption) and STOP (red square), the screen key.
  const auto greenish = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) {
        const uint32_t c = Rgb(frame, x, y);
        n += ((c >> 8) & 0xFF) > 0xA0 && (c >> 16) < 0x90;
      }
    return n;
  };
  const auto reddish = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) {
        const uint32_t c = Rgb(frame, x, y);
        n += (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) < 0x70;
      }
    return n;
  };
  EXPECT_GT(greenish(442, 3, 494, 54), 20);   // START
  EXPECT_GT(reddish(498, 3, 550, 54), 100);   // STOP
  EXPECT_EQ(reddish(610, 3, 662, 54), 0);     // no record key while a run waits
  EXPECT_GT(greenish(826, 20, 862, 52), 60);  // the battery gauge, green at 11,800 mV
  EXPECT_GT(BrightPixels(frame, 724, 14, 820, 44), 60);
  EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_status_bar.png"));
}

// The README's run command starts the program windowed where there is a
// display: its window, titled "QAR810", is there while it runs. Other tests
// open windows of that title on the same display, so the window must be the
// one of this process (its _NET_WM_PID).
std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

bool ProcessHasWindow(pid_t pid) {
  const std::string cmd =
      "for w in $(xwininfo -root -tree 2>/dev/null | grep '\"QAR810\"' | awk '{print $1}'); do "
      "xprop -id $w _NET_WM_PID 2>/dev/null; done | grep -q '= " +
      std::to_string(pid) + "$'";
  return std::system(cmd.c_str()) == 0;
}

// The program started on its own data root, its output in a file, with
// `display` as its DISPLAY when given.
class ProgramRun {
 public:
  explicit ProgramRun(const char* display = nullptr) {
    char tmpl[] = "/tmp/qar-window-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    log_ = dir_ + "/stderr.txt";
    const std::string offset = std::to_string(qar_test::FreePortOffset());
    const std::string root = dir_ + "/data";
    std::vector<std::string> env;
    if (display) env.push_back(std::string("DISPLAY=") + display);
    pid_ = qar_test::SpawnLogged({QAR_BINARY_DIR "/qar810", "--root", root, "--port-offset", offset}, log_, env);
    if (pid_ <= 0) {  // nothing to wait for or signal
      ADD_FAILURE() << "the program did not start";
      ended_ = true;
    }
  }
  ~ProgramRun() {
    if (!ended_) Stop();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Output() const { return ReadAll(log_); }
  pid_t pid() const { return pid_; }
  // Running once it reports its data root (its signal handler is in place by then).
  bool WaitStarted() {
    for (int i = 0; i < 3000; i++) {
      if (Output().find("data root") != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // Until `done` holds, the program ends or `seconds` pass.
  bool WaitWhileRunning(const std::function<bool()>& done, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!ended_ && std::chrono::steady_clock::now() < deadline) {
      if (done()) return true;
      if (waitpid(pid_, &status_, WNOHANG) == pid_) {
        ended_ = true;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  bool Ended() const { return ended_; }
  // SIGTERM, as the user's window manager or shell ends it; its exit status.
  int Stop() {
    if (ended_) return status_;
    kill(pid_, SIGTERM);
    bool reaped = false;
    for (int i = 0; i < 1000 && !(reaped = waitpid(pid_, &status_, WNOHANG) == pid_); i++)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!reaped) {  // 10 s without an end: killed
      kill(pid_, SIGKILL);
      waitpid(pid_, &status_, 0);
    }
    ended_ = true;
    return status_;
  }

 private:
  std::string dir_, log_;
  pid_t pid_ = -1;
  int status_ = 0;
  bool ended_ = false;
};

bool HasWindowTools() {
  return std::system("command -v xwininfo > /dev/null 2>&1 && command -v xprop > /dev/null 2>&1") == 0;
}

TEST(ProgramWindow, TheProgramOpensItsWindowUnderADisplay) {
  if (!plat::screen::DisplayAvailable()) GTEST_SKIP() << "no display";
  if (!HasWindowTools()) GTEST_SKIP() << "no xwininfo or xprop";
  // A loaded machine (the whole suite in parallel under the sanitizers) can
  // take long to map the window: wait on a generous deadline, but no longer
  // than the program lives, or once it has said it has no window. A display
  // that refused the program's connection while it still answers is tried
  // again: the program told the user, and that is the host's doing.
  std::string refused;
  for (int attempt = 0; attempt < 3; attempt++) {
    ProgramRun run;
    ASSERT_TRUE(run.WaitStarted()) << run.Output();
    bool no_window = false;
    const bool found = run.WaitWhileRunning(
        [&] {
          no_window = run.Output().find("screen: no window") != std::string::npos;
          return no_window || ProcessHasWindow(run.pid());
        },
        120);
    ASSERT_FALSE(run.Ended()) << "the program ended before its window was found: " << run.Output();
    const bool display_answers = std::system("xwininfo -root > /dev/null 2>&1") == 0;
    if (found && no_window && display_answers) {
      refused += run.Output();
      continue;
    }
    EXPECT_TRUE(found && !no_window) << "no window titled QAR810 of process " << run.pid()
                                     << "; the display answers: " << (display_answers ? "yes" : "no")
                                     << "; its output: " << run.Output();
    const int status = run.Stop();
    EXPECT_TRUE(WIFEXITED(status)) << run.Output();
    EXPECT_EQ(WEXITSTATUS(status), 0) << run.Output();
    return;
  }
  ADD_FAILURE() << "three starts found no display to open a window on: " << refused;
}

// A display that cannot be reached: the program says so and runs without a
// window (it never takes an invisible one for its window), until it is ended.
TEST(ProgramWindow, AnUnreachableDisplayLeavesTheProgramRunningWithoutAWindow) {
  int n = 500;
  while (n < 600 && (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
                     std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")))
    n++;
  const std::string display = ":" + std::to_string(n);
  ProgramRun run(display.c_str());
  ASSERT_TRUE(run.WaitStarted()) << run.Output();
  EXPECT_TRUE(run.WaitWhileRunning([&] { return run.Output().find("screen: no window") != std::string::npos; }, 60))
      << run.Output();
  EXPECT_FALSE(run.Ended()) << run.Output();
  const int status = run.Stop();
  EXPECT_TRUE(WIFEXITED(status)) << run.Output();
  EXPECT_EQ(WEXITSTATUS(status), 0) << run.Output();
}

}  // namespace
