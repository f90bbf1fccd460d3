// The file window's actions, each started from its key after its question or
// the text keyboard, on temporary SD card and USB disk volumes: the copies
// (single, folder with the free-space check, multi-copy through the worker and
// its progress popup), the deletes (the root refused, a failure reported), the
// name entry, the replace, the new folder, and the opening of setups, records
// and pictures with the replay question window.
#include "ui/system/file_actions.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "acquisition/recorder_state.h"
#include "chart/chart_columns.h"
#include "core/channel_set.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/setup_files.h"
#include "core/text_export.h"
#include "platform/os/files.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/content_control.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/text_block.h"
#include "recording/file_copy.h"
#include "recording/record_loading.h"
#include "recording/recording_services.h"
#include "support/file_window_fixture.h"
#include "support/frame_reading.h"
#include "support/loaded_record_fixture.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status_services.h"
#include "ui/trace/channel_zoom.h"

namespace {

using qar_test::FileWindow;

plat::VolumeFault WriteProtected() {
  plat::VolumeFault f;
  f.write_protected = true;
  return f;
}
plat::VolumeFault FreeBytes(uint64_t n) {
  plat::VolumeFault f;
  f.free_bytes = n;
  return f;
}
using qar_test::UiDriver;

// The time in seconds after `from` in a text ("1=759.9ms", "T=19.93ms",
// "760ms"), and half a unit of its last decimal; NaN without a number.
std::pair<double, double> SecondsAfter(const std::string& text, const std::string& from) {
  const size_t at = text.find(from);
  if (at == std::string::npos) return {NAN, 0};
  const char* start = text.c_str() + at + from.size();
  char* end = nullptr;
  const double v = std::strtod(start, &end);
  if (end == start) return {NAN, 0};
  const char* point = std::find(start, static_cast<const char*>(end), '.');
  const double half = 0.5 * std::pow(10.0, -double(point < end ? end - point - 1 : 0));
  const std::string unit(end);
  const double scale = unit.rfind("ms", 0) == 0 ? 1e-3 : unit.rfind("\xC2\xB5s", 0) == 0 ? 1e-6 : 1.0;
  return {v * scale, half * scale};
}

class FileActions : public FileWindow {
 protected:
  void SetUp() override {
    FileWindow::SetUp();
    EXPECT_TRUE(plat::SetVolumePresent(plat::Volume::UsbHd, true));
    ASSERT_TRUE(plat::VolumePresent(plat::Volume::UsbHd));
    ResetFileCopyState();
  }
  void TearDown() override {
    // A worker the test left running (an unusable record's check, say)
    // would finish in the next test and change what that test reads.
    if (std::shared_ptr<plat::Thread> worker = LastFileWorker()) {
      EXPECT_TRUE(worker->Join(10000));
    }
    plat::ClearVolumeFaults();
    ResetFileCopyState();
    FileWindow::TearDown();
  }
  // The background thread's share: the deferred calls and the copy job's steps.
  void RunBackground() {
    RunBackgroundCalls();
    for (int i = 0; i < 1000 && CopyState != kCopyIdle; i++) StepFileCopy();
    Advance(5);
  }
  // The worker's end and what it handed to the user interface.
  void FinishWorker() {
    std::shared_ptr<plat::Thread> worker = LastFileWorker();
    ASSERT_NE(worker, nullptr);
    ASSERT_TRUE(worker->Join(10000));
    Advance(5);
  }
  std::string Error() { return TopId() == kWndErreur ? plat::Utf16ToCp1252(ErrorText) : "<no error>"; }
  void Check(size_t item) {
    auto* box = dynamic_cast<plat::xaml::CheckBox*>(FileItem(item)->Children().At(1));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Tap(box));
    Advance(5);
  }
  bool Shown(int key) { return UiDriver::Visible(In<plat::xaml::Grid>("grdFichier")->Children().At(size_t(key))); }
  // The keyboard's text as typed, then its exit key.
  void Type(const std::string& text) { TypeOnKeyboard(text); }
};

// ---- copy ----

TEST_F(FileActions, AFileIsCopiedToTheUsbDiskAndBack) {
  OpenIn(0);
  TapFile(0);  // \SD card\setup.cnf
  Key(4);
  EXPECT_EQ(Question(), "Copier le fichier sur la clé USB ?");
  Answer(true);
  EXPECT_FALSE(StillOpen());
  EXPECT_EQ(results_, 1);
  EXPECT_STREQ(PathBuffer, "\\SD card\\setup.cnf");
  EXPECT_EQ(SelectionIsFile, 1);
  RunBackground();
  EXPECT_EQ(root_.Read("usbhd/setup.cnf"), std::string(100, 'x'));

  // From the USB disk to the SD card.
  root_.Write("usbhd/usb.txt", "from the disk");
  SetTime("usbhd/usb.txt", ::time(nullptr) + 60);  // newer than the copy, whatever second the copy fell in
  OpenIn(0);
  Key(3);
  ASSERT_EQ(FileNames(), (std::vector<std::string>{"\\USB HD\\usb.txt", "\\USB HD\\setup.cnf"}));
  TapFile(0);
  Key(5);
  EXPECT_EQ(Question(), "Copier le fichier sur la carte SD ?");
  Answer(true);
  RunBackground();
  EXPECT_EQ(root_.Read("sdcard/usb.txt"), "from the disk");
}

