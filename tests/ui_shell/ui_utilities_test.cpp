// The shared utilities: colour words to brush colours, the calendar of the
// date entry, the character editing of the keypad and the keyboard, the
// logic channel names, and pictures from files.
#include "ui/shell/ui_utilities.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "core/setup_block.h"
#include "platform/xaml/image.h"
#include "platform/xaml/image_source.h"
#include "support/read_meter.h"
#include "support/temp_root.h"

namespace {

TEST(UiUtilities, ColourWordsBecomeOpaqueBrushColours) {
  // The colour word holds red in its low byte, as the setup and the chart do.
  const struct {
    uint32_t word, argb;
  } cases[] = {
      {0x000000FF, 0xFFFF0000}, {0x0000FF00, 0xFF00FF00}, {0x00FF0000, 0xFF0000FF},
      {0xAB123456, 0xFF563412}, {0x00000000, 0xFF000000},
  };
  for (const auto& c : cases) {
    uint32_t argb = 0;
    ColorToArgb(c.word, &argb);
    EXPECT_EQ(argb, c.argb) << std::hex << c.word;
  }
  auto brush = plat::xaml::SolidColorBrush::Create();
  EXPECT_EQ(SetBrushColor(0x0000FF, brush.get()), kHrOk);
  EXPECT_EQ(brush->GetColor().argb, 0xFFFF0000u);
  EXPECT_EQ(SetBrushColor(0, nullptr), kHrFail);
}

TEST(UiUtilities, DaysOfTheMonth) {
  const struct {
    uint32_t month, year;
    int days;
  } cases[] = {
      {1, 124, 29}, {1, 100, 29}, {1, 200, 28}, {1, 123, 28}, {3, 124, 30}, {0, 124, 31}, {11, 99, 31}, {10, 99, 30},
  };
  for (const auto& c : cases) EXPECT_EQ(DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
  uint32_t april31[6] = {0, 0, 0, 31, 3, 124};
  EXPECT_EQ(ClampDayOfMonth(april31), 30);
  EXPECT_EQ(april31[3], 30u);
  uint32_t april15[6] = {0, 0, 0, 15, 3, 124};
  ClampDayOfMonth(april15);
  EXPECT_EQ(april15[3], 15u);
}

TEST(UiUtilities, WideStringEditing) {
  char16_t t[8] = u"23";
  WStrInsertAt(0, t, u'1');
  EXPECT_EQ(std::u16string(t), u"123");
  WStrInsertAt(3, t, u'4');  // at the end
  EXPECT_EQ(std::u16string(t), u"1234");
  WStrDeleteAt(1, t);
  EXPECT_EQ(std::u16string(t), u"134");
  WStrDeleteAt(2, t);  // the last one
  EXPECT_EQ(std::u16string(t), u"13");
  WStrDeleteAt(5, t);  // beyond the text: nothing
  EXPECT_EQ(std::u16string(t), u"13");
  WStrOpenGapAt(1, t);
  EXPECT_EQ(std::u16string(t, 3), u"133");
}

TEST(UiUtilities, LogicNamesAndAppendedTexts) {
  std::memset(&::Setup, 0, sizeof ::Setup);
  std::memcpy(::Setup.LogicChannelNames[2], "ABCDEFGHIJKLMNOPQRST", 20);  // no end mark
  char name[21];
  CopyLogicChannelName(2, name);
  EXPECT_STREQ(name, "ABCDEFGHIJKLMNOPQRST");
  CopyLogicChannelName(3, name);
  EXPECT_STREQ(name, "");

  char16_t buffer[8] = u"ab";
  AppendNarrowText(buffer, sizeof buffer, "cdefghijk");
  EXPECT_EQ(std::u16string(buffer), u"abcdefg");  // 7 characters and the end mark
  uint32_t word = 0;
  StoreWord(0x12345678, &word);
  EXPECT_EQ(word, 0x12345678u);
}

TEST(UiUtilities, PicturesFromTheFlashDisk) {
  qar_test::TempRoot root;
  std::filesystem::create_directories(root.Host("flashdisk/Pictures"));
  std::filesystem::copy_file(std::string(QAR_RESOURCE_DIR) + "/images/195.png",
                             root.Host("flashdisk/Pictures/WiFi_1.png"));
  auto image = plat::xaml::Image::Create();
  EXPECT_EQ(SetImageFromFile(image.get(), u"\\FLASHDISK\\Pictures\\WiFi_1.png"), kHrOk);
  plat::xaml::ImageSource* first = image->GetSource();
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->PixelWidth(), 0);
  // A missing file keeps the old picture.
  EXPECT_EQ(SetImageFromFile(image.get(), u"\\FLASHDISK\\Pictures\\WiFi_9.png"), kHrFail);
  EXPECT_EQ(image->GetSource(), first);
  // The picture followed by a 3 GiB hole is read no further than its last
  // chunk; a header of a picture wider than the screen is refused (the old
  // picture kept), its rows never read.
  const int width = first->PixelWidth();  // the source goes with the next picture
  constexpr off_t kHole = off_t{3} << 30;
  std::filesystem::copy_file(root.Host("flashdisk/Pictures/WiFi_1.png"), root.Host("flashdisk/Pictures/WiFi_2.png"));
  ASSERT_EQ(::truncate(root.Host("flashdisk/Pictures/WiFi_2.png").c_str(), kHole), 0);
  const unsigned char wide[] = {
      0x89, 'P',  'N',  'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
      0,    0x04, 0x01, 0,   0,    0,    1,    8,    6, 0, 0, 0,  0,   0,   0,   0};  // 1025 x 1
  root.Write("flashdisk/Pictures/WiFi_3.png", std::string(reinterpret_cast<const char*>(wide), sizeof wide));
  ASSERT_EQ(::truncate(root.Host("flashdisk/Pictures/WiFi_3.png").c_str(), kHole), 0);
  qar_test::ReadMeter meter;
  EXPECT_EQ(SetImageFromFile(image.get(), u"\\FLASHDISK\\Pictures\\WiFi_2.png"), kHrOk);
  EXPECT_LE(meter.BytesRead(), std::filesystem::file_size(std::string(QAR_RESOURCE_DIR) + "/images/195.png") + 4096);
  ASSERT_NE(image->GetSource(), nullptr);
  EXPECT_EQ(image->GetSource()->PixelWidth(), width);
  plat::xaml::ImageSource* second = image->GetSource();
  meter.Start();
  EXPECT_EQ(SetImageFromFile(image.get(), u"\\FLASHDISK\\Pictures\\WiFi_3.png"), kHrFail);
  EXPECT_LE(meter.BytesRead(), uint64_t{4096});
  EXPECT_EQ(image->GetSource(), second);
}

}  // namespace
