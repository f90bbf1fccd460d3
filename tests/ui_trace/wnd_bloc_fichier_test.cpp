// The block and file window: reached from the XY page's "read file"
// command, and opened as the trace pages open it (window kWndBlocFichier
// with a result delegate) on temporary volumes: its keys by the data there
// is, the block number's steps, the block reading handed to the engine, and
// the writing of the data shown through the file window, with the replace
// question for an existing name.
#include <cstring>
#include <gtest/gtest.h>

#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/text_export.h"
#include "platform/xaml/repeat_button.h"
#include "recording/recording_services.h"
#include "support/file_window_fixture.h"
#include "support/shell_test_support.h"
#include "ui/shell/call_queue.h"
#include "ui_trace/xy_page_fixture.h"

namespace {

using qar_test::IsKind;
using qar_test::UiDriver;

// Opens the block and file window on globals that describe an acquisition, taps its keys by their
// place in grdBlocFichier and reads back globals, texts and files. The file window, its keyboard
// and the replace question come up above the block window, so the fixture keeps its own pointer,
// bloc_, to tell whether the window is still there underneath. Writing runs from the write key
// through a typed name to the export state, with the question in between when the name exists. The
// globals outlive a test, so teardown sets them back to zero. The last test reaches the same
// window through a command key of the XY page.
class BlockFile : public qar_test::FileWindow {
 protected:
  // The texts compared below are French, so the language is set here and not left to whatever ran
  // before.
  void SetUp() override {
    FileWindow::SetUp();
    SetCurrentLanguage(kLangFrench);
  }
  void TearDown() override {
    // The replace test ends with an export started (TextExportState 1), so the export state is
    // reset along with the acquisition globals.
    ResetShownDataExportState();
    RecordTypeWord = 0;
    SampleSource = 0;
    SelectedBlockNumber = 0;
    HighestBlockIndex = 0;
    ::Setup.NetworkAnalysisMode = 0;
    FileWindow::TearDown();
  }
  // The window opened after a memory acquisition (or without one).
  void OpenAfter(uint32_t record_type, uint8_t source = 0) {
    // Both values are written before Open, because the keys shown depend on them; a test that
    // wants another combination opens the window again.
    RecordTypeWord = record_type;
    SampleSource = source;
    ASSERT_NE(Open(kWndBlocFichier, 0), nullptr);
    bloc_ = window_;
  }
  // k is the child's place in the grid: 0 reads a block, 1 is the block number's text, 2 and 3
  // step the number down and up, 4 reads a file, 5 writes the data, 6 leaves.
  bool KeyShown(int k) { return UiDriver::Visible(Grid()->Children().At(size_t(k))); }
  plat::xaml::Grid* Grid() { return Find<plat::xaml::Grid>(bloc_, "grdBlocFichier").get(); }
  std::string BlockText() { return plat::Utf16ToCp1252(UiDriver::Text(Grid()->Children().At(1))); }
  // The result is that of the tap alone. The clock moves on afterwards so that a window opened by
  // the key is already on top when the caller asks for TopId.
  bool TapKey(int k) {
    const bool tapped = Tap(Grid()->Children().At(size_t(k)));
    Advance(100);
    return tapped;
  }
  // Looks through the whole popup array by address, so the answer is also true while another
  // window covers this one. bloc_ must have been set by OpenAfter first, since a null pointer
  // would match an empty slot.
  bool BlocOpen() {
    for (const auto& p : PopupControls)
      if (p.get() == bloc_) return true;
    return false;
  }
  // A key of the file window on top.
  void FileKey(int child) {
    // The child number means something in the file window alone, hence the check before the tap. A
    // failed ASSERT returns from this helper, not from the test that called it.
    ASSERT_EQ(TopId(), kWndFichier);
    ASSERT_TRUE(Tap(Find<plat::xaml::Grid>(Top(), "grdFichier")->Children().At(size_t(child))));
    Advance(5);
  }
  // The write key, then a name typed in the file window.
  void WriteAs(const std::string& name) {
    // The write key leaves FileOpenMode at 0 and the read key leaves it at 1, both with
    // FileContext 2, so the mode is what tells the two uses of the file window apart.
    ASSERT_TRUE(TapKey(5));
    ASSERT_EQ(TopId(), kWndFichier);
    EXPECT_EQ(Prefs.FileContext, 2);
    EXPECT_EQ(FileOpenMode, 0);
    FileKey(7);  // the name key
    TypeOnKeyboard(name);
    // After this wait the name has been taken: the caller finds either the export started with the
    // block window on top, or the replace question.
    Advance(500);
  }
  // Borrowed: PopupControls holds the window, and the next OpenAfter replaces the pointer.
  plat::xaml::UserControl* bloc_ = nullptr;
};

TEST_F(BlockFile, TheLayoutHoldsItsSevenChildren) {
  OpenAfter(kRecordTypeMemory);
  qar_test::ExpectLayout(window_, {{"btngrdBlocFichier_0", "grdBlocFichier", 0, IsKind<Button>},
                                   {"rbtngrdBlocFichier_2", "grdBlocFichier", 2, IsKind<plat::xaml::RepeatButton>},
                                   {"rbtngrdBlocFichier_3", "grdBlocFichier", 3, IsKind<plat::xaml::RepeatButton>},
                                   {"btngrdBlocFichier_4", "grdBlocFichier", 4, IsKind<Button>},
                                   {"btngrdBlocFichier_5", "grdBlocFichier", 5, IsKind<Button>},
                                   {"btngrdBlocFichier_6", "grdBlocFichier", 6, IsKind<Button>}});
  // The number's text has no row in the table above, so its kind is checked by its place.
  EXPECT_NE(dynamic_cast<plat::xaml::TextBlock*>(Grid()->Children().At(1)), nullptr);
  EXPECT_EQ(TextOf("btngrdBlocFichier_0"), "Lire bloc");
  EXPECT_EQ(TextOf("btngrdBlocFichier_4"), "Lire fichier");
  EXPECT_EQ(TextOf("btngrdBlocFichier_5"), "Ecrire données\ndans fichier");
}

TEST_F(BlockFile, TheKeysFollowTheDataThereIs) {
  struct Case {
    uint32_t record_type;
    uint8_t source;
    std::vector<int> shown;
  };
  // A record type brings all seven children, even with source 0. Source 2 without a record type
  // adds just the write key to 4 and 6: there is data to write but no block to choose.
  for (const Case& c : {Case{0, 0, {4, 6}}, Case{0, 2, {4, 5, 6}}, Case{kRecordTypeMemory, 0, {0, 1, 2, 3, 4, 5, 6}},
                        Case{kRecordTypeNetwork, 2, {0, 1, 2, 3, 4, 5, 6}}}) {
    SCOPED_TRACE(testing::Message() << c.record_type << " source " << int(c.source));
    OpenAfter(c.record_type, c.source);
    std::vector<int> shown;
    for (int k = 0; k < 7; k++)
      if (KeyShown(k)) shown.push_back(k);
    EXPECT_EQ(shown, c.shown);
    RemoveTopWindow();
  }
}

TEST_F(BlockFile, TheBlockNumberStepsWithinTheBlocksOfTheAcquisition) {
  // The index counts from 0 and the block number from 1, so a highest index of 3 gives blocks 1 to
  // 4.
  HighestBlockIndex = 3;
  SelectedBlockNumber = 1;
  OpenAfter(kRecordTypeMemory);
  EXPECT_EQ(BlockText(), "Numéro de bloc 1");
  ASSERT_TRUE(TapKey(2));
  EXPECT_EQ(SelectedBlockNumber, 1);
  EXPECT_EQ(BlockText(), "Numéro de bloc 1");
  // Three steps from 1 reach 4, which is HighestBlockIndex + 1; the press after them has to leave
  // the number alone.
  for (int i = 0; i < 3; i++) TapKey(3);
  EXPECT_EQ(BlockText(), "Numéro de bloc 4");
  TapKey(3);
  EXPECT_EQ(SelectedBlockNumber, 4);
  EXPECT_EQ(BlockText(), "Numéro de bloc 4");
  TapKey(2);
  EXPECT_EQ(BlockText(), "Numéro de bloc 3");
}

TEST_F(BlockFile, ReadingABlockIsHandedToTheEngineAndTheWindowStays) {
  OpenAfter(kRecordTypeMemory);
  // Emptied after the opening, so that the one call counted below can come from the key alone.
  ResetCallQueueState();
  ASSERT_TRUE(TapKey(0));
  ASSERT_EQ(PendingBackgroundCalls(), 1);
  EXPECT_EQ(PendingBackgroundCallAt(0), &ShowSelectedMemoryBlock);
  // The queued call is compared by its function pointer and dropped without being run; the test
  // stops at the hand-over.
  ResetCallQueueState();
  EXPECT_TRUE(BlocOpen());
  EXPECT_EQ(results_, 0);
  TapKey(6);
  EXPECT_EQ(results_, 1);
}

TEST_F(BlockFile, ReadingAFileOpensTheFileWindowToOpenARecord) {
  OpenAfter(0);
  ASSERT_TRUE(TapKey(4));
  ASSERT_EQ(TopId(), kWndFichier);
  EXPECT_EQ(FileOpenMode, 1);
  EXPECT_EQ(Prefs.FileContext, 2);
  FileKey(11);  // the file window's exit key
  Advance(500);
  EXPECT_TRUE(BlocOpen());
  EXPECT_EQ(TopId(), kWndBlocFichier);
  // Leaving the file window is not passed on as a result of the block window, whose own delegate
  // has still not been called.
  EXPECT_EQ(results_, 0);
}

TEST_F(BlockFile, TheDataIsWrittenUnderTheTypedNameWithTheRecordExtension) {
  struct Case {
    uint8_t network;
    const char* path;
  };
  // The two paths differ just in the case of the extension, ".rec" for mode 0 and ".Rec" for mode
  // 1, so the comparison must stay case-sensitive.
  for (const Case& c : {Case{0, "\\SD card\\FolderREC\\ESSAI.rec"}, Case{1, "\\SD card\\FolderREC\\ESSAI.Rec"}}) {
    SCOPED_TRACE(c.path);
    ::Setup.NetworkAnalysisMode = c.network;
    OpenAfter(kRecordTypeMemory);
    WriteAs("ESSAI");
    EXPECT_STREQ(PathBuffer, c.path);
    EXPECT_EQ(TextExportState, 1);  // started
    EXPECT_TRUE(BlocOpen());
    EXPECT_EQ(TopId(), kWndBlocFichier);
    // Without this the second round could find the state 1 left by the first and pass with no
    // export of its own.
    ResetShownDataExportState();
    RemoveTopWindow();
  }
}

TEST_F(BlockFile, AnExistingFileIsReplacedOnlyAfterAYes) {
  // The ten bytes 'x' are the witness: still there after a no, gone after a yes.
  File("sdcard/FolderREC/ESSAI.rec", 10, qar_test::kBase);
  OpenAfter(kRecordTypeMemory);
  WriteAs("ESSAI");
  EXPECT_EQ(Question(), "Le fichier existe déjà\nRemplacer ?");
  Answer(false);
  EXPECT_EQ(root_.Read("sdcard/FolderREC/ESSAI.rec"), std::string(10, 'x'));
  EXPECT_EQ(TextExportState, 0);
  EXPECT_TRUE(BlocOpen());
  EXPECT_EQ(TopId(), kWndBlocFichier);
  // The no ended the first attempt, so the whole way through the file window and keyboard is taken
  // again.
  WriteAs("ESSAI");
  Answer(true);
  EXPECT_NE(root_.Read("sdcard/FolderREC/ESSAI.rec"), std::string(10, 'x'));
  EXPECT_EQ(TextExportState, 1);
  EXPECT_TRUE(BlocOpen());
}

TEST_F(BlockFile, LeavingTheFileWindowWithoutANameWritesNothing) {
  OpenAfter(kRecordTypeMemory);
  ASSERT_TRUE(TapKey(5));
  FileKey(11);  // the file window's exit key
  Advance(500);
  EXPECT_EQ(FileWindowExited, 0);  // back for the next time
  EXPECT_EQ(TextExportState, 0);
  EXPECT_TRUE(BlocOpen());
  // The keyboard left without a name: no name, nothing started.
  ASSERT_TRUE(TapKey(5));
  FileKey(7);
  ASSERT_EQ(TopId(), kWndTexte);
  ASSERT_TRUE(Tap(Find<Button>(Top(), "btnTexteExit").get()));  // nothing typed
  Advance(500);
  EXPECT_EQ(TextExportState, 0);
  EXPECT_TRUE(BlocOpen());
}

TEST_F(BlockFile, IsDrawnInBothLanguages) {
  HighestBlockIndex = 3;
  SelectedBlockNumber = 2;
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    OpenAfter(kRecordTypeMemory);
    SavePicture(lang == kLangFrench ? "ui_wnd_bloc_fichier_fr" : "ui_wnd_bloc_fichier_en");
    RemoveTopWindow();
  }
}