TEST_F(FileActions, AFolderIsCopiedOnlyWhenItFitsTheFreeSpace) {
  constexpr uint64_t kFolderBytes = 1023 + 1536 + 1024 + 5;  // FolderREC with Sub
  struct Case {
    uint64_t free;
    bool copied;
  };
  for (const Case c : {Case{kFolderBytes - 1, false}, Case{kFolderBytes, true}}) {
    SCOPED_TRACE(c.free);
    plat::SetVolumeFault(plat::Volume::UsbHd, FreeBytes(c.free));
    OpenIn(0);
    TapFolder(1);
    Key(4);
    Answer(true);
    EXPECT_EQ(FolderSizeTotal, kFolderBytes);  // the folder's own size, not added to the last one
    EXPECT_STREQ(PathBuffer, "\\SD card\\FolderREC");
    EXPECT_EQ(SelectionIsFile, 0);
    if (!c.copied) {
      EXPECT_EQ(PendingBackgroundCalls(), 0);
      EXPECT_EQ(Error(), "Disque plein");
      RemoveTopWindow();
    }
    RunBackground();
    EXPECT_EQ(root_.Exists("usbhd/FolderREC/Sub/deep.rec"), c.copied);
  }
}

TEST_F(FileActions, CheckedFilesOfASubFolderLandInTheOtherVolumesRoot) {
  root_.Write("usbhd/a.cnf", "kept");
  OpenIn(0);
  TapFolder(1);
  Key(14);
  ASSERT_EQ(FileNames()[0], "\\SD card\\FolderREC\\a.cnf");
  ASSERT_EQ(FileNames()[2], "\\SD card\\FolderREC\\File_Record_0001.rec");
  Check(0);
  Check(2);
  Key(4);
  Answer(true);
  // Message 9: the copy progress popup while the worker runs.
  EXPECT_EQ(TopId(), kWndAbort);
  FinishWorker();
  // Message 11 removed it.
  EXPECT_EQ(PopupDepth, 0);
  EXPECT_EQ(root_.Read("usbhd/a.cnf"), "kept");
  EXPECT_EQ(root_.Read("usbhd/File_Record_0001.rec"), std::string(1023, 'x'));
  EXPECT_FALSE(root_.Exists("usbhd/FolderREC"));
  EXPECT_FALSE(root_.Exists("usbhd/File_Record_0002.rec"));
  EXPECT_EQ(ProgressPercent, 100);
}

TEST_F(FileActions, TheCopyProgressIsThePercentOfTheFile) {
  struct Case {
    uint64_t total, done;
    uint8_t percent;
  };
  for (const Case c : {Case{10000, 2500, 25}, Case{10000, 9999, 99}, Case{10000, 10000, 100}, Case{0, 0, 100}}) {
    ProgressPercent = 7;
    EXPECT_TRUE(CopyProgressRoutine(c.total, c.done));
    EXPECT_EQ(ProgressPercent, c.percent) << c.total << " " << c.done;
  }
}

TEST_F(FileActions, NoIsAnsweredToTheCopyAndNothingIsCopied) {
  OpenIn(0);
  TapFile(0);
  Key(4);
  Answer(false);
  EXPECT_EQ(results_, 1);
  RunBackground();
  EXPECT_FALSE(root_.Exists("usbhd/setup.cnf"));
}

// ---- delete ----

TEST_F(FileActions, AFileIsDeletedAfterTheQuestion) {
  OpenIn(0);
  TapFolder(1);
  TapFile(0);  // a.cnf
  Key(10);
  EXPECT_EQ(Question(), "Supprimer le fichier");
  Answer(true);
  FinishWorker();
  EXPECT_TRUE(StillOpen());
  EXPECT_EQ(TopId(), kWndFichier);
  EXPECT_FALSE(root_.Exists("sdcard/FolderREC/a.cnf"));
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"\\SD card\\FolderREC\\File_Record_0002.rec",
                                                   "\\SD card\\FolderREC\\File_Record_0001.rec"}));
  EXPECT_EQ(FileIndex, -1);
  EXPECT_FALSE(Shown(10));
}

TEST_F(FileActions, AFolderIsDeletedWithItsContent) {
  OpenIn(0);
  TapFolder(1);  // FolderREC, with Sub
  Key(10);
  EXPECT_EQ(Question(), "Supprimer le dossier");
  Answer(true);
  FinishWorker();
  EXPECT_FALSE(root_.Exists("sdcard/FolderREC"));
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"\\SD card\\*", "\\SD card\\Pictures\\*"}));
  // The item before it is selected: the root, which is never deleted.
  EXPECT_EQ(FolderIndex, 0);
  EXPECT_EQ(Folders()->GetSelectedIndex(), 0);
  EXPECT_FALSE(Shown(10));
}

