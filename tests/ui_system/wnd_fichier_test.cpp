// The file window as the pages open it (window 11, the file context set
// first) on temporary SD card and USB disk volumes with file times set by the
// test: the folder tree in pre-order with its indentation, the files newest
// first with their icons and details, the free space, the keys each context
// and selection shows, the volume switch, multi-selection, the exit that
// hands back the chosen folder, and the walk that neither follows links nor
// goes on without end.
#include "ui/system/wnd_fichier.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/time.h>
#include <vector>

#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "platform/os/files.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/image.h"
#include "platform/xaml/list_box.h"
#include "platform/xaml/progress_bar.h"
#include "support/file_window_fixture.h"
#include "ui/system/system_pages.h"

namespace {

using plat::xaml::ListBox;
using qar_test::UiDriver;

using qar_test::FileWindow;
using qar_test::kBase;

TEST_F(FileWindow, TheTreeIsListedInPreOrderWithItsIndentation) {
  OpenIn(0);
  EXPECT_EQ(FolderTexts(), (std::vector<std::u16string>{u"\\SD card\\", u"\t\u25BAFolderREC", u"\t\t\t\u25BASub",
                                                        u"\t\u25BAPictures"}));
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"\\SD card\\*", "\\SD card\\FolderREC\\*",
                                                     "\\SD card\\FolderREC\\Sub\\*", "\\SD card\\Pictures\\*"}));
  // The current folder of context 0 is the root: it is preselected and its files listed.
  EXPECT_EQ(Folders()->GetSelectedIndex(), 0);
  EXPECT_EQ(FileNames(), std::vector<std::string>{"\\SD card\\setup.cnf"});
  // A folder chosen: its files, newest first, equal times in the order of the listing.
  TapFolder(1);
  EXPECT_EQ(FolderIndex, 1);
  EXPECT_EQ(FileNames(),
            (std::vector<std::string>{"\\SD card\\FolderREC\\a.cnf", "\\SD card\\FolderREC\\File_Record_0002.rec",
                                      "\\SD card\\FolderREC\\File_Record_0001.rec"}));
  EXPECT_EQ(FileText(0, 0), "a.cnf");
  EXPECT_EQ(FileText(0, 1).substr(0, 10), "1.00 ko - ");
  EXPECT_EQ(FileText(1, 1).substr(0, 10), "1.50 ko - ");
  EXPECT_EQ(FileText(2, 1).substr(0, 13), "1023.00  o - ");
  // A later write moves a file to the top.
  SetTime("sdcard/FolderREC/File_Record_0001.rec", kBase + 600);
  TapFolder(2);
  TapFolder(1);
  EXPECT_EQ(FileNames().front(), "\\SD card\\FolderREC\\File_Record_0001.rec");
  // A folder that holds only a folder lists no file; one with a second attribute bit is a file.
  std::filesystem::create_directories(root_.Host("sdcard/Empty/Inner"));
  std::filesystem::create_directories(root_.Host("sdcard/Empty/Hidden"));
  ASSERT_TRUE(plat::SetFileAttributes("\\SD card\\Empty\\Hidden", plat::kAttrDirectory | plat::kAttrHidden));
  ListRootFolder();
  EXPECT_EQ(FolderNames().size(), 6u);
  EXPECT_EQ(FolderNames()[1], "\\SD card\\Empty\\*");
  EXPECT_EQ(FolderNames()[2], "\\SD card\\Empty\\Inner\\*");
  TapFolder(2);
  EXPECT_TRUE(FileNames().empty());
  TapFolder(1);
  EXPECT_EQ(FileNames(), std::vector<std::string>{"\\SD card\\Empty\\Hidden"});
}

