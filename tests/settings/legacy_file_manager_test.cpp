// The legacy file manager driven by its keys and its touch input on a data
// root: the lists by kind (filtered, newest first, long names marked), a row
// touched and loaded, the folder view with its second column, going into and
// out of folders, creating, copying and pasting, deleting a file or a folder
// tree (links left standing, the volume root refused), scrolling, and the
// overwrite question of a save.
#include "recording/legacy_file_manager.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/buzzer.h"
#include "core/file_access.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "legacy_pages_fixture.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "recording/record_loading.h"
#include "recording/storage_volumes.h"
#include "settings/text_entry.h"

namespace {

class LegacyFileManager : public qar_test::LegacyPages {
 protected:
  void SetUp() override {
    LegacyPages::SetUp();
    ResetLegacyFileManagerState();
    std::memset(Prefs.BrowseFolder, 0, sizeof Prefs.BrowseFolder);
    std::strcpy(Prefs.BrowseFolder, "\\");
    Prefs.FolderMarker = kFolderMarkerValue;
  }
  void TearDown() override {
    ResetLegacyFileManagerState();
    LegacyPages::TearDown();
  }
  // A file of the SD card written at a given minute of a day.
  void WriteAt(const std::string& path, int minute, const std::string& content = "x") {
    root_.Write("sdcard/" + path, content);
    plat::SystemTime t;
    t.year = 2024;
    t.month = 3;
    t.day = 5;
    t.hour = 10;
    t.minute = static_cast<uint16_t>(minute);
    ASSERT_TRUE(plat::SetFileTimes("\\SD card\\" + Backslashed(path), t, t, t));
  }
  static std::string Backslashed(std::string p) {
    for (char& c : p)
      if (c == '/') c = '\\';
    return p;
  }
  bool HostExists(const std::string& rel) const { return std::filesystem::exists(root_.Host("sdcard/" + rel)); }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (uint32_t i = 0; i < FileManager.FileListCount; ++i) names.push_back(FileListEntries[i].Name);
    return names;
  }
  // A touch on row r of the page, as the file-manager input takes it.
  static void TouchRow(int r) {
    Touch(MenuPanelLeft() + 10, kFileListTop + r * kMenuLineHeight + 5);
    DispatchLegacyInput(0);
  }
  static int RowOf(const char* name) {
    for (uint32_t i = 0; i < FileManager.FileListCount; ++i)
      if (std::strcmp(FileListEntries[i].Name, name) == 0) return static_cast<int>(i);
    return -1;
  }
  void Choose(const char* name) {
    const int r = RowOf(name);
    ASSERT_GE(r, 0) << name;
    TouchRow(r);
    ASSERT_EQ(FileManager.SelectedRow, r);
  }
};

TEST_F(LegacyFileManager, TheSetupListKeepsItsKindsNewestFirstAndMarksLongNames) {
  WriteAt("old.cnf", 1);
  WriteAt("new.cnf", 30);
  WriteAt("summary.lst", 20);
  WriteAt("text.txt", 40);  // not a setup list's
  WriteAt("longer_than_sixteen.cnf", 10);
  WriteAt("abcdefghijklmnopqrstu.cnf", 50);  // 25 characters or more: skipped
  root_.Write("sdcard/folder/inside.cnf", "x");
  OpenLegacyFileList(0, kListSetupFiles, nullptr, nullptr);
  EXPECT_EQ(LegacyInputMode, kInputFileManager);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenFileManager);
  EXPECT_EQ(Names(), (std::vector<std::string>{"new", "summary", "\1onger_than_sixt", "old"}));
  EXPECT_EQ(FileListEntries[1].Kind, kFileKindSummary);
  EXPECT_EQ(FileListEntries[0].Kind, kFileKindSetup);
  EXPECT_EQ(std::string(FileManager.Rows[0]).rfind("new" + std::string(14, ' ') + "05/03/2024 10:30", 0), 0u)
      << FileManager.Rows[0];
  EXPECT_NE(std::string(FileManager.Location).find("Carte SD"), std::string::npos) << FileManager.Location;
  EXPECT_NE(std::string(FileManager.FreeSpace).find("libres sur"), std::string::npos);
  // The summary is a text: not loaded; the long name cannot be found again.
  Choose("summary");
  Press(kMiFilesLoad);
  EXPECT_EQ(PostedErrors().back().rfind("Attention : Fichier Texte:", 0), 0u);
  Choose("\1onger_than_sixt");
  Press(kMiFilesLoad);
  EXPECT_EQ(PostedErrors().back(), "Nom de fichier trop long ou faux");
  // An empty list says so.
  ResetLegacyFileManagerState();
  OpenLegacyFileList(0, kListPictures, nullptr, nullptr);
  EXPECT_STREQ(FileManager.Rows[0], "Pas de fichier");
}