TEST_F(FileActions, TheCheckedFilesAreDeleted) {
  OpenIn(0);
  TapFolder(1);
  Key(14);
  Check(0);
  Check(1);
  ASSERT_EQ(CheckedFileItems(),
            (std::vector<std::string>{"\\SD card\\FolderREC\\a.cnf", "\\SD card\\FolderREC\\File_Record_0002.rec"}));
  Key(10);
  EXPECT_EQ(Question(), "Supprimer le fichier");  // not their folder, though its list was touched last
  Answer(true);
  FinishWorker();
  EXPECT_FALSE(root_.Exists("sdcard/FolderREC/a.cnf"));
  EXPECT_FALSE(root_.Exists("sdcard/FolderREC/File_Record_0002.rec"));
  EXPECT_TRUE(root_.Exists("sdcard/FolderREC/File_Record_0001.rec"));
}

TEST_F(FileActions, TheVolumeRootIsNeverDeleted) {
  OpenIn(0);
  TapFolder(0);
  EXPECT_EQ(FolderIndex, 0);
  EXPECT_FALSE(Shown(10));
  // Reached all the same: refused, nothing asked.
  FileWindowDelete();
  Advance(5);
  EXPECT_EQ(Error(), "La racine du volume ne peut pas être supprimée");
  EXPECT_TRUE(root_.Exists("sdcard/setup.cnf"));
  // Nor by the platform's delete.
  EXPECT_FALSE(plat::DeleteTree(u"\\SD card\\"));
  EXPECT_FALSE(plat::DeleteTree(u"\\SD card"));
  EXPECT_FALSE(plat::DeleteTree(u"\\SD card\\FolderREC\\..\\.."));
  EXPECT_TRUE(root_.Exists("sdcard/FolderREC/a.cnf"));
}

// Links in FolderREC to the folder itself and to the card are listed among
// the files (they are no plain folders); deleting one takes the link away,
// never what it points at.
TEST_F(FileActions, ALinkIsDeletedAsALink) {
  ASSERT_EQ(::symlink("..", root_.Host("sdcard/FolderREC/up").c_str()), 0);
  ASSERT_EQ(::symlink(".", root_.Host("sdcard/FolderREC/here").c_str()), 0);
  for (const char* name : {"up", "here"}) {
    SCOPED_TRACE(name);
    OpenIn(0);
    TapFolder(1);
    const std::vector<std::string> names = FileNames();
    const auto at = std::find(names.begin(), names.end(), std::string("\\SD card\\FolderREC\\") + name);
    ASSERT_NE(at, names.end());
    TapFile(size_t(at - names.begin()));
    Key(10);
    Answer(true);
    FinishWorker();
    EXPECT_FALSE(std::filesystem::is_symlink(root_.Host(std::string("sdcard/FolderREC/") + name)));
    for (const char* kept : {"sdcard/setup.cnf", "sdcard/FolderREC/a.cnf", "sdcard/FolderREC/File_Record_0001.rec",
                             "sdcard/FolderREC/Sub/deep.rec", "sdcard/Pictures/photo.JPEG"})
      EXPECT_TRUE(root_.Exists(kept)) << kept;
    ResetFileSelection();
    RemoveTopWindow();
  }
}

TEST_F(FileActions, AFailingDeleteIsReportedAndTheListsShowWhatIsLeft) {
  OpenIn(0);
  TapFolder(1);
  TapFile(0);
  plat::SetVolumeFault(plat::Volume::SdCard, WriteProtected());
  Key(10);
  Answer(true);
  FinishWorker();
  EXPECT_EQ(Error(), RecordFileStateText(kFileStateWriteProtected));
  EXPECT_TRUE(root_.Exists("sdcard/FolderREC/a.cnf"));
  RemoveTopWindow();
  EXPECT_EQ(TopId(), kWndFichier);
  EXPECT_EQ(FileNames().size(), 3u);
}

// ---- name entry ----

TEST_F(FileActions, TypedNamesAreMadeSafe) {
  struct Case {
    std::u16string typed, kept;
    bool usable;
  };
  for (const Case& c :
       {Case{u"a:b*c", u"a_b_c", true}, Case{u"\\/:*?\"<>|", u"_________", true},
        Case{u"ABCDEFGHIJKLMNOP", u"ABCDEFGHIJKLMNOP", true}, Case{u"ABCDEFGHIJKLMNOPQR", u"ABCDEFGHIJKLMNOP", true},
        Case{u"..", u"..", false}, Case{u".", u".", false}, Case{u"", u"", false}, Case{u"..x", u"..x", true}}) {
    char16_t text[32] = {};
    std::copy(c.typed.begin(), c.typed.end(), text);
    SanitizeFileName(text);
    EXPECT_EQ(std::u16string(text), c.kept);
    EXPECT_EQ(IsUsableFileName(text), c.usable) << plat::Utf16ToCp1252(c.kept);
  }
}

