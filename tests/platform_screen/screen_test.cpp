// The real window (under Xvfb in the test script) and the frame files.
#include "platform/screen/screen.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/window.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image_source.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/visual_host.h"

// Last: the X11 headers define names (None, True, Window) the others use.
#include <SDL.h>
#include <SDL_syswm.h>

namespace {

using namespace plat::xaml;

Ref<Grid> TestLayout() {
  Ref<Grid> root = Grid::Create();
  root->SetBackground(SolidColorBrush::Create(Color(0xFF204060)).get());
  Ref<Rectangle> r = Rectangle::Create();
  r->SetFill(SolidColorBrush::Create(Color(0xFFFF8000)).get());
  r->SetWidth(200);
  r->SetHeight(100);
  r->SetHorizontalAlignment(HorizontalAlignment::Left);
  r->SetVerticalAlignment(VerticalAlignment::Top);
  r->SetMargin(Thickness(100, 50, 0, 0));
  root->Children().Add(r.get());
  return root;
}

// A window host of the layout, shown, its first events taken.
std::unique_ptr<VisualHost> ShownWindow(UIElement* root, HostParams p) {
  p.mode = plat::screen::Mode::Windowed;
  std::unique_ptr<VisualHost> host;
  EXPECT_EQ(VisualHost::Create(root, p, &host), kOk);
  if (!host || !host->Screen()->Windowed()) return nullptr;
  host->Show();
  host->Screen()->PollEvents();
  return host;
}

// The X11 window of this process's SDL window of that title, or 0.
::Window X11WindowTitled(const std::string& title) {
  for (Uint32 id = 1; id < 1000; id++) {
    SDL_Window* w = SDL_GetWindowFromID(id);
    if (!w || title != SDL_GetWindowTitle(w)) continue;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
  }
  return 0;
}

TEST(Screen, TheWindowShowsTheRenderedLayout) {
  if (!plat::screen::DisplayAvailable()) GTEST_SKIP() << "no display (the test script runs this under xvfb-run)";
  Ref<Grid> root = TestLayout();
  HostParams p;
  p.title = "QAR810 test";
  std::unique_ptr<VisualHost> host = ShownWindow(root.get(), p);
  ASSERT_TRUE(host);
  std::vector<uint32_t> shot;
  ASSERT_TRUE(host->Screen()->CaptureWindow(&shot));
  ASSERT_EQ(shot.size(), size_t(plat::screen::kWidth) * plat::screen::kHeight);
  auto at = [&](int x, int y) { return shot[size_t(y) * plat::screen::kWidth + x] & 0xFFFFFF; };
  EXPECT_EQ(at(150, 100), 0xFF8000u);
  EXPECT_EQ(at(600, 400), 0x204060u);
  EXPECT_EQ(at(99, 100), 0x204060u);
  // A change is shown at the next update.
  static_cast<SolidColorBrush*>(root->GetBackground())->SetColor(Color(0xFF00C000));
  EXPECT_TRUE(host->UpdateNow());
  ASSERT_TRUE(host->Screen()->CaptureWindow(&shot));
  EXPECT_EQ(at(600, 400), 0x00C000u);
  EXPECT_FALSE(host->UpdateNow());  // nothing changed since
}

// The frame goes to the window without an OpenGL layer: no GL library or GL
// driver is loaded into the process by opening and showing the window.
TEST(Screen, TheWindowIsShownWithoutOpenGl) {
  if (!plat::screen::DisplayAvailable()) GTEST_SKIP() << "no display (the test script runs this under xvfb-run)";
  Ref<Grid> root = TestLayout();
  HostParams p;
  p.mode = plat::screen::Mode::Windowed;
  std::unique_ptr<VisualHost> host;
  ASSERT_EQ(VisualHost::Create(root.get(), p, &host), kOk);
  ASSERT_TRUE(host->Screen()->Windowed());
  host->Show();
  host->Screen()->PollEvents();
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    EXPECT_EQ(line.find("libGL"), std::string::npos) << line;
    EXPECT_EQ(line.find("libEGL"), std::string::npos) << line;
    EXPECT_EQ(line.find("_dri.so"), std::string::npos) << line;
  }
}