TEST_F(LegacyFileManager, ChargerLoadsTheChosenSetupAndTheListOpensAgain) {
  ::Setup.DateFormat = 2;
  ASSERT_EQ(WriteFileAtomically("\\SD card\\mine.cnf", &::Setup, sizeof ::Setup), 0u);
  WriteAt("broken.cnf", 59, "not a setup");
  ::Setup.DateFormat = 0;
  static int completions = 0;
  completions = 0;
  OpenLegacyFileList(
      0, kListSetupFiles, [] { ++completions; }, nullptr);
  Choose("mine");
  Press(kMiFilesLoad);
  EXPECT_EQ(::Setup.DateFormat, 2);
  EXPECT_EQ(completions, 1);
  // A file that is no setup: refused, the setup unchanged.
  ::Setup.DateFormat = 1;
  Choose("broken");
  Press(kMiFilesLoad);
  EXPECT_EQ(PostedErrors().back().rfind("Impossible d'ouvrir", 0), 0u);
  EXPECT_EQ(::Setup.DateFormat, 1);
  EXPECT_EQ(completions, 1);
  // "Retour" leaves for the main menu and frees the lists.
  Press(kMiReturn);
  EXPECT_EQ(FileListEntries, nullptr);
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiMainMode));
}

TEST_F(LegacyFileManager, TheFolderViewGoesInAndOutAndCreatesFolders) {
  root_.Write("sdcard/FolderREC/one.rec", "1");
  root_.Write("sdcard/FolderREC/FTPD.tmp", "x");
  root_.Write("sdcard/FolderREC/Deep/two.rec", "2");
  std::strcpy(::Setup.RecordFolder, "\\FolderREC\\");
  OpenFileManagerFromMenu();
  EXPECT_EQ(Prefs.FileContext, 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"..", "Deep"}));
  EXPECT_STREQ(FileManager.FolderFiles[0], "one.rec");
  EXPECT_STREQ(FileManager.FolderFiles[1], "");  // the file server's work file is not shown
  Choose("Deep");
  Press(kMiFilesGoTo);
  EXPECT_STREQ(::Setup.RecordFolder, "\\FolderREC\\Deep\\");
  EXPECT_STREQ(FileManager.FolderFiles[0], "two.rec");
  Choose("..");
  Press(kMiFilesGoTo);
  EXPECT_STREQ(::Setup.RecordFolder, "\\FolderREC\\");
  // "Création" "Répertoire": the name typed on the text entry, "Valider".
  Press(kMiFilesCreateFolder);
  ASSERT_EQ(LegacyInputMode, kInputTextEntry);
  std::memcpy(TextEntry.Buffer, "NEW DIR         ", 16);
  Press(kMiConfirm);
  EXPECT_TRUE(HostExists("FolderREC/NEW DIR"));
  EXPECT_EQ(LegacyInputMode, kInputFileManager);
  EXPECT_GE(RowOf("NEW DIR"), 0);
  // A name that would leave the folder is refused, nothing is made.
  Press(kMiFilesCreateFolder);
  std::memcpy(TextEntry.Buffer, "..              ", 16);
  Press(kMiConfirm);
  EXPECT_EQ(PostedErrors().back(), "Nom de fichier trop long ou faux");
  EXPECT_EQ(Names().size(), 3u);
  // The path the unused name routine builds: inner blanks as "_".
  std::memcpy(NewFolderName, "MY NAME         ", 16);
  BuildPathFromEditedName();
  EXPECT_STREQ(PathBuffer, "\\SD card\\FolderREC\\MY_NAME");
}

