// The main window's dispatcher: each application code makes its user
// interface call (the stand-ins' calls are recorded; the pages and popups
// of the shell are looked at), the trace-page codes only while the trace
// page is shown, and codes outside 1..35 nothing.
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "analysis/measurement_readout.h"
#include "chart/chart_services.h"
#include "core/channel_set.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/text_export.h"
#include "core/texts/core_texts.h"
#include "platform/os/codepage.h"
#include "recording/record_run_state.h"
#include "recording/recording_services.h"
#include "support/call_recorder.h"
#include "support/engine_harness.h"
#include "support/shell_test_support.h"
#include "ui/shell/app.h"
#include "ui/shell/app_shell.h"
#include "ui/trace/page_xy.h"
#include "ui/trace/trace_page.h"

namespace {

using qar_test::CallRecorder;
using Calls = std::vector<std::string>;

std::string Utf8(const char16_t* s) { return plat::Utf16ToUtf8(s); }

// The class of the page in the page grid.
std::string MainPageClass() {
  plat::xaml::Grid* grid = nullptr;
  if (HrFailed(FindPageGrid(&grid))) return "";
  auto* page = dynamic_cast<plat::xaml::UserControl*>(grid->Children().At(0));
  return page ? page->ClassName() : "";
}

class AppMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    qar_test::ResetEngineState();
    CreateApp(nullptr);
    ShowPage(kPageHome);
    ShownTracePage = nullptr;
    ShownXyPage = nullptr;
    TraceDisplayMode = 0;
    MemoryOutputActive = 0;
    RecordViewActive = 0;
  }
  void TearDown() override {
    ShownTracePage = nullptr;
    ShownXyPage = nullptr;
    qar_test::ResetEngineState();
  }
  // The calls code makes (with its text for 16 and 17).
  Calls Dispatch(uint32_t code, const char* text = nullptr) {
    CallRecorder rec;
    OnAppMessage(code, reinterpret_cast<intptr_t>(text));
    return rec.Steps({"call", "TracePage"});
  }
  // Lets the popup fades end.
  static void Settle() { plat::RunLoopFor(10); }
  static uint32_t TopPopup() { return PopupStackIds().empty() ? 0 : PopupStackIds().back(); }

  qar_test::VirtualClock clock_;
  Page_Ft page_;
};

