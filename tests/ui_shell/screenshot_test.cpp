// What the user sees: the cover page and the menu drawn headless (saved as
// PNG files in the build folder), the cover page in a real window under a
// display (its screenshot is saved too), and the program's own window.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>

#include "platform/screen/screen.h"
#include "shell_fixture.h"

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
  EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_home_page.png"));
  ASSERT_EQ(OpenWindow(kWndAlarme), kHrOk);
  Advance(5);
  const uint32_t* popup = VisualHost->Frame();
  // The page under the popup is dimmed, the popup itself is not.
  EXPECT_LT((Rgb(popup, 40, 300) >> 8) & 0xFF, 0x20u);
  EXPECT_GT(BrightPixels(popup, 212, 180, 812, 236), 100);  // its title: the class name
  EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_popup.png"));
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

TEST(ProgramWindow, TheProgramOpensItsWindowUnderADisplay) {
  if (!plat::screen::DisplayAvailable()) GTEST_SKIP() << "no display";
  if (std::system("command -v xwininfo > /dev/null 2>&1 && command -v xprop > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "no xwininfo or xprop";
  char tmpl[] = "/tmp/qar-window-XXXXXX";
  const std::string dir = ::mkdtemp(tmpl);
  const std::string log = dir + "/stderr.txt";
  const std::string offset = std::to_string(30000 + getpid() % 20000);
  const pid_t pid = fork();
  if (pid == 0) {
    FILE* f = std::freopen(log.c_str(), "w", stderr);
    (void)f;
    const std::string root = dir + "/data";
    execl(QAR_BINARY_DIR "/qar810", "qar810", "--root", root.c_str(), "--port-offset", offset.c_str(), nullptr);
    _exit(127);
  }
  // Running once it reports its data root (its signal handler is in place by then).
  bool started = false;
  for (int i = 0; i < 3000 && !started; i++) {
    started = ReadAll(log).find("data root") != std::string::npos;
    if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(started) << ReadAll(log);
  bool found = false;
  for (int i = 0; i < 300 && started && !found; i++) {
    found = ProcessHasWindow(pid);
    if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(found) << "no window titled QAR810 of process " << pid;
  kill(pid, SIGTERM);
  int status = 0;
  for (int i = 0; i < 1000 && waitpid(pid, &status, WNOHANG) != pid; i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (waitpid(pid, &status, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  EXPECT_TRUE(WIFEXITED(status)) << ReadAll(log);
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadAll(log);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
