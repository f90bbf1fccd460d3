// The XY page's colours from the screen set-up, the user's picture under the
// graticule (found on the browsed volume or reported missing), and the
// measurement panel shown by the cursor key with a text per valid label slot.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "core/colour_word.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/texts/shell_texts.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "platform/xaml/image.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/text_block.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "support/read_meter.h"
#include "support/shell_test_support.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"
#include "ui/shell/user_control_classes.h"
#include "ui/system/wnd_fichier.h"
#include "ui_trace/xy_page_fixture.h"

namespace {

using qar_test::UiDriver;

// A 24-bit Windows bitmap of w x h pixels: a target of rings and a cross in
// two colours on a dark ground, bottom row first.
std::string TargetBmp(int w, int h) {
  const int row = (w * 3 + 3) / 4 * 4;
  const uint32_t size = 54 + static_cast<uint32_t>(row * h);
  std::string b(size, '\0');
  auto put = [&b](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) b[at + i] = static_cast<char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, size, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(w), 4);
  put(22, static_cast<uint32_t>(h), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      const int dx = x - w / 2, dy = y - h / 2;
      const int r2 = dx * dx + dy * dy, ring = w / 8;
      uint32_t bgr = 0x302010;                                    // dark blue ground
      if ((r2 / (ring * ring / 2 + 1)) % 6 == 0) bgr = 0x1060C0;  // orange rings
      if (std::abs(dx) < 2 || std::abs(dy) < 2) bgr = 0x20C060;   // green cross
      put(54 + static_cast<size_t>(y) * row + static_cast<size_t>(x) * 3, bgr, 3);
    }
  return b;
}

class XyColours : public qar_test::XyPageTest {
 protected:
  void TearDown() override {
    XyPageTest::TearDown();
    ResetReplayCursorsState();
    Prefs.ChartImageOn = 0;
    FileBrowseVolume = 0;
    MemoryOutputActive = 0;
    RecordViewActive = 0;
  }
  // The picture option on, naming folder + file.
  static void Picture(const char* folder, const char* file) {
    Prefs.ChartImageOn = 1;
    std::strcpy(Prefs.ChartImageFolder, folder);
    std::strcpy(Prefs.ChartImageFile, file);
  }
  // The page loaded anew, the opening fade of a popup it opened over.
  Page_XY* Load() {
    Page_XY* page = ShowXy();
    Advance(100);
    return page;
  }
  // The error window with "Fichier manquant" over the new page, on the screen.
  static bool MissingFileShown() {
    return PopupStackIds() == std::vector<uint32_t>{kWndErreur} && UiDriver::Visible(PopupControls[PopupDepth].get()) &&
           std::u16string(ErrorText) == plat::Cp1252ToUtf16(GetLangText(TxtCoverMissingFile));
  }
  static plat::xaml::BitmapImage* PictureSource(Page_XY* page) {
    return dynamic_cast<plat::xaml::BitmapImage*>(El<plat::xaml::Image>(page, "imgXYBMP")->GetSource());
  }
  static plat::xaml::Shape* Graticule(Page_XY* page, int i) {
    return dynamic_cast<plat::xaml::Shape*>(Child(page, "grdReticule", i));
  }
};

TEST_F(XyColours, TheSetUpsColoursReachTheGraticuleThePlotAndTheComputingMessage) {
  StartShell();
  for (uint32_t grid : {0x00FF00u, 0x2040FFu}) {
    ::Setup.GridColour = grid;
    ::Setup.BackgroundColour = 0x101010;
    ApplyPaletteBrushes();
    Page_XY* page = Load();
    ASSERT_NE(page, nullptr);
    const uint32_t want = ColorToArgb(grid);
    for (int i = 2; i < 24; i++) {
      ASSERT_NE(Graticule(page, i), nullptr) << i;
      EXPECT_EQ(Graticule(page, i)->GetStroke(), GridBrush.get()) << i;
      EXPECT_EQ(UiDriver::BrushColor(Graticule(page, i)->GetStroke()), want) << i;
    }
    for (int i : {0, 1})
      EXPECT_EQ(dynamic_cast<plat::xaml::TextBlock*>(Child(page, "grdPlay", i))->GetForeground(), GridBrush.get());
    EXPECT_EQ(El<plat::xaml::Rectangle>(page, "recgrdXY_0")->GetFill(), BackgroundBrush.get());
    EXPECT_EQ(El<plat::xaml::Grid>(page, "grdPlay")->GetBackground(), BackgroundBrush.get());
    EXPECT_EQ(El<plat::xaml::Grid>(page, "grdMesureXY")->GetBackground(), BackgroundBrush.get());
  }
}