TEST_F(FileActions, TheSetupIsSavedUnderTheTypedName) {
  OpenIn(0);
  TapFolder(1);
  Key(7);
  EXPECT_EQ(KeyboardPrompt(), "Nom de fichier");
  EXPECT_EQ(TextPadExchange.maxLength, 16u);
  Type("ESSAI");
  EXPECT_FALSE(StillOpen());
  EXPECT_EQ(results_, 1);
  EXPECT_STREQ(PathBuffer, "\\SD card\\FolderREC\\ESSAI.cnf");
  EXPECT_STREQ(Prefs.BrowseFolder, "\\FolderREC\\");
  EXPECT_EQ(PendingBackgroundCallAt(0), &DeferredSaveSetupAs);
  RunBackground();
  ASSERT_TRUE(root_.Exists("sdcard/FolderREC/ESSAI.cnf"));
  EXPECT_GT(root_.Read("sdcard/FolderREC/ESSAI.cnf").size(), 1000u);

  // An existing name: the file stays as it was.
  OpenIn(0);
  TapFolder(1);
  Key(7);
  Type("A");
  RunBackground();
  EXPECT_EQ(root_.Read("sdcard/FolderREC/a.cnf"), std::string(1024, 'x'));
}

TEST_F(FileActions, TheRecordNameSetsThePrefixAndThePath) {
  OpenIn(1, 0, 0, 1);  // a name choice
  ASSERT_TRUE(Shown(7));
  Key(7);
  EXPECT_EQ(TextPadExchange.maxLength, 12u);
  Type("ESSAI");
  EXPECT_STREQ(::Setup.RecordFileStem, "ESSAI");
  EXPECT_STREQ(PathBuffer, "\\SD card\\FolderREC\\ESSAI");
  EXPECT_EQ(plat::Utf16ToCp1252(FilePathExchange), "\\SD card\\FolderREC\\ESSAI");
  Advance(10);
  EXPECT_EQ(results_, 1);
  EXPECT_EQ(FileWindowExited, 0);
}

TEST_F(FileActions, ANameThatIsNoFileNameIsRefused) {
  OpenIn(0);
  TapFolder(1);
  Key(7);
  Type("");  // ".." and "." are refused alike (the table above)
  EXPECT_EQ(Error(), "Nom de fichier invalide");
  EXPECT_EQ(PendingBackgroundCalls(), 0);
  RemoveTopWindow();
  std::strcpy(::Setup.RecordFileStem, "File_Record_");
  OpenIn(1, 0, 0, 1);
  Key(7);
  Type("");
  EXPECT_EQ(Error(), "Nom de fichier invalide");
  EXPECT_STREQ(::Setup.RecordFileStem, "File_Record_");
}

// ---- replace ----

TEST_F(FileActions, ASetupFileIsReplaced) {
  OpenIn(0);
  TapFolder(1);
  TapFile(0);  // a.cnf
  ASSERT_TRUE(Shown(8));
  Key(8);
  EXPECT_EQ(Question(), "Remplacer fichier");
  Answer(true);
  FinishWorker();
  EXPECT_FALSE(StillOpen());
  EXPECT_EQ(results_, 1);
  EXPECT_STREQ(PathBuffer, "\\SD card\\FolderREC\\a.cnf");
  RunBackground();
  ASSERT_TRUE(root_.Exists("sdcard/FolderREC/a.cnf"));
  EXPECT_NE(root_.Read("sdcard/FolderREC/a.cnf"), std::string(1024, 'x'));
}

TEST_F(FileActions, TheReplaceRefusesOtherFilesAndNoKeepsTheFile) {
  OpenIn(0);
  TapFolder(1);
  TapFile(1);  // File_Record_0002.rec
  Key(8);
  EXPECT_EQ(Error(), "Ce fichier n'est pas un fichier de configuration");
  RemoveTopWindow();
  TapFile(0);
  Key(8);
  Answer(false);
  EXPECT_FALSE(StillOpen());
  EXPECT_EQ(LastFileWorker(), nullptr);
  EXPECT_EQ(root_.Read("sdcard/FolderREC/a.cnf"), std::string(1024, 'x'));
}

// ---- new folder ----

TEST_F(FileActions, ANewFolderBecomesTheCurrentFolder) {
  OpenIn(0);
  TapFolder(1);
  Key(9);
  EXPECT_EQ(KeyboardPrompt(), "Entrez le nom du nouveau répertoire");
  Type("NEUF");
  EXPECT_TRUE(StillOpen());
  EXPECT_TRUE(root_.Exists("sdcard/FolderREC/NEUF"));
  EXPECT_STREQ(Prefs.BrowseFolder, "\\FolderREC\\NEUF\\");
  EXPECT_EQ(FolderNames()[size_t(Folders()->GetSelectedIndex())], "\\SD card\\FolderREC\\NEUF\\*");
}