TEST_F(FileWindow, TheCurrentFolderIsPreselectedOnlyOnAnExactMatch) {
  struct Row {
    const char* folder;
    int selected;
    std::string first_file;
  };
  const Row rows[] = {
      {"\\FolderREC\\", 1, "\\SD card\\FolderREC\\a.cnf"},
      {"\\FolderREC\\Sub\\", 2, "\\SD card\\FolderREC\\Sub\\deep.rec"},
      {"\\FolderREC", -1, "\\SD card\\setup.cnf"},  // no closing backslash: no match
      {"\\Missing\\", -1, "\\SD card\\setup.cnf"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.folder);
    std::strcpy(Prefs.FolderText57B, r.folder);
    OpenIn(2, 1);
    EXPECT_EQ(Folders()->GetSelectedIndex(), r.selected);
    ASSERT_FALSE(FileNames().empty());
    EXPECT_EQ(FileNames().front(), r.first_file);
    RemoveTopWindow();
  }
}

TEST_F(FileWindow, TheIconFollowsTheTypeOfTheName) {
  struct Row {
    const char16_t* name;
    FileType type;
    const char16_t* ext;
  };
  const Row rows[] = {
      {u"File.REC", kFileOther, u"REC"},
      {u"x.Rec", kFileNetworkRecord, u"Rec"},
      {u"a.rec", kFileRecord, u"rec"},
      {u"photo.JPEG", kFilePicture, u"JPEG"},
      {u"image.tiff", kFilePicture, u"tiff"},
      {u"s.CNF", kFileSetup, u"CNF"},
      {u"README", kFileOther, u""},
      {u"a.b.bmp", kFilePicture, u"bmp"},
      {u"long.abcdefghijklmrec", kFileOther, u"abcdefghi"},  // cut to the buffer before the tests
  };
  for (const Row& r : rows) {
    char16_t ext[10];
    EXPECT_EQ(GetFileType(r.name, ext, std::size(ext)), r.type) << plat::Utf16ToUtf8(r.name);
    EXPECT_EQ(std::u16string(ext), r.ext);
  }
  // In the list: the record's icon is the picture installed on the flash disk.
  OpenIn(2, 1);
  TapFolder(1);
  auto* icon = dynamic_cast<plat::xaml::Image*>(FileItem(1)->Children().At(0));
  ASSERT_NE(icon, nullptr);
  EXPECT_NE(icon->GetSource(), nullptr);
  EXPECT_TRUE(root_.Exists("flashdisk/Pictures/grapheft.png"));
  EXPECT_TRUE(root_.Exists("flashdisk/Pictures/interrogation.png"));
}

TEST_F(FileWindow, SizesAreShownInTheLargestUnitWithTheByteLetterOfTheLanguage) {
  struct Row {
    uint64_t size;
    const char *french, *english;
  };
  const Row rows[] = {
      {0, "0.00  o", "0.00  B"},
      {1023, "1023.00  o", "1023.00  B"},
      {1024, "1.00 ko", "1.00 kB"},
      {1536, "1.50 ko", "1.50 kB"},
      {1048576, "1.00 Mo", "1.00 MB"},
      {1073741824, "1.00 Go", "1.00 GB"},
      {5ull << 40, "5120.00 Go", "5120.00 GB"},
  };
  for (const Row& r : rows) {
    char text[32];
    SetCurrentLanguage(kLangFrench);
    FormatFileSize(r.size, text, sizeof text);
    EXPECT_STREQ(text, r.french);
    SetCurrentLanguage(kLangEnglish);
    FormatFileSize(r.size, text, sizeof text);
    EXPECT_STREQ(text, r.english);
  }
}

TEST_F(FileWindow, TheFreeSpaceOfTheVolumeIsShownAsTextAndBar) {
  plat::VolumeFault fault;
  fault.free_bytes = 1073741824;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  OpenIn(0);
  const uint64_t total = plat::VolumeTotalBytes("\\SD card\\");
  char total_text[32];
  FormatFileSize(total, total_text, sizeof total_text);
  EXPECT_EQ(FreeSpaceText(), std::string("1.00 Go libres sur ") + total_text);
  EXPECT_FLOAT_EQ(UsedBar(), float((total - 1073741824ull) * 100 / total));
  RemoveTopWindow();
  // A volume that is not there: nothing listed, both sizes zero, the bar full.
  FileBrowseVolume = 1;
  OpenIn(0);
  EXPECT_EQ(FolderTexts(), std::vector<std::u16string>{u"\\USB HD\\"});
  EXPECT_TRUE(FileNames().empty());
  EXPECT_EQ(FreeSpaceText(), "0.00  o libres sur 0.00  o");
  EXPECT_EQ(UsedBar(), 100.0);
}

