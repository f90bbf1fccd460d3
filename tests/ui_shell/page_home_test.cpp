// The main menu as the user meets it: its captions in the user's language,
// the keys that lead to the pages and windows, the run guards, and the two
// record keys.
#include "ui/shell/page_home.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "acquisition/block_descriptor.h"
#include "acquisition/memory_blocks.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "memory_display_pages.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/content_control.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/panel.h"
#include "recording/record_run_state.h"
#include "settings/settings_services.h"
#include "support/frame_reading.h"
#include "support/shell_fixture.h"
#include "support/ui_driver.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/status_services.h"

namespace {

using plat::xaml::Button;
using plat::xaml::UserControl;
using qar_test::UiDriver;

class HomePage : public qar_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ::Setup.MemoryMode = 1;
    ::Setup.FileRecording = 1;
    ::Setup.MemorySamplingIndex = 30;  // slow enough for any channel set
    ::Setup.ValidChannels.FunctionChannelsOn = 1;
    ::Setup.ValidChannels.Set.Words[0] = 1;  // input A1 is recorded
    StartShell();
    Home();
  }
  void Home() {
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
    Pump();
  }
  Button* Key(const std::string& name) { return Find<Button>(ShownPage(), name.c_str()).get(); }
  std::string Caption(const std::string& name) { return ShellTest::KeyCaption(Key(name)); }
};

TEST_F(HomePage, TheCaptionsAreInTheUsersLanguage) {
  struct Case {
    const char* key;
    const char* french;
    const char* english;
  };
  const Case cases[] = {
      {"btngrdPage_0", "Configuration", "Setup"},
      {"btngrdPage_1", "Déclenchement", "Trigger"},
      {"btngrdPage_2", "Voies logiques ", "Logic channels "},  // the trailing blanks are the text's
      {"btngrdPage_3", "Voies ", "Channels "},
      {"btngrdPage_4", "Fonctions", "Functions"},
      {"btngrdPage_5", "Validation voies\net fonctions", "Channel and\nfunction selection"},
      {"btngrdPage_6", "Configuration\nanalyse réseau", "Power analysis\nsetup"},
      {"btngrdVisu_0", "XY", "XY"},
      {"btngrdVisu_1", "F(t)", "F(t)"},
      {"btngrdVisu_2", "Numérique", "Digital"},
      {"btngrdVisu_3", "Visualisation\ntemps réel", "Real-time\nview"},
      {"btngrdRecord_0", "Enregistrement", "Recording"},
      {"btngrdRecord_1", "Visualisation", "Display"},
  };
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(language);
    Home();
    for (const Case& c : cases) EXPECT_EQ(Caption(c.key), language == kLangFrench ? c.french : c.english) << c.key;
  }
  // In power-network analysis the selection key names the channels only;
  // during an acquisition the record key leads back to it.
  SetCurrentLanguage(kLangFrench);
  ::Setup.NetworkAnalysisMode = 1;
  Prefs.RecorderState = 2;
  Home();
  EXPECT_EQ(Caption("btngrdPage_5"), "Validation voies");
  EXPECT_EQ(Caption("btngrdRecord_0"), "Retour enregistrement");
}

// The home page is the main menu: the status bar's menu key, which leads
// there, is not drawn on it; on another page it is, and its caption reads.
TEST_F(HomePage, TheMenuKeyIsDrawnEverywhereButOnTheMenu) {
  const auto menu_key = [] {
    auto* status = dynamic_cast<UserControl*>(StatusControl.get());
    return status ? status->FindName<Button>("btngrdStatus_38") : nullptr;
  };
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SCOPED_TRACE(int(language));
    SetCurrentLanguage(language);
    ASSERT_EQ(ShowPage(kPageConfig), kHrOk);
    Pump();
    auto key = menu_key();
    ASSERT_TRUE(UiDriver::Visible(key.get()));
    const plat::xaml::Rect where = key->BoundsInRoot();
    for (const auto* t : qar_test::ShownTexts(key.get())) qar_test::ExpectReadable(VisualHost->Frame(), t, "menu key");
    Home();
    EXPECT_FALSE(UiDriver::Visible(menu_key().get()));
    // Where the key stands on the other pages the frame shows the bar alone.
    EXPECT_LT(qar_test::ReadText(VisualHost->Frame(), where).contrast, 1.3);
  }
}