TEST_F(LegacyFileManager, DeletingAFileAFolderTreeOrEmptyingAFolder) {
  root_.Write("sdcard/FolderREC/keep.rec", "k");
  root_.Write("sdcard/FolderREC/Tree/a.rec", "a");
  root_.Write("sdcard/FolderREC/Tree/Sub/b.rec", "b");
  root_.Write("sdcard/FolderREC/Full/c.rec", "c");
  root_.Write("sdcard/Elsewhere/precious.rec", "p");
  std::filesystem::create_directory_symlink(root_.Host("sdcard/Elsewhere"), root_.Host("sdcard/FolderREC/Tree/link"));
  std::strcpy(::Setup.RecordFolder, "\\FolderREC\\");
  OpenFileManagerFromMenu();
  // ".." cannot go: an error tone, no question.
  Choose("..");
  Press(kMiFilesDelete);
  EXPECT_EQ(PendingToneSequence, kToneRunKeyError);
  EXPECT_EQ(KeyOf(kMiFilesConfirmDelete), -1);
  // A folder: "Attention : " and its name, then "Effacer" takes the tree.
  Choose("Tree");
  Press(kMiFilesDelete);
  EXPECT_STREQ(FileManager.Question, "Attention : Tree");
  EXPECT_NE(KeyOf(kMiFilesEmptyFolder), -1);
  Press(kMiFilesConfirmDelete);
  EXPECT_FALSE(HostExists("FolderREC/Tree"));
  EXPECT_TRUE(HostExists("Elsewhere/precious.rec"));  // the link went, not what it points at
  EXPECT_TRUE(HostExists("FolderREC/keep.rec"));
  // "Vider": the folder is made again, empty.
  Choose("Full");
  Press(kMiFilesDelete);
  Press(kMiFilesEmptyFolder);
  EXPECT_TRUE(HostExists("FolderREC/Full"));
  EXPECT_FALSE(HostExists("FolderREC/Full/c.rec"));
  // "Retour" of the question keeps everything.
  Choose("Full");
  Press(kMiFilesDelete);
  Press(kMiReturn);
  EXPECT_TRUE(HostExists("FolderREC/Full"));
  EXPECT_EQ(LegacyInputMode, kInputFileManager);
  // A file of a record list: "Confirmer", then gone.
  ResetLegacyFileManagerState();
  std::strcpy(Prefs.FolderText57B, "\\FolderREC\\");
  OpenLegacyFileList(2, kListRecords, nullptr, nullptr);
  Choose("keep");
  Press(kMiFilesDelete);
  EXPECT_STREQ(FileManager.Question, "Confirmer");
  Press(kMiFilesConfirmDelete);
  EXPECT_FALSE(HostExists("FolderREC/keep.rec"));
  EXPECT_EQ(Names(), std::vector<std::string>{});
}