TEST_F(FileWindow, TheKeysFollowTheContextTheModeAndTheSelection) {
  enum Pick { kNone, kFolder, kFile };
  struct Row {
    uint8_t context, open_mode, folders, files;
    Pick pick;
    std::vector<int> keys;  // of 6..10
  };
  const Row rows[] = {
      {0, 0, 1, 1, kNone, {7, 9}},  {0, 0, 1, 1, kFile, {7, 8, 9, 10}}, {0, 1, 1, 1, kNone, {}},
      {0, 1, 1, 1, kFile, {6, 10}}, {2, 0, 1, 1, kFile, {7, 9, 10}},  // no replace outside the setup files
      {2, 1, 1, 1, kFile, {6, 10}}, {1, 0, 1, 0, kFolder, {9, 10}},   // the recording folder
      {1, 0, 0, 1, kFile, {7, 10}},                                   // the record-name stem
      {3, 0, 1, 0, kFolder, {10}},                                    // a picture folder
      {3, 0, 0, 1, kFile, {6, 10}},                                   // a picture
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "context " << int(r.context) << " mode " << int(r.open_mode) << " pick "
                                    << r.pick);
    std::strcpy(Prefs.BrowseFolder, "\\");
    std::strcpy(Prefs.FolderText57B, "\\");
    std::strcpy(::Setup.RecordFolder, "\\");
    OpenIn(r.context, r.open_mode, r.folders, r.files);
    if (r.pick == kFolder) TapFolder(1);
    if (r.pick == kFile) TapFile(0);
    EXPECT_EQ(KeysShown(6, 10), r.keys);
    RemoveTopWindow();
    ResetFileWindowState();
  }
}

TEST_F(FileWindow, TheRecordingFolderContextNeverOffersTheUsbDisk) {
  ASSERT_TRUE(plat::SetVolumePresent(plat::Volume::UsbHd, true));
  OpenIn(1, 0, 1, 0);
  EXPECT_EQ(UsbRootAllowed, 0);
  EXPECT_EQ(KeysShown(2, 5), std::vector<int>{4});
  RemoveTopWindow();
  // Opened on the USB disk, it still offers the SD card.
  FileBrowseVolume = 1;
  OpenIn(1, 0, 1, 0);
  EXPECT_EQ(KeysShown(2, 5), (std::vector<int>{2, 5}));
  EXPECT_EQ(FolderTexts().front(), u"\\USB HD\\");
  Key(2);
  EXPECT_EQ(FileBrowseVolume, 0);
  EXPECT_EQ(::Setup.RecordingVolume, 0);
  EXPECT_EQ(FolderTexts().front(), u"\\SD card\\");
  EXPECT_EQ(KeysShown(2, 5), std::vector<int>{4});
}

TEST_F(FileWindow, TheVolumeKeySwitchesToTheUsbDiskWhenOneIsThere) {
  OpenIn(0);
  EXPECT_EQ(KeysShown(2, 5), (std::vector<int>{3, 4}));
  Key(3);
  EXPECT_EQ(TopId(), kWndErreur);
  EXPECT_EQ(plat::Utf16ToCp1252(ErrorText), "Pas de disque ou de cl\xE9 USB ");
  EXPECT_EQ(FileBrowseVolume, 0);
  RemoveTopWindow();
  EXPECT_EQ(FolderTexts().front(), u"\\SD card\\");
  ASSERT_TRUE(plat::SetVolumePresent(plat::Volume::UsbHd, true));
  File("usbhd/Data/copy.rec", 10, kBase);
  Key(3);
  EXPECT_EQ(FileBrowseVolume, 1);
  EXPECT_EQ(::Setup.RecordingVolume, 1);
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"\\USB HD\\*", "\\USB HD\\Data\\*"}));
  EXPECT_EQ(KeysShown(2, 5), (std::vector<int>{2, 5}));
}