TEST_F(XyColours, AMissingPictureIsReportedAndThePageLoadsWithoutIt) {
  StartShell();
  Picture("\\Grilles\\", "absente.bmp");
  Page_XY* page = Load();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(CurrentPageId, kPageXY);
  EXPECT_TRUE(MissingFileShown());
  EXPECT_FALSE(UiDriver::Visible(El(page, "imgXYBMP")));
  // At every load while the option is on; the option off: no picture, no message.
  page = Load();
  EXPECT_TRUE(MissingFileShown());
  SetCurrentLanguage(kLangEnglish);
  page = Load();
  EXPECT_TRUE(MissingFileShown());
  EXPECT_EQ(plat::Utf16ToUtf8(ErrorText), "Missing file");
  EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_xy_picture_missing_en.png"));
  Prefs.ChartImageOn = 0;
  page = Load();
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_FALSE(UiDriver::Visible(El(page, "imgXYBMP")));
}

TEST_F(XyColours, ThePictureIsLookedForOnTheBrowsedVolumeOnly) {
  ASSERT_TRUE(plat::SetVolumePresent(plat::Volume::UsbHd, true));
  root_.Write("usbhd/Grilles/cible.bmp", TargetBmp(40, 40));
  StartShell();
  Picture("\\Grilles\\", "cible.bmp");
  FileBrowseVolume = 0;  // the SD card
  Page_XY* page = Load();
  EXPECT_TRUE(MissingFileShown());
  EXPECT_FALSE(UiDriver::Visible(El(page, "imgXYBMP")));
  // The USB disk browsed: found and shown.
  FileBrowseVolume = 1;
  page = Load();
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_TRUE(UiDriver::Visible(El(page, "imgXYBMP")));
  ASSERT_NE(PictureSource(page), nullptr);
  EXPECT_EQ(PictureSource(page)->PixelWidth(), 40);
  // A volume number past the two volumes is the SD card.
  FileBrowseVolume = 7;
  page = Load();
  EXPECT_TRUE(MissingFileShown());
}

TEST_F(XyColours, AFolderOrAFileThatIsNoPictureIsReportedAsMissing) {
  root_.Write("sdcard/Grilles/notes.bmp", "not a bitmap at all");
  root_.Write("sdcard/Grilles/dossier.bmp/x.txt", "x");
  StartShell();
  // A folder of that name, no name at all, or a file that is no picture.
  for (const char* file : {"dossier.bmp", "", "notes.bmp"}) {
    Picture("\\Grilles\\", file);
    Page_XY* page = Load();
    EXPECT_TRUE(MissingFileShown()) << file;
    EXPECT_FALSE(UiDriver::Visible(El(page, "imgXYBMP"))) << file;
  }
}

// Damaged pictures whose header sizes point outside the file (a header size
// that wraps a 32-bit sum, a height of INT_MIN, a PNG chunk past the end):
// each is refused and told as a missing one, at every load, and the page
// goes on drawing; the file stays as it was.
TEST_F(XyColours, ADamagedPictureIsReportedAndThePageGoesOn) {
  // An 8-bit picture with its palette, 2,174 bytes, its header size 0xFFFFFFF2.
  std::string pal8(14 + 40 + 1024 + 1096, '\0');
  pal8[0] = 'B';
  pal8[1] = 'M';
  auto put = [](std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) b[at + i] = static_cast<char>(v >> (8 * i));
  };
  put(pal8, 2, static_cast<uint32_t>(pal8.size()));
  put(pal8, 10, 14 + 40 + 1024);
  put(pal8, 14, 0xFFFFFFF2u);
  put(pal8, 18, 40);
  put(pal8, 22, 27);
  pal8[26] = 1;
  pal8[28] = 8;
  std::string one_bit = pal8;
  one_bit[28] = 1;
  put(one_bit, 14, 0xFFFFFFFFu);
  std::string int_min = TargetBmp(16, 16);
  put(int_min, 22, 0x80000000u);
  const std::string good = TargetBmp(16, 16);
  std::string png(8, '\0');
  const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::memcpy(png.data(), signature, 8);
  png += std::string("\x7F\xFF\xFF\xF0IHDR", 8) + std::string(13, '\x01');
  struct Case {
    const char* file;
    std::string bytes;
  } const cases[] = {{"wrap8.bmp", pal8}, {"wrap1.bmp", one_bit}, {"intmin.bmp", int_min}, {"cut.png", png}};
  ASSERT_EQ(pal8.size(), 2174u);
  for (const Case& c : cases) root_.Write(std::string("sdcard/Grilles/") + c.file, c.bytes);
  root_.Write("sdcard/Grilles/cible.bmp", good);
  StartShell();
  for (const Case& c : cases) {
    Picture("\\Grilles\\", c.file);
    for (int load = 0; load < 2; load++) {
      Page_XY* page = Load();
      ASSERT_NE(page, nullptr) << c.file;
      EXPECT_EQ(CurrentPageId, kPageXY) << c.file;
      EXPECT_TRUE(MissingFileShown()) << c.file;
      EXPECT_FALSE(UiDriver::Visible(El(page, "imgXYBMP"))) << c.file;
      for (int i = 0; i < 3; i++) Advance(56);  // the page keeps drawing
    }
    EXPECT_EQ(root_.Read(std::string("sdcard/Grilles/") + c.file), c.bytes) << c.file;
  }
  SetCurrentLanguage(kLangEnglish);
  Load();
  EXPECT_TRUE(MissingFileShown());
  EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_xy_picture_damaged_en.png"));
  SetCurrentLanguage(kLangFrench);
  Load();
  EXPECT_TRUE(MissingFileShown());
  EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_xy_picture_damaged_fr.png"));
  // A sound picture afterwards is shown.
  Picture("\\Grilles\\", "cible.bmp");
  Page_XY* page = Load();
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_TRUE(UiDriver::Visible(El(page, "imgXYBMP")));
}