// ---- reached from the XY page ----

class XyReadFileCommand : public qar_test::XyPageTest {
 protected:
  void TearDown() override {
    XyPageTest::TearDown();
    MemoryOutputActive = 0;
    RecordTypeWord = 0;
  }
};

TEST_F(XyReadFileCommand, OpensTheBlockAndFileWindow) {
  StartShell();
  ::Setup.XyChannelX = 0;
  // Set before the page is shown. The record type is also what makes the read-block key visible in
  // the window, as in the table of shown keys above.
  MemoryOutputActive = 1;
  RecordTypeWord = kRecordTypeMemory;
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Tap(Child(page, "grdBoutonsXY", 5)));
  Advance(100);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndBlocFichier});
  plat::xaml::UserControl* window = PopupControls[PopupDepth].get();
  auto grid = Find<plat::xaml::Grid>(window, "grdBlocFichier");
  EXPECT_TRUE(UiDriver::Visible(grid->Children().At(0)));
  ASSERT_TRUE(Tap(Find<plat::xaml::Button>(window, "btngrdBlocFichier_6").get()));
  Advance(500);
  EXPECT_TRUE(PopupStackIds().empty());
  // Compared by address: the very page object that opened the window is still the one shown.
  EXPECT_EQ(ShownPage(), page);
}

}  // namespace