// A volume root is refused in every spelling that names it: "." parts,
// doubled or mixed separators, another case, ".." that climbs to it or past
// it; another spelling of a folder below the root is that folder.
TEST_F(LegacyFileManager, DeleteFolderRecursiveStaysBelowTheVolumeRoot) {
  root_.Write("sdcard/A/B/c.txt", "c");
  root_.Write("flashdisk/app.bin", "a");
  for (const char16_t* p :
       {u"\\SD card", u"\\SD card\\", u"\\SD card\\.", u"\\SD card\\.\\", u"\\sd card\\\\.", u"\\SD card/.",
        u"/sd CARD/././/", u"SD card\\.", u"\\SD card\\A\\..", u"\\SD card\\A\\.\\..\\", u"\\SD card\\A\\B\\..\\..",
        u"\\SD card\\..\\flashdisk", u"\\flashdisk\\.", u"\\FLASHDISK\\", u"\\flashdisk/.\\", u"\\SD card\\*",
        u"\\SD card\\A*", u"\\nowhere\\A"}) {
    EXPECT_EQ(DeleteFolderRecursive(p), 0) << plat::Utf16ToCp1252(p);
    EXPECT_TRUE(HostExists("A/B/c.txt")) << plat::Utf16ToCp1252(p);
    EXPECT_TRUE(root_.Exists("flashdisk/app.bin")) << plat::Utf16ToCp1252(p);
  }
  const std::u16string long_path = u"\\SD card\\A\\" + std::u16string(130, u'x');
  EXPECT_EQ(DeleteFolderRecursive(long_path.c_str()), 0);
  EXPECT_EQ(DeleteFolderRecursive(u"/sd card//a/./"), 1);
  EXPECT_FALSE(HostExists("A"));
  EXPECT_TRUE(HostExists(""));
}

// Links to the folder itself and to its parent, chosen in the folder view and
// deleted or emptied, or met inside a tree: each goes as a link, and what it
// points at stays, whatever spelling reaches it.
TEST_F(LegacyFileManager, ALinkChosenOrMetInTheTreeGoesAsALink) {
  root_.Write("sdcard/FolderREC/keep.rec", "k");
  root_.Write("sdcard/FolderREC/Sub/s.rec", "s");
  root_.Write("sdcard/other.txt", "o");
  auto link = [this](const char* target, const std::string& at) {
    ASSERT_EQ(::symlink(target, root_.Host("sdcard/" + at).c_str()), 0) << at;
  };
  auto untouched = [this](const std::string& what) {
    EXPECT_EQ(root_.Read("sdcard/FolderREC/keep.rec"), "k") << what;
    EXPECT_EQ(root_.Read("sdcard/other.txt"), "o") << what;
  };
  link("..", "FolderREC/up");
  link(".", "FolderREC/here");
  std::strcpy(::Setup.RecordFolder, "\\FolderREC\\");
  OpenFileManagerFromMenu();
  EXPECT_EQ(Names(), (std::vector<std::string>{"..", "here", "Sub", "up"}));
  struct Case {
    const char* name;
    MenuRecordId item;  // "Effacer" or "Vider"
  };
  for (const Case& c : {Case{"up", kMiFilesConfirmDelete}, Case{"here", kMiFilesEmptyFolder}}) {
    Choose(c.name);
    Press(kMiFilesDelete);
    Press(c.item);
    const std::string at = std::string("FolderREC/") + c.name;
    EXPECT_FALSE(std::filesystem::is_symlink(root_.Host("sdcard/" + at))) << c.name;
    untouched(c.name);
    EXPECT_EQ(root_.Read("sdcard/FolderREC/Sub/s.rec"), "s") << c.name;
  }
  // "Vider" made the folder again: an empty one of the volume, no link.
  EXPECT_TRUE(std::filesystem::is_directory(root_.Host("sdcard/FolderREC/here")));
  EXPECT_TRUE(std::filesystem::is_empty(root_.Host("sdcard/FolderREC/here")));
  const std::vector<std::string> posted = PostedErrors();
  EXPECT_EQ(std::count(posted.begin(), posted.end(), "Impossible"), 0);

  // The link itself named through other spellings.
  for (const char16_t* p :
       {u"\\SD card\\FolderREC\\up\\", u"\\sd card\\folderrec\\UP\\.", u"/SD card//FolderREC/./up/"}) {
    link("..", "FolderREC/up");
    EXPECT_EQ(DeleteFolderRecursive(p), 1) << plat::Utf16ToCp1252(p);
    EXPECT_FALSE(std::filesystem::is_symlink(root_.Host("sdcard/FolderREC/up"))) << plat::Utf16ToCp1252(p);
    untouched(plat::Utf16ToCp1252(p));
  }

  // Links met inside a tree: to the card, to the tree's parent, to itself.
  link("../..", "FolderREC/Sub/card");
  link("..", "FolderREC/Sub/parent");
  link(".", "FolderREC/Sub/self");
  OpenFileManagerFromMenu();
  Choose("Sub");
  Press(kMiFilesDelete);
  Press(kMiFilesConfirmDelete);
  EXPECT_FALSE(HostExists("FolderREC/Sub"));
  untouched("the tree");
}