TEST_F(XyColours, APathBeyondItsLengthOrUnterminatedFieldsAreReadSafely) {
  // Folder and file name without terminators (a damaged preferences file):
  // the path stops at the fields' ends and at 499 characters.
  StartShell();
  Prefs.ChartImageOn = 1;
  std::memset(Prefs.ChartImageFolder, 'd', sizeof Prefs.ChartImageFolder);
  std::memset(Prefs.ChartImageFile, 'f', sizeof Prefs.ChartImageFile);
  Page_XY* page = Load();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(MissingFileShown());
}

// The user's picture is read no further than its header names and no larger
// than the screen: a 64 x 32 picture followed by a 3 GiB hole is shown at
// every load with a few kilobytes read; a 1-bit picture of 16384 x 16384
// (32 MiB) and one a pixel taller than the screen are refused and told as
// a damaged one is.
TEST_F(XyColours, ThePictureIsReadNoFurtherThanItNeedsAndNoLargerThanTheScreen) {
  constexpr uint64_t kHole = uint64_t{3} << 30;
  root_.Write("sdcard/Grilles/trou.bmp", TargetBmp(64, 32));
  ASSERT_EQ(::truncate(root_.Host("sdcard/Grilles/trou.bmp").c_str(), off_t(kHole)), 0);
  std::string huge(62, '\0');  // a 1-bit header with its two-colour palette
  auto put = [&huge](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) huge[at + i] = static_cast<char>(v >> (8 * i));
  };
  huge[0] = 'B';
  huge[1] = 'M';
  put(10, 62, 4);
  put(14, 40, 4);
  put(18, 16384, 4);
  put(22, 16384, 4);
  put(26, 1, 2);
  put(28, 1, 2);
  root_.Write("sdcard/Grilles/enorme.bmp", huge);
  ASSERT_EQ(::truncate(root_.Host("sdcard/Grilles/enorme.bmp").c_str(), off_t(62 + 16384 / 8 * 16384)), 0);
  root_.Write("sdcard/Grilles/haute.bmp", TargetBmp(64, 601));
  StartShell();
  qar_test::ReadMeter meter;
  Picture("\\Grilles\\", "trou.bmp");
  for (int load = 0; load < 2; load++) {
    meter.Start();
    Page_XY* page = Load();
    EXPECT_LE(meter.BytesRead(), uint64_t{4} << 20);  // the page's own files and the picture's 6 KiB
    if (meter.AllocationMeasured()) {
      EXPECT_LE(meter.LargestAllocation(), size_t{16} << 20);
    }
    EXPECT_TRUE(PopupStackIds().empty());
    ASSERT_TRUE(UiDriver::Visible(El(page, "imgXYBMP")));
    ASSERT_NE(PictureSource(page), nullptr);
    EXPECT_EQ(PictureSource(page)->PixelWidth(), 64);
    EXPECT_EQ(PictureSource(page)->PixelHeight(), 32);
  }
  for (const char* file : {"enorme.bmp", "haute.bmp"}) {
    Picture("\\Grilles\\", file);
    meter.Start();
    Page_XY* page = Load();
    EXPECT_LE(meter.BytesRead(), uint64_t{4} << 20) << file;
    if (meter.AllocationMeasured()) {
      EXPECT_LE(meter.LargestAllocation(), size_t{16} << 20) << file;
    }
    EXPECT_TRUE(MissingFileShown()) << file;
    EXPECT_FALSE(UiDriver::Visible(El(page, "imgXYBMP"))) << file;
  }
}