TEST_F(FileActions, ANewRecordingFolderIsTakenWhereTheSetupCheckAcceptsIt) {
  OpenIn(1, 1, 1, 0);  // a folder choice
  TapFolder(0);
  ASSERT_TRUE(Shown(9));
  Key(9);
  Type("MESURES");
  EXPECT_STREQ(::Setup.RecordFolder, "\\MESURES\\");
  EXPECT_TRUE(StillOpen());
  // One level deeper: created, but the recording folder stays.
  TapFolder(1);
  ASSERT_EQ(FolderNames()[1], "\\SD card\\FolderREC\\*");
  Key(9);
  Type("SOUS");
  EXPECT_TRUE(root_.Exists("sdcard/FolderREC/SOUS"));
  EXPECT_STREQ(::Setup.RecordFolder, "\\MESURES\\");
}

TEST_F(FileActions, AFolderThatCannotBeCreatedIsReported) {
  OpenIn(0);
  TapFolder(1);
  plat::SetVolumeFault(plat::Volume::SdCard, WriteProtected());
  Key(9);
  Type("NEUF");
  EXPECT_EQ(Error(), "Impossible de créer le répertoire");
  EXPECT_FALSE(root_.Exists("sdcard/FolderREC/NEUF"));
  EXPECT_STREQ(Prefs.BrowseFolder, "\\");
}

// ---- open ----

TEST_F(FileActions, ASetupFileIsLoadedAfterTheQuestion) {
  ASSERT_EQ(SaveSetupAs("\\SD card\\Pictures\\setup"), 0u);
  std::filesystem::rename(root_.Host("sdcard/Pictures/setup.cnf"), root_.Host("sdcard/Pictures/setup.CNF"));
  root_.Write("sdcard/Pictures/notes.cnf.txt", "notes");
  OpenIn(0, 1);
  TapFolder(3);
  ASSERT_EQ(FileNames()[0], "\\SD card\\Pictures\\notes.cnf.txt");
  TapFile(0);
  Key(6);
  EXPECT_EQ(Error(), "Ce fichier n'est pas un fichier de configuration");
  RemoveTopWindow();
  ASSERT_EQ(FileNames()[1], "\\SD card\\Pictures\\setup.CNF");
  TapFile(1);
  Key(6);
  EXPECT_EQ(Question(), "Charger la configuration sélectionnée?");
  Answer(true);
  EXPECT_FALSE(StillOpen());
  EXPECT_STREQ(Prefs.BrowseFolder, "\\Pictures\\");
  EXPECT_EQ(PendingBackgroundCallAt(0), &DeferredLoadSetupFile);
  RunBackground();
  Advance(20);
  EXPECT_EQ(CurrentPageId.load(), kPageConfig);
}

TEST_F(FileActions, APictureIsHandedBackByItsExtension) {
  root_.Write("sdcard/Pictures/x.jpeg", "jpeg");
  root_.Write("sdcard/Pictures/x.gif", "gif");
  std::strcpy(Prefs.ChartImageFolder, "\\Pictures\\");
  OpenIn(3, 0, 0, 1);  // a picture choice in the current picture folder
  std::vector<std::string> names = FileNames();
  const auto at = [&](const char* n) { return size_t(std::find(names.begin(), names.end(), n) - names.begin()); };
  TapFile(at("\\SD card\\Pictures\\x.gif"));
  Key(6);
  EXPECT_EQ(Error(), "Format de fichier non supporté");
  RemoveTopWindow();
  TapFile(at("\\SD card\\Pictures\\x.jpeg"));
  Key(6);
  EXPECT_STREQ(::Setup.PictureFileName, "x.jpeg");
  EXPECT_STREQ(Prefs.ChartImageFolder, "\\Pictures\\");
  Advance(10);
  EXPECT_EQ(results_, 1);
  EXPECT_FALSE(StillOpen());
}

// A record as the recording path writes it (made once, on its own data root).
class RecordMaker : public qar_test::LoadedRecordFixture {
 public:
  void TestBody() override {}
  static const std::string& Bytes(uint64_t frames) {
    static std::string made[2];
    std::string& slot = made[frames == 0 ? 0 : 1];
    if (slot.empty()) {
      RecordMaker maker;
      maker.SetUp();
      slot = maker.RecordScans(frames);
      maker.TearDown();
    }
    return slot;
  }
};