TEST_F(HomePage, TheKeysLeadToTheirPagesAndWindows) {
  struct Target {
    const char* key;
    uint32_t page;
  };
  const Target targets[] = {{"btngrdPage_0", kPageConfig},      {"btngrdPage_1", kPageTrigger},
                            {"btngrdPage_2", kPageVoieLogique}, {"btngrdPage_3", kPageVoie},
                            {"btngrdPage_4", kPageFonction},    {"btngrdVisu_0", kPageXY},
                            {"btngrdVisu_1", kPageFt},          {"btngrdVisu_2", kPageDMM810}};
  for (const Target& t : targets) {
    SCOPED_TRACE(t.key);
    Home();
    ASSERT_TRUE(Tap(Key(t.key)));
    EXPECT_EQ(CurrentPageId, t.page);
  }
  // The power-analysis keys are folded at load.
  Home();
  EXPECT_FALSE(UiDriver::Visible(Key("btngrdPage_6")));
  EXPECT_FALSE(UiDriver::Visible(Key("btngrdVisu_3")));
  // The channel-selection key opens the window of the model; its result
  // brings the menu back, built again.
  for (uint32_t model : {0u, 1u}) {
    SCOPED_TRACE(model);
    ModelFlag = model;
    Home();
    EXPECT_EQ(UiDriver::Visible(Find<UserControl>(ShownPage(), "usrBargraphHome").get()), model == 0);
    EXPECT_EQ(UiDriver::Visible(Find<UserControl>(ShownPage(), "usrBargraph10ChannelsConfig").get()), model == 1);
    EXPECT_FALSE(UiDriver::Visible(Find<UserControl>(ShownPage(), "usrBargraphEPAHome").get()));
    UserControl* menu = ShownPage();
    ASSERT_TRUE(Tap(Key("btngrdPage_5")));
    EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{model ? kWndAcquisitionVoie10Channels : kWndAcquisitionVoie});
    Advance(5);
    CloseWindow(1);
    Advance(500);
    EXPECT_TRUE(PopupStackIds().empty());
    EXPECT_EQ(CurrentPageId, kPageHome);
    EXPECT_NE(ShownPage(), menu);
  }
}

TEST_F(HomePage, TheFunctionsKeyShowsOnlyWithTheFunctionChannels) {
  EXPECT_TRUE(UiDriver::Visible(Key("btngrdPage_4")));
  ::Setup.ValidChannels.FunctionChannelsOn = 0;
  Home();
  EXPECT_FALSE(UiDriver::Visible(Key("btngrdPage_4")));
}

TEST_F(HomePage, TheTriggerAndSelectionKeysWaitForTheRunToStop) {
  for (const char* key : {"btngrdPage_1", "btngrdPage_5", "btngrdRecord_1"}) {
    SCOPED_TRACE(key);
    Prefs.RecorderState = 1;
    Home();
    ASSERT_TRUE(Tap(Key(key)));
    EXPECT_EQ(CurrentPageId, kPageHome);
    EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndErreur});
    EXPECT_EQ(ErrorWindowText(), "Arrêter le tracé ou l'acquisition");
    EXPECT_EQ(MemoryOutputActive, 0);
    Advance(500);
  }
  // The other setup keys do not.
  Home();
  ASSERT_TRUE(Tap(Key("btngrdPage_3")));
  EXPECT_EQ(CurrentPageId, kPageVoie);
}

TEST_F(HomePage, ARecordKeyRefusedByTheSamplingCheckStartsNothing) {
  ::Setup.MemorySamplingIndex = -1;
  ::Setup.RecordingVolume = 1;
  ASSERT_TRUE(Tap(Key("btngrdRecord_0")));
  EXPECT_EQ(::Setup.RecordingVolume, 0);
  EXPECT_EQ(CurrentPageId, kPageTrigger);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndErreur});
  EXPECT_EQ(ErrorWindowText(), "La fréquence d'échantillonage d'enregistrement est trop élevée");
  EXPECT_EQ(Prefs.RecorderState, 0);
  EXPECT_EQ(RecordViewActive, 0);
}

// A run with nothing to record does not start: the error window says why,
// in the user's language.
TEST_F(HomePage, TheRecordKeyWithNoChannelToRecordStartsNothing) {
  for (const auto& [language, text] :
       {std::pair<uint8_t, const char*>{kLangFrench, "Enregistrement impossible\n aucune voie à enregistrer"},
        {kLangEnglish, "Recording impossible\n no channel to record"}}) {
    SCOPED_TRACE(text);
    SetCurrentLanguage(language);
    ::Setup.ValidChannels = {};
    Home();
    ASSERT_TRUE(Tap(Key("btngrdRecord_0")));
    Advance(5);
    EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndErreur});
    EXPECT_EQ(ErrorWindowText(), text);
    EXPECT_EQ(Prefs.RecorderState, 0);
    EXPECT_EQ(FileRecordState, 0);
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_no_channel_to_record_" + std::to_string(language) + ".png"));
    Advance(500);
  }
  SetCurrentLanguage(kLangFrench);
}

TEST_F(HomePage, TheRecordKeyStartsARunOnTheTracePage) {
  ::Setup.FileRecording = 0;  // a memory acquisition
  MemoryOutputActive = 1;
  TemplateEditMode = 1;
  ChannelZoomSaved[7] = 1;
  ASSERT_TRUE(Tap(Key("btngrdRecord_0")));
  EXPECT_EQ(CurrentPageId, kPageFt);
  EXPECT_NE(Prefs.RecorderState, 0);  // the run key started the acquisition
  EXPECT_EQ(MemoryOutputActive, 0);
  EXPECT_EQ(RecordViewActive, 1);
  EXPECT_EQ(TemplateEditMode, 0);
  EXPECT_EQ(ChannelZoomSaved[7], 0);
}