// The window's input wakes a waiting UI thread: once, until its events are
// taken, and no more once the watch has ended.
TEST(Screen, InputOnTheWindowWakesOnceUntilItsEventsAreTaken) {
  if (!plat::screen::DisplayAvailable()) GTEST_SKIP() << "no display (the test script runs this under xvfb-run)";
  Ref<Grid> root = TestLayout();
  HostParams p;
  p.title = "QAR810 input wake test";
  std::unique_ptr<VisualHost> host = ShownWindow(root.get(), p);
  ASSERT_TRUE(host);
  const ::Window window = X11WindowTitled(p.title);
  ASSERT_NE(window, 0u);
  // The pointer is moved through a connection of the test's own, as another
  // program would: what SDL's connection reads is then only read by SDL.
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  auto move_pointer = [&](int x, int y) {
    XWarpPointer(display, None, window, 0, 0, 0, 0, x, y);
    XFlush(display);
  };

  std::mutex mu;
  std::condition_variable cv;
  int wakes = 0;
  ASSERT_TRUE(host->Screen()->WakeOnInput([&] {
    std::lock_guard<std::mutex> lk(mu);
    wakes++;
    cv.notify_all();
  }));
  auto wakes_reach = [&](int n) {
    std::unique_lock<std::mutex> lk(mu);
    return cv.wait_for(lk, std::chrono::seconds(10), [&] { return wakes >= n; });
  };
  auto wakes_now = [&] {
    std::lock_guard<std::mutex> lk(mu);
    return wakes;
  };
  // Moving the pointer over the window sends the window motion events.
  move_pointer(100, 100);
  ASSERT_TRUE(wakes_reach(1));
  move_pointer(200, 200);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(wakes_now(), 1);  // not taken yet: no second wake
  host->Screen()->PollEvents();
  move_pointer(300, 300);
  EXPECT_TRUE(wakes_reach(2));

  EXPECT_FALSE(host->Screen()->WakeOnInput(nullptr));
  host->Screen()->PollEvents();
  const int before = wakes_now();
  move_pointer(400, 300);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(wakes_now(), before);
  XCloseDisplay(display);
}

// A press on the window while the host's loop waits (nothing else to do) is
// answered: the loop takes the window's events and routes the press to the
// host window. The press comes from a connection of its own to the display,
// as another program's would.
TEST(Screen, AClickOnTheWindowIsAnsweredByTheWaitingLoop) {
  if (!plat::screen::DisplayAvailable()) GTEST_SKIP() << "no display (the test script runs this under xvfb-run)";
  Display* display = XOpenDisplay(nullptr);
  if (!display) GTEST_SKIP() << "the display is not X11";
  constexpr int kPressed = 5;
  Ref<Grid> root = TestLayout();
  HostParams p;
  p.title = "QAR810 click test";
  p.pointer = PointerRoute::Direct;
  int pressed_x = -1, pressed_y = -1;
  p.hook = [&](plat::WindowHandle, uint32_t msg, uintptr_t, intptr_t lp, intptr_t*) {
    if (msg != plat::WM_LBUTTONDOWN) return false;
    pressed_x = plat::MouseX(lp);
    pressed_y = plat::MouseY(lp);
    plat::PostQuitMessage(kPressed);
    return true;
  };
  std::unique_ptr<VisualHost> host = ShownWindow(root.get(), p);
  ASSERT_TRUE(host);
  const ::Window target = X11WindowTitled(p.title);
  ASSERT_NE(target, 0u);

  std::atomic<bool> answered{false};
  plat::WindowHandle loop_window = host->Window();
  std::thread clicker([&] {
    // Pressed again now and then until it is answered (the first press may
    // come before the window is mapped); after a long time without an answer
    // the loop is closed instead, and the test fails.
    for (int i = 0; i < 60 && !answered; i++) {
      std::this_thread::sleep_for(std::chrono::milliseconds(i == 0 ? 300 : 500));
      XWarpPointer(display, None, target, 0, 0, 0, 0, 150, 100);
      // The window reads the press's place from the last motion it saw:
      // the motion is sent too, since other tests' windows on the same
      // display may stand between the real pointer and this one.
      auto at_point = [&](auto& event, int type) {  // a motion or a button event at (150, 100)
        event.type = type;
        event.display = display;
        event.window = target;
        event.root = DefaultRootWindow(display);
        event.x = 150;
        event.y = 100;
        event.same_screen = True;
      };
      XEvent motion{};
      at_point(motion.xmotion, MotionNotify);
      XSendEvent(display, target, True, PointerMotionMask, &motion);
      for (int type : {ButtonPress, ButtonRelease}) {
        XEvent e{};
        at_point(e.xbutton, type);
        e.xbutton.button = Button1;
        e.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        XSendEvent(display, target, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &e);
      }
      XFlush(display);
    }
    if (!answered) {
      EXPECT_TRUE(plat::PostMessage(loop_window, plat::WM_CLOSE, 0, 0));
    }
  });
  const int code = host->Run();
  answered = true;
  clicker.join();
  XCloseDisplay(display);
  EXPECT_EQ(code, kPressed);
  EXPECT_EQ(pressed_x, 150);
  EXPECT_EQ(pressed_y, 100);
}