class RecordOpening : public FileActions {
 protected:
  // Before any fixture of the suite is made: the maker sets up a data root of its own.
  static void SetUpTestSuite() {
    RecordMaker::Bytes(2000);
    RecordMaker::Bytes(0);
  }
  void SetUp() override {
    record_ = RecordMaker::Bytes(2000);
    empty_ = RecordMaker::Bytes(0);
    FileActions::SetUp();
    // The instrument the records were made on: its three modules hold the
    // record's channels (a setup check drops channels of missing modules).
    ModuleCount = 3;
    root_.Write("sdcard/FolderREC/File_Record_0001.rec", record_);
    // The record view draws with the shared brushes the program makes at
    // its start.
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
  }
  void TearDown() override {
    ResetRecordLoadingState();  // a replay left open lets go of its file
    ResetSharedXamlObjects();
    FileActions::TearDown();
  }
  // The record's key 6 in context 2, open mode.
  void OpenRecord(const std::string& host_name) {
    OpenIn(2, 1);
    TapFolder(1);
    const std::vector<std::string> names = FileNames();
    const std::string want = "\\SD card\\FolderREC\\" + host_name;
    const size_t i = size_t(std::find(names.begin(), names.end(), want) - names.begin());
    ASSERT_LT(i, names.size()) << want;
    TapFile(i);
    Key(6);
  }
  plat::xaml::Grid* PlayGrid() { return Find<plat::xaml::Grid>(Top(), "grdPlay").get(); }
  std::string PlayText(int child) {
    return plat::Utf16ToCp1252(UiDriver::Text(PlayGrid()->Children().At(size_t(child))));
  }
  void SavePopupPicture(const std::string& name) {
    Pump();
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/" + name + ".png"));
  }
  std::string record_, empty_;
};

TEST_F(RecordOpening, OkWithTheBoxTickedReplaysTheRecordWithItsConfiguration) {
  OpenRecord("File_Record_0001.rec");
  ASSERT_EQ(TopId(), kWndPlay);
  EXPECT_STREQ(Prefs.FolderText57B, "\\FolderREC\\");
  EXPECT_EQ(PlayText(0), "Charger fichier :\nFile_Record_0001.rec ?");
  EXPECT_EQ(
      plat::Utf16ToCp1252(dynamic_cast<plat::xaml::ContentControl*>(PlayGrid()->Children().At(1))->GetContentText()),
      "Charger configuration ?");
  EXPECT_EQ(LoadWithConfiguration, 0);
  ASSERT_TRUE(Tap(Find<plat::xaml::CheckBox>(Top(), "chkgrdPlay_1").get()));
  Advance(5);
  EXPECT_EQ(LoadWithConfiguration, 1);
  ::Setup.ValidChannels = qar_test::ChannelsOf({1});  // the record's configuration replaces it
  ASSERT_TRUE(Tap(Find<Button>(Top(), "btngrdPlay_2").get()));
  Advance(50);
  EXPECT_EQ(PopupDepth, 0);
  EXPECT_EQ(results_, 0);
  EXPECT_STREQ(ReplayFileName, "\\SD card\\FolderREC\\File_Record_0001.rec");
  EXPECT_EQ(RecordLoaded, 1);
  EXPECT_EQ(CurrentPageId.load(), kPageFt);
  EXPECT_TRUE(ChannelSetTest(::Setup.ValidChannels, 5));
  EXPECT_FALSE(ChannelSetTest(::Setup.ValidChannels, 1));
}

TEST_F(RecordOpening, OkWithoutTheBoxKeepsTheCurrentConfiguration) {
  OpenRecord("File_Record_0001.rec");
  ::Setup.ValidChannels = qar_test::ChannelsOf({1});
  ASSERT_TRUE(Tap(Find<Button>(Top(), "btngrdPlay_2").get()));
  Advance(50);
  EXPECT_EQ(RecordLoaded, 1);
  EXPECT_STREQ(ReplayFileName, "\\SD card\\FolderREC\\File_Record_0001.rec");
  EXPECT_TRUE(ChannelSetTest(::Setup.ValidChannels, 1));
  EXPECT_FALSE(ChannelSetTest(::Setup.ValidChannels, 5));
}

TEST_F(RecordOpening, CancelClosesBothWindowsAndReplaysNothing) {
  OpenRecord("File_Record_0001.rec");
  ReplayViewComplete = 0;
  ASSERT_TRUE(Tap(Find<Button>(Top(), "btngrdPlay_3").get()));
  Advance(50);
  EXPECT_EQ(PopupDepth, 0);
  EXPECT_EQ(results_, 0);
  EXPECT_EQ(ReplayViewComplete, 1);  // the view beneath is not redrawn
  EXPECT_STREQ(ReplayFileName, "");
  EXPECT_EQ(CurrentPageId.load(), kPageHome);
}

