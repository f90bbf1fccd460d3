// The screenshot files: the number scan of a folder and the bitmap written
// from the main window's screen.
#include "chart/screenshot.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/os/files.h"
#include "platform/screen/screen.h"
#include "platform/xaml/brush.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/rectangle.h"
#include "support/temp_root.h"
#include "support/ui_driver.h"
#include "ui/shell/app_shell.h"

namespace {

using qar_test::TempRoot;

class ScreenshotScan : public ::testing::Test {
 protected:
  void SetUp() override { ScreenshotNumber = -1; }
  void Touch(const std::string& name) { root_.Write("sdcard/FolderBMP/" + name, "x"); }
  int16_t Scan() {
    ScreenshotNumber = -1;
    FindLastScreenshotNumber("\\SD card\\FolderBMP");
    return ScreenshotNumber;
  }
  TempRoot root_;
};

TEST_F(ScreenshotScan, TheHighestNumberOfTheFolderIsFound) {
  root_.Write("sdcard/FolderBMP/readme.txt", "x");
  EXPECT_EQ(Scan(), -1);  // no screenshot: the first file is number 0
  struct Case {
    const char* name;
    int16_t highest;  // after adding it
  };
  const Case cases[] = {
      {"BMP0002.bmp", 2},        {"bmp0007.bmp", 2},              // the prefix is case-sensitive
      {"BMP0005.BMP", 5},                                         // the extension is not
      {"BMPabcd.bmp", 5},                                         // no digits: 0
      {"BMP12.bmp", 12},                                          // fewer digits
      {"BMP0099.bmp.txt", 12},   {"BMP0999_copy_of_it.bmp", 12},  // longer than 20 characters
      {"BMP0300_copy.bmp", 300},                                  // the four characters after the prefix
      {"BMP10000.bmp", 1000},                                     // only four digits are read back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Touch(c.name);
    EXPECT_EQ(Scan(), c.highest);
  }
}

TEST_F(ScreenshotScan, AFolderThatCannotBeSearchedLeavesTheNumber) {
  ScreenshotNumber = 41;
  FindLastScreenshotNumber("\\SD card\\NoSuchFolder");
  EXPECT_EQ(ScreenshotNumber, 41);
  ScreenshotNumber = 41;
  FindLastScreenshotNumber("\\SD card\\..\\..");  // leaves the volume: refused
  EXPECT_EQ(ScreenshotNumber, 41);
}

// A screen with known pixels: the top quarter red, the bottom row green.
class ScreenshotFile : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace plat::xaml;
    root_grid_ = Grid::Create();
    root_grid_->SetBackground(SolidColorBrush::Create(Color{0xFF102030}).get());
    auto top = Rectangle::Create();
    top->SetHeight(150);
    top->SetVerticalAlignment(VerticalAlignment::Top);
    top->SetFill(SolidColorBrush::Create(Color{0xFFFF0000}).get());
    root_grid_->Children().Add(top.get());
    auto bottom = Rectangle::Create();
    bottom->SetHeight(1);
    bottom->SetVerticalAlignment(VerticalAlignment::Bottom);
    bottom->SetFill(SolidColorBrush::Create(Color{0xFF00FF00}).get());
    root_grid_->Children().Add(bottom.get());
    ASSERT_TRUE(ui_.Boot(root_grid_.get()));
    MainWindow = ui_.Window();
  }
  void TearDown() override { MainWindow = nullptr; }

  TempRoot root_;
  qar_test::UiDriver ui_;
  plat::xaml::Ref<plat::xaml::Grid> root_grid_;
};

TEST_F(ScreenshotFile, TheScreenIsWrittenAsAnUncompressedBitmapBottomRowFirst) {
  ASSERT_TRUE(plat::CreateDirectory(std::string_view("\\SD card\\FolderBMP")));
  root_.Write("sdcard/FolderBMP/BMP0000.bmp", std::string(5000000, 'x'));  // an older, longer file is replaced
  ASSERT_EQ(SaveScreenBmp("\\SD card\\FolderBMP\\BMP0000.bmp"), 1);
  const std::string file = root_.Read("sdcard/FolderBMP/BMP0000.bmp");
  const int w = plat::screen::kWidth, h = plat::screen::kHeight;
  const size_t pixels = size_t(w) * h * 4;
  ASSERT_EQ(file.size(), 54 + pixels);
  BmpFileHeader fh;
  BmpInfoHeader ih;
  std::memcpy(&fh, file.data(), sizeof fh);
  std::memcpy(&ih, file.data() + sizeof fh, sizeof ih);
  EXPECT_EQ(file.substr(0, 2), "BM");
  EXPECT_EQ(+fh.FileSize, 54 + pixels);
  EXPECT_EQ(+fh.Reserved1 | fh.Reserved2, 0);
  EXPECT_EQ(+fh.PixelOffset, 54u);
  EXPECT_EQ(+ih.HeaderSize, 40u);
  EXPECT_EQ(+ih.Width, w);
  EXPECT_EQ(+ih.Height, h);  // positive: bottom-up
  EXPECT_EQ(+ih.Planes, 1);
  EXPECT_EQ(+ih.BitsPerPixel, 32);
  EXPECT_EQ(+ih.Compression | ih.ImageSize | ih.ColoursUsed | ih.ColoursImportant, 0u);
  EXPECT_EQ(+ih.XPixelsPerMetre | ih.YPixelsPerMetre, 0);
  // Blue, green, red, alpha: the first row stored is the screen's bottom
  // row (green), the last one its top row (red).
  const auto px = [&](int x, int stored_row) {
    const size_t at = 54 + (size_t(stored_row) * w + x) * 4;
    return std::string(file, at, 3);
  };
  EXPECT_EQ(px(10, 0), std::string("\x00\xff\x00", 3));
  EXPECT_EQ(px(500, h - 1), std::string("\x00\x00\xff", 3));
  EXPECT_EQ(px(500, h / 2), std::string("\x30\x20\x10", 3));
}

TEST_F(ScreenshotFile, AFileThatCannotBeWrittenGivesZero) {
  EXPECT_EQ(SaveScreenBmp("\\SD card\\NoFolder\\BMP0000.bmp"), 0);
  ASSERT_TRUE(plat::CreateDirectory(std::string_view("\\SD card\\FolderBMP")));
  plat::VolumeFault full;
  full.full_after_bytes = 100000;
  plat::SetVolumeFault(plat::Volume::SdCard, full);
  EXPECT_EQ(SaveScreenBmp("\\SD card\\FolderBMP\\BMP0000.bmp"), 0);
  plat::ClearVolumeFaults();
  EXPECT_EQ(plat::OpenFileCount(), 0);  // the file is closed all the same
  // Without the main window's screen nothing is written.
  MainWindow = nullptr;
  EXPECT_EQ(SaveScreenBmp("\\SD card\\FolderBMP\\BMP0001.bmp"), 0);
  EXPECT_FALSE(root_.Exists("sdcard/FolderBMP/BMP0001.bmp"));
}

}  // namespace