TEST_F(FileWindow, WithTwoCheckedFilesOnlyDeleteRemains) {
  OpenIn(0);
  TapFolder(1);
  EXPECT_EQ(KeysShown(14, 15), std::vector<int>{14});
  Key(14);
  EXPECT_EQ(MultiSelectMode, 1);
  EXPECT_EQ(KeysShown(14, 15), std::vector<int>{15});
  ASSERT_EQ(Files()->ItemCount(), 3u);
  for (size_t i : {0u, 2u}) {
    auto* box = dynamic_cast<plat::xaml::CheckBox*>(FileItem(i)->Children().At(1));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Tap(box));
    Advance(5);
  }
  EXPECT_EQ(CountCheckedFiles(), 2u);
  EXPECT_EQ(KeysShown(6, 10), std::vector<int>{10});
  // Back to single selection: plain items again.
  Key(15);
  EXPECT_EQ(MultiSelectMode, 0);
  EXPECT_EQ(FileItem(0)->Children().Count(), 3u);
  EXPECT_EQ(CountCheckedFiles(), 0u);
}

// A long folder: the list makes the items it shows, and the others when it
// scrolls to them; names, selection and checks reach every file.
TEST_F(FileWindow, ALongFolderMakesOnlyTheItemsShown) {
  constexpr int kFiles = 150;
  for (int i = 1; i <= kFiles; i++) {
    char name[64];
    std::snprintf(name, sizeof name, "sdcard/FolderREC/Long/R%03d.rec", i);
    File(name, 10, kBase + i * 60);  // R150 newest
  }
  OpenIn(0);
  TapFolder(2);  // Long
  ASSERT_EQ(Files()->ItemCount(), size_t(kFiles));
  auto made = [this] {
    size_t n = 0;
    for (size_t i = 0; i < Files()->ItemCount(); i++) n += Files()->MadeItemAt(i) != nullptr;
    return n;
  };
  const size_t shown = made();
  EXPECT_GT(shown, 0u);
  EXPECT_LT(shown, 20u);
  EXPECT_EQ(Files()->MadeItemAt(kFiles - 1), nullptr);
  // The oldest file, last, once scrolled to.
  Files()->ScrollIntoView(kFiles - 1);
  Advance(5);
  ASSERT_NE(Files()->MadeItemAt(kFiles - 1), nullptr);
  EXPECT_EQ(FileText(kFiles - 1, 0), "R001.rec");
  EXPECT_LT(made(), 2 * shown + 1);
  SavePicture("ui_wnd_fichier_long_end");
  TapFile(kFiles - 1);
  EXPECT_EQ(SelectedFileItem(), "\\SD card\\FolderREC\\Long\\R001.rec");
  // A file selected without being shown is still named.
  SelectFileItem(kFiles / 2);
  EXPECT_EQ(SelectedFileItem(), "\\SD card\\FolderREC\\Long\\R075.rec");
  // Checks: only shown items can be checked, and counting them makes no item.
  Key(14);
  Advance(5);
  const size_t before = made();
  auto* box = dynamic_cast<plat::xaml::CheckBox*>(FileItem(0)->Children().At(1));
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(Tap(box));
  Advance(5);
  EXPECT_EQ(CountCheckedFiles(), 1u);
  EXPECT_EQ(CheckedFileItems(), std::vector<std::string>{"\\SD card\\FolderREC\\Long\\R150.rec"});
  EXPECT_EQ(made(), before);
}