// The channel zooms of what was shown before: a record opened starts at its
// channels' own scales; a cancelled opening keeps them.
TEST_F(RecordOpening, OkForgetsTheChannelZoomsAndCancelKeepsThem) {
  for (uint32_t ch : {0u, 5u, 243u}) ASSERT_TRUE(SaveChannelZoom(ch));
  OpenRecord("File_Record_0001.rec");
  ASSERT_TRUE(Tap(Find<Button>(Top(), "btngrdPlay_3").get()));
  Advance(50);
  EXPECT_EQ(ChannelZoomSaved[0], 1);
  EXPECT_EQ(ChannelZoomSaved[243], 1);
  OpenRecord("File_Record_0001.rec");
  ASSERT_TRUE(Tap(Find<Button>(Top(), "btngrdPlay_2").get()));
  Advance(50);
  ASSERT_EQ(CurrentPageId.load(), kPageFt);
  EXPECT_EQ(std::count(std::begin(ChannelZoomSaved), std::end(ChannelZoomSaved), uint8_t(1)), 0);
}

// The record opened, its view zoomed in and moved along with the position
// bar's right arrow: the status bar's range mark follows the shown window.
TEST_F(RecordOpening, TheStatusBarRangeMarkFollowsTheRecordViewAsItScrolls) {
  // The cursors and the grid in colours that stand out on the black chart.
  ::Setup.CursorColour = 0x00FFFF;
  ::Setup.GridColour = 0x505050;
  CreateSharedXamlObjects();
  ApplyPaletteBrushes();
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    const std::string suffix = lang == kLangFrench ? "_fr" : "_en";
    SCOPED_TRACE(suffix);
    OpenRecord("File_Record_0001.rec");
    ASSERT_TRUE(Tap(Find<Button>(Top(), "btngrdPlay_2").get()));
    Advance(50);
    ASSERT_EQ(CurrentPageId.load(), kPageFt);
    plat::xaml::UserControl* page = ShownPage();
    ASSERT_NE(page, nullptr);
    // The time cursors, then the zoom between them: a window of part of the
    // record.
    RunBackground();
    ASSERT_TRUE(Tap(Find<Button>(page, "btngrdBoutonFt_8").get()));
    RunBackground();
    ASSERT_TRUE(Tap(Find<Button>(page, "btngrdBoutonFt_11").get()));
    for (int i = 0; i < 3; i++) RunBackground();
    ASSERT_LT(Prefs.ZoomLength, RecordLength);
    auto status = Find<plat::xaml::UserControl>(page, "usrStatusFt");
    auto play = Find<plat::xaml::Grid>(status.get(), "grdPlay");
    ASSERT_TRUE(UiDriver::Visible(play.get()));
    auto* mark = dynamic_cast<plat::xaml::Rectangle*>(play->Children().At(1));
    ASSERT_NE(mark, nullptr);
    const double w = play->GetActualWidth() - 2.0;
    // Left edge and width of the mark as the status bar places it.
    const auto expected_left = [w] { return std::max(1.0, Prefs.ZoomStart * w / RecordLength); };
    EXPECT_NEAR(mark->GetMargin().left, expected_left(), 0.5);
    const float first_left = mark->GetMargin().left;
    float left = first_left;
    auto arrow = Find<plat::xaml::UIElement>(page, "rbtngrdSlider_2");
    for (int step = 0; step < 30; step++) {
      ASSERT_TRUE(Tap(arrow.get()));
      Advance(10);
      EXPECT_GE(mark->GetMargin().left, left) << "step " << step;
      left = mark->GetMargin().left;
      EXPECT_NEAR(left, expected_left(), 0.5) << "step " << step;
      EXPECT_NEAR(mark->GetMargin().right, w - left - std::max(2.0, Prefs.ZoomLength * w / RecordLength), 0.5);
    }
    EXPECT_GT(left, first_left + 10.0f);  // it has moved along the bar
    Pump();
    // The cursor readout names the times of the moved window: each cursor's
    // the time the axis gives its line, the difference T2 - T1, which the
    // arrow's label says too.
    auto table = Find<plat::xaml::Grid>(page, "grdMesureFt");
    const auto header = [&](int cell) { return UiDriver::TextUtf8(table->Children().At(size_t(cell))); };
    const auto [t1, t1_half] = SecondsAfter(header(1), "1=");
    const auto [t2, t2_half] = SecondsAfter(header(2), "2=");
    const auto [dt, dt_half] = SecondsAfter(header(3), "T=");
    const auto [arrow_dt, arrow_half] =
        SecondsAfter(UiDriver::TextUtf8(Find<plat::xaml::TextBlock>(page, "txtCurseurFt").get()), "T=");
    ASSERT_FALSE(std::isnan(t1) || std::isnan(t2) || std::isnan(dt)) << header(1) << header(2) << header(3);
    EXPECT_NEAR(dt, t2 - t1, t1_half + t2_half + dt_half) << header(3);
    EXPECT_EQ(arrow_dt, dt);
    auto axis = Find<plat::xaml::Grid>(page, "grdEchelleXFt");
    const auto label = [&](int i) {
      plat::xaml::UIElement* l = axis->Children().At(size_t(i));
      const plat::xaml::Rect b = l->BoundsInRoot();
      return std::pair<double, std::pair<double, double>>{b.x + b.width / 2,
                                                          SecondsAfter(" =" + UiDriver::TextUtf8(l), "=")};
    };
    // Label 1 is left out when the first label, moved in, would run into it.
    const auto [xa, ta] = label(UiDriver::TextUtf8(axis->Children().At(1)).empty() ? 2 : 1);
    const auto [xb, tb] = label(5);
    ASSERT_FALSE(std::isnan(ta.first) || std::isnan(tb.first));
    const double chart_x = Find<plat::xaml::Grid>(page, "grdFt")->BoundsInRoot().x;
    const double column = ColumnTime / 1e6;
    for (int n = 0; n < 2; n++) {
      auto line = Find<plat::xaml::Polyline>(page, n == 0 ? "plnCurseur1" : "plnCurseur2");
      const double x = chart_x + line->GetPoints()->At(0).x;
      const double at = ta.first + (x - xa) * (tb.first - ta.first) / (xb - xa);
      EXPECT_NEAR(n == 0 ? t1 : t2, at, ta.second + tb.second + 2 * column) << header(1 + n);
    }
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_record_view_range" + suffix + ".png"));
    // What the view shows reads whole on the frame: the cursor times, named
    // T1, T2 and dT, on their panel, and every time under the chart, apart.
    const uint32_t* frame = VisualHost->Frame();
    const char* names[] = {" T1=", " T2=", " dT="};
    for (size_t i = 1; i < 4; i++) {
      const std::string text = UiDriver::TextUtf8(table->Children().At(i));
      EXPECT_EQ(text.rfind(" | ", 0), 0u) << text;
      EXPECT_NE(text.find(names[i - 1]), std::string::npos) << text;
      qar_test::ExpectReadable(frame, table->Children().At(i), text, qar_test::Under::kShowsThrough);
    }
    const auto labels = qar_test::ShownTexts(Find<plat::xaml::Grid>(page, "grdEchelleXFt").get());
    EXPECT_GE(labels.size(), 2u);
    for (const auto* axis_label : labels) qar_test::ExpectReadable(frame, axis_label, "time axis");
    qar_test::ExpectApart(labels, "time axis");
    ASSERT_TRUE(Tap(Find<Button>(page, "btngrdBoutonFt_8").get()));  // the cursors away
    RunBackground();
    ResetRecordLoadingState();
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
    Advance(5);
  }
}