TEST_F(LegacyFileManager, CopyAndPasteAFileIntoAnotherFolder) {
  const std::string content(250000, 'r');  // more than two copy chunks
  root_.Write("sdcard/FolderREC/rec1.rec", content);
  root_.Write("sdcard/FolderREC/Target/rec1.rec", "an older copy");
  std::strcpy(Prefs.FolderText57B, "\\FolderREC\\");
  std::strcpy(::Setup.RecordFolder, "\\FolderREC\\");
  OpenLegacyFileList(2, kListRecords, nullptr, nullptr);
  Choose("rec1");
  Press(kMiFilesCopy);  // the folder view of the SD card for the destination
  EXPECT_EQ(FileManager.FolderMode, 1);
  ASSERT_NE(KeyOf(kMiFilesPaste), -1);
  // Pasted where it already is: refused, the file left whole.
  Press(kMiFilesPaste);
  EXPECT_EQ(PostedErrors().back(), "Impossible");
  EXPECT_EQ(SizeOf("\\SD card\\FolderREC\\rec1.rec"), content.size());
  Choose("Target");
  Press(kMiFilesGoTo);
  Press(kMiFilesPaste);  // replaces the older copy
  EXPECT_EQ(root_.Read("sdcard/FolderREC/Target/rec1.rec"), content);
  EXPECT_FALSE(HostExists("FolderREC/Target/rec1.rec.tmp"));
  EXPECT_EQ(KeyOf(kMiFilesPaste), -1);  // the clipboard is used up
}

TEST_F(LegacyFileManager, TheArrowsScrollByAPageLessOneRowAndTheMediumFallsBack) {
  for (int i = 0; i < 45; ++i) WriteAt("s" + std::to_string(100 + i) + ".cnf", i);
  OpenLegacyFileList(0, kListSetupFiles, nullptr, nullptr);
  EXPECT_EQ(FileManager.ScrollBarShown, 1);
  EXPECT_EQ(FileManager.RowCount, kFileManagerRows);
  Press(kMiFilesDown);
  EXPECT_EQ(FileManager.FirstShown, 19u);
  Press(kMiFilesDown);
  Press(kMiFilesDown);  // no further than the last page
  EXPECT_EQ(FileManager.FirstShown, 38u);
  EXPECT_EQ(FileManager.RowCount, 7);
  Press(kMiFilesUp);
  EXPECT_EQ(FileManager.FirstShown, 19u);
  // The USB disk is not there: the medium stays the SD card.
  Press(kMiFilesMedium);
  EXPECT_EQ(PostedErrors().back(), "Pas de disque ou de clé USB ");
  EXPECT_EQ(Prefs.BrowseVolume, 0);
  EXPECT_EQ(FileManager.VolumeChoice, 0);
}

TEST_F(LegacyFileManager, TheOverwriteQuestionDeletesTheNamedFileAndRepeatsTheSave) {
  root_.Write("sdcard/exists.cnf", "old");
  static int repeats = 0;
  repeats = 0;
  LegacyInputMode = kInputMenu;
  LegacyScreenId = kLegacyScreenMainMenu;
  PlaceMenuItem(0, MenuRecord(kMiSetupSave));
  AskFileOverwrite("\\SD card\\exists.cnf", [] { ++repeats; });
  std::strcpy(PathBuffer, "\\SD card\\something else");  // the shared buffer moves on meanwhile
  EXPECT_EQ(Slots(), (std::vector<const MenuItem*>{MenuRecord(kMiReturn), MenuRecord(kMiConfirm)}));
  Press(kMiConfirm);
  EXPECT_FALSE(HostExists("exists.cnf"));
  EXPECT_EQ(repeats, 1);
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiSetupSave));
}

}  // namespace