TEST_F(FileWindow, TheSelectedFileIsTakenApart) {
  OpenIn(0);
  TapFile(0);
  // The selected file in its parts.
  char folder[16], name[32], ext[4];
  EXPECT_EQ(GetSelectedFileParts(folder, sizeof folder, name, sizeof name, ext, sizeof ext), 0);
  EXPECT_STREQ(PathBuffer, "\\SD card\\setup.cnf");
  EXPECT_STREQ(folder, "\\");
  EXPECT_STREQ(name, "setup.cnf");
  EXPECT_STREQ(ext, "cnf");
}

TEST_F(FileWindow, ExitHandsTheChosenRecordingFolderBack) {
  std::strcpy(::Setup.RecordFolder, "\\");
  std::strcpy(::Setup.RecordFileStem, "Essai_");
  OpenIn(1, 0, 1, 0);
  TapFolder(1);  // \SD card\FolderREC\*
  Key(11);
  EXPECT_STREQ(::Setup.RecordFolder, "\\FolderREC\\");
  EXPECT_EQ(FileWindowExited, 1);
  EXPECT_EQ(plat::Utf16ToCp1252(FilePathExchange), "\\SD card\\FolderREC\\Essai_");
  Advance(10);
  EXPECT_EQ(results_, 1);
  EXPECT_FALSE(StillOpen());
}

TEST_F(FileWindow, ADeeperRecordingFolderIsRefused) {
  OpenIn(1, 0, 1, 0);
  TapFolder(2);  // \SD card\FolderREC\Sub\*
  Key(11);
  EXPECT_EQ(TopId(), kWndErreur);
  EXPECT_STREQ(::Setup.RecordFolder, "\\FolderREC\\");
  EXPECT_EQ(FileWindowExited, 0);
  RemoveTopWindow();
  EXPECT_TRUE(StillOpen());
  // The root is a recording folder.
  TapFolder(0);
  Key(11);
  EXPECT_STREQ(::Setup.RecordFolder, "\\");
  Advance(20);
  // A picture folder may be anywhere.
  OpenIn(3, 0, 1, 0);
  TapFolder(2);
  Key(11);
  EXPECT_STREQ(Prefs.ChartImageFolder, "\\FolderREC\\Sub\\");
}

TEST_F(FileWindow, TheWalkFollowsNoLinkAndStopsAtItsDepth) {
  // A link back up the tree would make the walk endless.
  ASSERT_EQ(::symlink(root_.Host("sdcard/FolderREC").c_str(), root_.Host("sdcard/FolderREC/Sub/loop").c_str()), 0);
  std::string deep = "sdcard/Deep";
  for (int i = 0; i < kFolderDepthMax + 4; i++) deep += "/L" + std::to_string(i);
  std::filesystem::create_directories(root_.Host(deep));
  OpenIn(0);
  const std::vector<std::string> names = FolderNames();
  for (const std::string& n : names) EXPECT_EQ(n.find("loop"), std::string::npos) << n;
  // The root item, Deep and kFolderDepthMax - 1 levels below it, FolderREC, Sub, Pictures.
  EXPECT_EQ(names.size(), size_t(1 + kFolderDepthMax + 3));
  // The link is no file of the list either as a folder.
  TapFolder(size_t(kFolderDepthMax + 2));
  EXPECT_EQ(FolderNames()[size_t(kFolderDepthMax + 2)], "\\SD card\\FolderREC\\Sub\\*");
  EXPECT_EQ(FileNames().size(), 2u);  // deep.rec and the link, listed as an entry that is no plain folder
}

TEST_F(FileWindow, TheWindowIsDrawnWithItsListsAndKeys) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    const std::string suffix = lang == kLangFrench ? "_fr" : "_en";
    SCOPED_TRACE(suffix);
    OpenIn(2, 1);
    TapFolder(1);
    TapFile(1);
    SavePicture("ui_wnd_fichier" + suffix);
    EXPECT_TRUE(UiDriver::Visible(In<plat::xaml::Button>("btngrdFichier_6").get()));
    RemoveTopWindow();
  }
}

}  // namespace
