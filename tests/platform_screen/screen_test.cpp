// The real window (under Xvfb in the test script) and the frame files.
#include "platform/screen/screen.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/xaml/grid.h"
#include "platform/xaml/image_source.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/visual_host.h"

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

TEST(Screen, TheWindowShowsTheRenderedLayout) {
  if (!plat::screen::DisplayAvailable()) GTEST_SKIP() << "no display (the test script runs this under xvfb-run)";
  Ref<Grid> root = TestLayout();
  HostParams p;
  p.mode = plat::screen::Mode::Windowed;
  p.title = "QAR810 test";
  std::unique_ptr<VisualHost> host;
  ASSERT_EQ(VisualHost::Create(root.get(), p, &host), kOk);
  ASSERT_TRUE(host->Screen()->Windowed());
  host->Show();
  host->Screen()->PollEvents();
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