TEST_F(RecordOpening, UnusableRecordsAreExplainedAndCloseTheFileWindow) {
  std::string foreign = record_;
  foreign[0] = char(foreign[0] ^ 0x5A);
  root_.Write("sdcard/FolderREC/Foreign.rec", foreign);
  root_.Write("sdcard/FolderREC/Empty.rec", empty_);
  struct Case {
    const char* name;
    const char* message;
  };
  for (const Case& c :
       {Case{"Foreign.rec", "Attention le fichier est erroné\nentête faux pour ce mode\nou le fichier est vide"},
        Case{"Empty.rec", "ATTENTION\nFichier vide"}}) {
    SCOPED_TRACE(c.name);
    OpenRecord(c.name);
    EXPECT_EQ(Error(), c.message);
    EXPECT_EQ(ProgressPercent, 255);
    RemoveTopWindow();
    Advance(20);
    EXPECT_FALSE(StillOpen());
    EXPECT_EQ(results_, 0);
    EXPECT_EQ(PopupDepth, 0);
  }
}

TEST_F(RecordOpening, ALongRecordNameIsCutInTheQuestion) {
  const std::string name = "R" + std::string(35, '7') + ".rec";
  ASSERT_EQ(name.size(), 40u);
  root_.Write("sdcard/FolderREC/" + name, record_);
  OpenRecord(name);
  ASSERT_EQ(TopId(), kWndPlay);
  const std::string text = PlayText(0);
  EXPECT_EQ(text.size(), 49u);
  EXPECT_EQ(text, ("Charger fichier :\n" + name).substr(0, 49));
}

TEST_F(RecordOpening, TheReplayQuestionIsDrawnWithItsControls) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    const std::string suffix = lang == kLangFrench ? "_fr" : "_en";
    SCOPED_TRACE(suffix);
    OpenRecord("File_Record_0001.rec");
    ASSERT_EQ(TopId(), kWndPlay);
    EXPECT_EQ(Top()->FindName<plat::xaml::FrameworkElement>("txtClassName"), nullptr);  // no placeholder
    for (const char* n : {"chkgrdPlay_1", "btngrdPlay_2", "btngrdPlay_3"})
      EXPECT_TRUE(UiDriver::Visible(Find<plat::xaml::UIElement>(Top(), n).get())) << n;
    if (lang == kLangEnglish) {
      EXPECT_EQ(PlayText(0), "Load file :\nFile_Record_0001.rec ?");
    }
    SavePopupPicture("ui_wnd_play" + suffix);
    CloseAllWindows();
    Advance(5);
  }
}

}  // namespace