TEST_F(HomePage, DuringARunTheRecordKeyOnlyLeadsBackToIt) {
  Prefs.RecorderState = 3;  // triggered
  ::Setup.GoNoGoMode = 1;
  Home();
  ASSERT_TRUE(Tap(Key("btngrdRecord_0")));
  EXPECT_EQ(CurrentPageId, kPageFt);
  EXPECT_EQ(Prefs.RecorderState, 3);  // no second start
  EXPECT_EQ(RecordViewActive, 0);     // the go/no-go template hides the record view
  // The XY display mode leads to the XY page.
  ::Setup.GraphType = 1;
  Prefs.RecorderState = 2;
  Home();
  ASSERT_TRUE(Tap(Key("btngrdRecord_0")));
  EXPECT_EQ(CurrentPageId, kPageXY);
  EXPECT_EQ(Prefs.RecorderState, 2);
}

// During a triggered run the record key shows the run's view with the
// graduated time axis: every label of the axis a time, in place of the live
// chart's time-per-division caption.
TEST_F(HomePage, DuringATriggeredRunTheRecordKeyGivesTheGraduatedTimeAxis) {
  const auto axis_labels = [this] {
    std::vector<std::string> texts;
    auto axis = Find<plat::xaml::Grid>(ShownPage(), "grdEchelleXFt");
    for (size_t i = 0; axis && i < axis->Children().Count(); i++)
      if (UiDriver::Visible(axis->Children().At(i)))
        texts.push_back(plat::Utf16ToCp1252(UiDriver::Text(axis->Children().At(i))));
    return texts;
  };
  // From the home page the record key leads back to the run, on the trace page.
  const auto back_to_the_run = [this] {
    Home();
    ASSERT_TRUE(Tap(Key("btngrdRecord_0")));
    RunBackgroundCalls();  // what the background thread runs meanwhile
    ASSERT_EQ(CurrentPageId, kPageFt);
  };
  ::Setup.ParameterTablesShown = 1;  // the scales and the time axis shown
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(language);
    SCOPED_TRACE(int(language));
    // Armed, the trigger not seen yet: the live caption.
    Prefs.RecorderState = 2;
    ASSERT_NO_FATAL_FAILURE(back_to_the_run());
    EXPECT_EQ(FrameDrawMode, 0);
    std::vector<std::string> labels = axis_labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NE(labels[0].find("/div."), std::string::npos) << labels[0];
    // Triggered, the run's block sampled every millisecond: the graduated
    // axis, refreshed as the run's caption refresh does.
    Prefs.RecorderState = 3;
    CurrentBlock.BlockSamplePeriod = 1000.0f;
    ASSERT_NO_FATAL_FAILURE(back_to_the_run());
    EXPECT_EQ(FrameDrawMode, 1);
    PostTimeBaseRefresh();
    Advance(100);
    labels = axis_labels();
    ASSERT_GT(labels.size(), 5u);
    EXPECT_EQ(labels.front(), "0s");  // the times of the run from its trigger
    for (size_t i = 0; i < labels.size(); i++) {
      EXPECT_EQ(labels[i].find("/div."), std::string::npos) << labels[i];
      if (i > 0) {
        EXPECT_NE(labels[i], labels[i - 1]);
      }
    }
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_home_record_graduated_" +
                                    std::string(language == kLangFrench ? "fr" : "en") + ".png"));
    FrameDrawMode = 0;
    CurrentBlock.BlockSamplePeriod = 0.0f;
  }
}

TEST_F(HomePage, TheMemoryOutputKeyShowsTheRecordView) {
  qar_test::ForEachMemoryDisplayPage([&](uint32_t page) {
    RecordViewActive = 0;
    TemplateEditMode = 1;
    Home();
    ASSERT_TRUE(Tap(Key("btngrdRecord_1")));
    EXPECT_EQ(MemoryOutputActive, 1);
    EXPECT_EQ(RecordViewActive, 1);
    EXPECT_EQ(TemplateEditMode, 0);
    EXPECT_EQ(CurrentPageId, page);
  });
  // Outside the memory output view the display page is the XY page or the
  // time-domain page.
  MemoryOutputActive = 0;
  ::Setup.GraphType = 2;
  EXPECT_EQ(ShowDisplayPage(), kHrOk);
  EXPECT_EQ(CurrentPageId, kPageFt);
}

TEST_F(HomePage, TheDisplayKeysLeaveTheMemoryOutput) {
  MemoryOutputActive = 1;
  RecordViewActive = 1;
  ViewReloadState = kReplayStart;  // a replay pass under way
  ASSERT_TRUE(Tap(Key("btngrdVisu_0")));
  EXPECT_EQ(MemoryOutputActive, 0);
  EXPECT_EQ(RecordViewActive, 0);
  EXPECT_EQ(ViewReloadState, kReplayIdle);  // the replay's pass is dropped
}

}  // namespace