// The pictures under the graticule, in French and English.
TEST_F(XyColours, ThePagesPictureUnderTheGraticuleInBothLanguages) {
  root_.Write("sdcard/Grilles/cible.bmp", TargetBmp(96, 96));
  ::Setup.GridColour = 0xC0C0C0;
  ApplyPaletteBrushes();
  StartShell();
  Picture("\\Grilles\\", "cible.bmp");
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(language);
    Page_XY* page = Load();
    ASSERT_TRUE(UiDriver::Visible(El(page, "imgXYBMP")));
    for (int i = 0; i < 3; i++) Advance(56);
    // The picture fills the square: its centre is the cross.
    VisualHost->UpdateLayoutNow();
    const plat::xaml::Rect square = El(page, "grdReticule")->BoundsInRoot();
    EXPECT_NEAR(El(page, "imgXYBMP")->BoundsInRoot().width, square.width, 1.0f);
    const std::string suffix = language == kLangEnglish ? "en" : "fr";
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_xy_picture_" + suffix + ".png"));
  }
}

class XyMeasurePanel : public XyColours {};

TEST_F(XyMeasurePanel, TheCursorKeyShowsATextPerValidSlotAtTheDraggedPlace) {
  StartShell();
  ValidAndShown({0, 2, 5, 205});
  ::Setup.ValidChannels.FunctionChannelsOn = 1;
  ::Setup.RunDisplayMode = 1;
  RecordViewActive = 1;  // the record view outside the memory output: the cursor key is there
  XyMeasurePanelMargin[0] = 30.0f;
  XyMeasurePanelMargin[1] = 70.0f;
  Page_XY* page = Load();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(UiDriver::Visible(El(page, "grdMesureXY")));  // the load hides it
  ASSERT_TRUE(Tap(Child(page, "grdBoutonsXY", 7)));
  ASSERT_TRUE(UiDriver::Visible(El(page, "grdMesureXY")));
  const plat::xaml::Thickness m = El(page, "grdMesureXY")->GetMargin();
  EXPECT_EQ(m.left, 30.0f);
  EXPECT_EQ(m.top, 70.0f);
  for (int slot = 0; slot < kXyLabelSlotCount; slot++) {
    const uint8_t channel = XyLabelSlotChannel(slot);
    const bool valid = channel == 0 || channel == 2 || channel == 5 || channel == 205;
    auto* text = dynamic_cast<plat::xaml::TextBlock*>(Child(page, "grdMesureXY", slot));
    ASSERT_NE(text, nullptr) << slot;
    EXPECT_EQ(UiDriver::Visible(text), valid) << slot;
    if (valid) {
      EXPECT_EQ(text->GetForeground(),
                FloatingTextBrushFor(ChannelBrushes[channel].get(), El<plat::xaml::Grid>(page, "grdMesureXY")))
          << slot;
    }
  }
  EXPECT_EQ(ChildText(page, "grdMesureXY", 7), "FA2");
  // The function channels switched off: FA2 goes.
  ::Setup.ValidChannels.FunctionChannelsOn = 0;
  page->ApplyMeasurePanel();
  EXPECT_FALSE(UiDriver::Visible(Child(page, "grdMesureXY", 7)));
  // The numeric values off: the panel goes.
  ::Setup.RunDisplayMode = 0;
  page->ApplyMeasurePanel();
  EXPECT_FALSE(UiDriver::Visible(El(page, "grdMesureXY")));
}

TEST_F(XyMeasurePanel, TheMemoryOutputKeepsItHidden) {
  StartShell();
  ValidAndShown({0, 1});
  ::Setup.RunDisplayMode = 1;
  MemoryOutputActive = 1;
  Page_XY* page = Load();
  ASSERT_TRUE(Tap(Child(page, "grdBoutonsXY", 7)));
  EXPECT_EQ(XyCursorsShown, 1);
  EXPECT_FALSE(UiDriver::Visible(El(page, "grdMesureXY")));
}

}  // namespace