TEST_F(AppMessages, EachCodeMakesItsCall) {
  struct Row {
    uint32_t code;
    Calls calls;
    uint32_t page = 0;    // the page shown afterwards (0: no change)
    uint32_t window = 0;  // the popup opened on top (0: none)
  };
  const std::vector<Row> rows = {
      {0, {}},
      {2, {}},  // the status bar's zones
      {3, {}},  // the status bar's zones
      {4, {}},  // the status bar's remote command error
      {5, {}},  // the status bar's zones
      {6, {}},  // the status bar's zones
      {7, {}},  // the status bar's zones
      {8, {}, 0, kWndAbort},
      {9, {}, 0, kWndAbort},
      {10, {}, 0, kWndAbort},
      {12, {}, 0, kWndErreur},  // the paper error
      {13, {}, 0, kWndErreur},  // the disk too slow
      {14, {}, 0, kWndErreur},
      {15, {}},  // the file window's lists: none is open
      {16, {}},  // no text: nothing
      {17, {}},
      {19, {}, kPageVoie},
      {20, {}, kPageTrigger},
      {21, {}, kPageConfig},
      {24, {}},
      {26, {}},
      // The recorded data shown: the trace screen reset releases the file
      // lists and lays the chart out, calling no stand-in.
      {29, {}},
      {30, {}},
      {36, {}},
      {1000, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    EXPECT_EQ(Dispatch(r.code), r.calls);
    EXPECT_EQ(CurrentPageId, r.page ? r.page : kPageHome);
    EXPECT_EQ(TopPopup(), r.window);
    Settle();
    ShowPage(kPageHome);
  }
  CurrentPageId = kPageFonction;
  EXPECT_EQ(Dispatch(35), Calls{});  // the current page again
  EXPECT_EQ(MainPageClass(), "Page_Fonction");
  // 11 removes the popup on top at once.
  OpenWindow(kWndAlarme);
  Settle();
  EXPECT_EQ(Dispatch(11), Calls{});
  EXPECT_TRUE(PopupStackIds().empty());
  // 31 opens the low-battery error as a message window.
  EXPECT_EQ(Dispatch(31), Calls{});
  EXPECT_EQ(MessageWindowDepth(), 1u);
}

TEST_F(AppMessages, TextCodesShowTheirText) {
  EXPECT_EQ(Dispatch(16, "Disque plein"), Calls{});
  EXPECT_EQ(Utf8(ErrorText), "Disque plein");
  EXPECT_EQ(TopPopup(), kWndErreur);
  Settle();
  EXPECT_EQ(Dispatch(17, "Fichier copi\xe9"), Calls{});
  EXPECT_EQ(Utf8(InfoText), "Fichier copi\xc3\xa9");
  EXPECT_EQ(TopPopup(), kWndInfo);
  Dispatch(14);
  EXPECT_EQ(Utf8(ErrorText), "Erreur Inconnu ");
}

TEST_F(AppMessages, DisplayPageFollowsTheGraphType) {
  const uint32_t pages[] = {kPageFt, kPageXY, kPageDMM810, kPageFt, kPageFt};
  for (uint8_t g = 0; g < 5; g++) {
    ::Setup.GraphType = g;
    Dispatch(22);  // (the shown page's own set-up calls its stand-ins)
    EXPECT_EQ(CurrentPageId, pages[g]);
  }
}

TEST_F(AppMessages, TracePageCodesNeedTheTracePage) {
  for (uint32_t code : {18u, 23u, 25u, 27u, 28u, 32u, 33u, 34u}) EXPECT_EQ(Dispatch(code), Calls{}) << code;

  ShownTracePage = &page_;
  ::Setup.MeasurementPanelOn = 1;
  EXPECT_EQ(Dispatch(18), (Calls{"Page_Ft::UpdateCursorLabels", "Page_Ft::UpdateTimeBaseCaption"}));
  MemoryOutputActive = 1;
  EXPECT_EQ(Dispatch(18),
            (Calls{"Page_Ft::UpdatePositionSlider", "Page_Ft::UpdateCursorLabels", "Page_Ft::UpdateTimeBaseCaption"}));
  MemoryOutputActive = 0;
  TraceDisplayMode = 1;
  ::Setup.GoNoGoMode = 1;
  EXPECT_EQ(Dispatch(18), (Calls{"Page_Ft::UpdatePositionSlider", "Page_Ft::UpdateCursorLabels"}));
  EXPECT_EQ(Dispatch(23), Calls{});
  ::Setup.GoNoGoMode = 0;
  EXPECT_EQ(Dispatch(23), (Calls{"Page_Ft::UpdateTimeBaseCaption"}));
  ComputingShown = 0;
  EXPECT_EQ(Dispatch(25), Calls{});
  EXPECT_EQ(ComputingShown, 1);
  EXPECT_EQ(Dispatch(28), (Calls{"Page_Ft::ShowAllTimeAxisLabels"}));
  // 32: the Y scales, which count the shown channels as they fill.
  ::Setup.ParameterTablesShown = 1;
  ::Setup.ScaleLabelsShown = 1;
  ::Setup.ValidChannels = {};
  ::Setup.XyChannels = {};
  for (uint8_t ch : {3, 4}) ChannelSetAdd(::Setup.ValidChannels.Set, ch);
  ::Setup.XyChannels = ::Setup.ValidChannels;
  ShownCurveCount = 7;
  EXPECT_EQ(Dispatch(32), Calls{});
  EXPECT_EQ(ShownCurveCount, 2);
  // The curve rebuild counts the displayed channels that are valid.
  ::Setup.ValidChannels = {};
  ::Setup.XyChannels = {};
  for (uint8_t ch : {3, 4}) ChannelSetAdd(::Setup.ValidChannels.Set, ch);
  for (uint8_t ch : {4, 9}) ChannelSetAdd(::Setup.XyChannels.Set, ch);
  ShownCurveCount = 7;
  EXPECT_EQ(Dispatch(33), Calls{});
  EXPECT_EQ(ShownCurveCount, 1);
  // 34: the measurement texts, when the setup asks for them.
  ::Setup.MeasurementCount = 1;
  std::strcpy(MeasurementSlotTexts[0], "x");
  EXPECT_EQ(Dispatch(34), Calls{});
  EXPECT_STRNE(MeasurementSlotTexts[0], "x");
  ::Setup.MeasurementPanelOn = 0;
  std::strcpy(MeasurementSlotTexts[0], "x");
  EXPECT_EQ(Dispatch(34), Calls{});
  EXPECT_STREQ(MeasurementSlotTexts[0], "x");
}

TEST_F(AppMessages, DisplayModeCaptionChoosesTheRecordView) {
  ShownTracePage = &page_;
  struct Row {
    uint8_t memory_mode, go_no_go, record_view;
  };
  for (const Row& r : {Row{1, 1, 0}, Row{1, 0, 1}, Row{0, 1, 1}, Row{0, 0, 1}}) {
    ::Setup.MemoryMode = r.memory_mode;
    ::Setup.GoNoGoMode = r.go_no_go;
    RecordViewActive = 7;
    // The toolbar layout ends with the cursors; with memory mode and the
    // template on page 10 it only folds the toolbar.
    const Calls calls = Dispatch(27);
    if (r.memory_mode == 1 && r.go_no_go == 1)
      EXPECT_EQ(calls, Calls{});
    else
      EXPECT_EQ(calls.empty() ? "" : calls.back(), "Page_Ft::ShowCursors");
    EXPECT_EQ(RecordViewActive, r.record_view);
  }
}

TEST_F(AppMessages, ComputingMessageReachesTheXyPage) {
  Page_XY xy_page;  // no elements bound: only its presence matters here
  ShownXyPage = &xy_page;
  EXPECT_EQ(Dispatch(25), (Calls{"ShowXyComputingMessage"}));
  ShownXyPage = nullptr;
  EXPECT_EQ(Dispatch(25), Calls{});
}

TEST_F(AppMessages, ReadDoneClearsTheWaitingFlag) {
  WaitingForReadFlag = 40;
  Dispatch(24);
  EXPECT_EQ(WaitingForReadFlag, 0);
}

TEST_F(AppMessages, LowBatteryWindowShowsTheLanguagesText) {
  SetCurrentLanguage(kLangEnglish);
  Dispatch(31);
  EXPECT_EQ(Utf8(ErrorText), "Low battery.\nYour recorder may stop at any moment");
  SetCurrentLanguage(kLangFrench);
  Dispatch(31);
  EXPECT_EQ(Utf8(ErrorText), "Batterie faible.\nVotre enregistreur peut s'arr\xc3\xaater \xc3\xa0 tout moment");
}

TEST_F(AppMessages, ProgressPopupsBuildTheirTextAndCancel) {
  std::strcpy(RecordNameBuffer, "File_Record_0007.rec");
  ProgressPercent = 55;
  Dispatch(8);
  EXPECT_EQ(Utf8(ProgressWindowText()), "        Sauvegarde      \nFile_Record_0007.rec\n   Ecriture En cours   \n");
  EXPECT_EQ(ProgressPercent, 0);
  TextExportState = 2;
  RunProgressCancel();
  EXPECT_EQ(TextExportState, 3);
  EXPECT_EQ(AbortRequested, 1);
  AbortRequested = 0;
  TextExportState = 0;

  Dispatch(9);
  EXPECT_EQ(Utf8(ProgressWindowText()), " Copie en cours\n");
  EXPECT_EQ(ProgressAbortCallback, &FreeCopyBuffer);
  Dispatch(10);
  EXPECT_EQ(Utf8(ProgressWindowText()), "Trac\xc3\xa9 en cours");
  MemoryPlotState = 2;
  RunAbortRequested = 0;
  RunProgressCancel();
  EXPECT_EQ(MemoryPlotState, 3) << "the plot ends";
  EXPECT_EQ(RunAbortRequested, 1);
  MemoryPlotState = 0;
  RunAbortRequested = 0;
  RecordNameBuffer[0] = '\0';
}

TEST_F(AppMessages, StatusTextsShowTheIdleState) {
  ::Setup.NetworkSettings.NetworkType = 0;
  BuildStatusTexts();
  EXPECT_EQ(plat::Cp1252ToUtf8(StatusLines[0]), "Monophas\xc3\xa9 / Acquisition : arr\xc3\xaat");
  EXPECT_EQ(StatusLines[1][0], '\0');
  ::Setup.NetworkSettings.NetworkType = 1;
  BuildStatusTexts();
  EXPECT_EQ(plat::Cp1252ToUtf8(StatusLines[0]), "Triphas\xc3\xa9 (Aaron) / Acquisition : arr\xc3\xaat");
  // Nothing while a run goes on; empty on the legacy trace screen in the record view.
  Prefs.RecorderState = 3;
  StatusLines[0][0] = 'x';
  BuildStatusTexts();
  EXPECT_EQ(StatusLines[0][0], 'x');
  Prefs.RecorderState = 0;
  LegacyScreenId = 11;
  RecordViewActive = 1;
  BuildStatusTexts();
  EXPECT_EQ(StatusLines[0][0], '\0');
}

// Through the window: posted codes arrive in posting order, a posted text is
// handed over whole.
TEST_F(AppMessages, PostedCodesReachTheDispatcherInOrder) {
  StartAppHost();
  ASSERT_NE(MainWindow, nullptr);
  EXPECT_TRUE(PostAppMessage(19));
  char text[32] = "Fichier absent";
  EXPECT_TRUE(PostAppTextMessage(16, text));
  std::strcpy(text, "changed");  // the poster's buffer may change at once
  EXPECT_TRUE(PostAppMessage(21));
  plat::PumpMessages();
  EXPECT_EQ(Utf8(ErrorText), "Fichier absent");
  // The error window opened on the channel page and went with it when the
  // configuration page came.
  EXPECT_EQ(CurrentPageId, kPageConfig);
  EXPECT_TRUE(PopupStackIds().empty());
}

TEST_F(AppMessages, UnknownErrorAndMessageBoxArePosted) {
  StartAppHost();
  static const MessageBoxRecord box = {1, 10, 0, &TxtCopyInProgress};
  CurrentMessageBox = nullptr;
  EXPECT_FALSE(PostCurrentMessageBox());
  CurrentMessageBox = &box;
  EXPECT_TRUE(PostCurrentMessageBox());
  plat::PumpMessages();
  Settle();
  EXPECT_TRUE(PostUnknownError());
  plat::PumpMessages();
  Settle();
  // The unknown error came last, so its text is the one shown.
  EXPECT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndErreur, kWndErreur}));
  EXPECT_EQ(Utf8(ErrorText), "Erreur Inconnu ");
  CurrentMessageBox = nullptr;
}

}  // namespace