TEST(Screen, HeadlessFramesSaveAsPngAndReadBack) {
  Ref<Grid> root = TestLayout();
  HostParams p;
  p.mode = plat::screen::Mode::Headless;
  std::unique_ptr<VisualHost> host;
  ASSERT_EQ(VisualHost::Create(root.get(), p, &host), kOk);
  EXPECT_FALSE(host->Screen()->Windowed());
  // A file of this process only: several runs of the suite may share the build folder.
  const std::string path = "/tmp/qar-screen-test-" + std::to_string(::getpid()) + ".png";
  ASSERT_TRUE(host->SavePng(path));
  Ref<BitmapImage> img = BitmapImage::Create();
  ASSERT_EQ(img->LoadFile(path), kOk);
  EXPECT_EQ(img->PixelWidth(), 1024);
  EXPECT_EQ(img->PixelHeight(), 600);
  EXPECT_EQ(img->Pixels()[size_t(100) * 1024 + 150], 0xFFFF8000u);
  std::remove(path.c_str());
  EXPECT_FALSE(plat::screen::SavePng("/nonexistent-dir/x.png", host->Frame(), 1024, 600, 1024));
}

TEST(Screen, BitmapFilesDecodeAndBadOnesAreRefused) {
  // A 2 x 2, 24-bit, bottom-up BMP: rows are blue/green over red/white.
  std::vector<uint8_t> bmp(54 + 16, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) bmp[at + i] = uint8_t(v >> (8 * i));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, uint32_t(bmp.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, 2);
  put32(22, 2);
  bmp[26] = 1;
  bmp[28] = 24;
  const uint8_t rows[16] = {0, 0, 255, 255, 255, 255, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0};  // bottom row first, BGR
  std::copy(rows, rows + 16, bmp.begin() + 54);
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(DecodeBmp(bmp.data(), bmp.size(), &px, &w, &h));
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(px[0], 0xFF0000FFu);  // top left: blue
  EXPECT_EQ(px[1], 0xFF00FF00u);
  EXPECT_EQ(px[2], 0xFFFF0000u);  // bottom left: red
  EXPECT_EQ(px[3], 0xFFFFFFFFu);
  // Cut short, or with a size that does not fit the data: refused.
  EXPECT_FALSE(DecodeBmp(bmp.data(), 60, &px, &w, &h));
  put32(18, 5000);
  EXPECT_FALSE(DecodeBmp(bmp.data(), bmp.size(), &px, &w, &h));
  Ref<BitmapImage> img = BitmapImage::Create();
  const char junk[] = "not an image";
  EXPECT_EQ(img->LoadMemory(junk, sizeof junk), kFail);
  EXPECT_EQ(img->PixelWidth(), 0);
}

}  // namespace
