// The status bar as the user meets it on a page: its clock, battery gauge,
// alarm lights, run keys, remote zone, view range and screenshot key,
// following the engine's state through timer 2 and the main-window messages.
#include "ui/shell/status.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/alarms.h"
#include "acquisition/block_descriptor.h"
#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/ntp_settings.h"
#include "acquisition/recorder_state.h"
#include "core/battery.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "memory_display_pages.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "platform/screen/screen.h"
#include "platform/xaml/button.h"
#include "platform/xaml/content_control.h"
#include "platform/xaml/control.h"
#include "platform/xaml/ellipse.h"
#include "platform/xaml/panel.h"
#include "platform/xaml/progress_bar.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_layout.h"
#include "recording/recording_services.h"
#include "remote/command_parser.h"
#include "remote/display_commands.h"
#include "remote/remote_status.h"
#include "support/lock_holder.h"
#include "support/shell_fixture.h"
#include "support/ui_driver.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status_services.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Grid;
using plat::xaml::UIElement;
using qar_test::UiDriver;

class StatusBar : public qar_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetRemoteStatus();
    RemoteKeyLock = 0;
    ResetAlarmsState();
    NtpEnabled = 0;
    MemoryOutputActive = 0;  // no memory shown: the live status keys
    ::Setup.MemoryMode = 1;
    ::Setup.FileRecording = 1;
    AppConfig.BatteryCheckOn = 1;
    StartShell();
    CreateSharedXamlObjects();  // as the processing loop's start makes them
    ApplyPaletteBrushes();
    Show(kPageConfig);
  }
  void TearDown() override {
    ResetRemoteStatus();
    RemoteKeyLock = 0;
    ResetAlarmsState();
    ShellTest::TearDown();
  }
  void Show(uint32_t page) {
    ASSERT_EQ(ShowPage(page), kHrOk);
    Pump();
    ASSERT_TRUE(StatusControl);
  }
  Grid* Bar() { return Find<Grid>(StatusControl.get(), "grdStatus").get(); }
  UIElement* Child(int i) { return Bar()->Children().At(size_t(i)); }
  Grid* Part(const char* name) { return Find<Grid>(StatusControl.get(), name).get(); }
  bool Shown(int i) { return UiDriver::Visible(Child(i)); }
  std::string TextOf(int i) { return ShellTest::KeyCaption(Child(i)); }
  bool TapChild(int i) { return Tap(Child(i)); }
};

TEST_F(StatusBar, TheClockTicksEveryHalfSecond) {
  ASSERT_TRUE(plat::SetLocalTime(plat::SystemTime{2026, 3, 2, 17, 15, 4, 9, 0}));
  Advance(500);
  EXPECT_EQ(TextOf(28), "15:04:09");
  Advance(1000);
  EXPECT_EQ(TextOf(28), "15:04:10");
  ::Setup.Clock12Hour = 1;
  Advance(500);
  EXPECT_EQ(TextOf(28), "03:04PM");
  ASSERT_TRUE(plat::SetLocalTime(plat::SystemTime{2026, 3, 2, 17, 0, 30, 0, 0}));
  Advance(500);
  EXPECT_EQ(TextOf(28), "12:30AM");  // midnight is 12 in the 12-hour clock
  // The key over the clock opens the date-and-time window.
  ASSERT_TRUE(TapChild(29));
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndTime});
}

TEST_F(StatusBar, TheBatteryGaugeFollowsTheBatteryVoltage) {
  struct Case {
    uint16_t mv;
    double level;
    bool green, charging;
  };
  const Case cases[] = {{9000, 1, false, false},   {10100, 1, false, false},
                        {10499, 17, false, false}, {10500, 17, true, false},
                        {12400, 100, true, false}, {14000, 100, true, false},  // the bar shows 0..100
                        {14001, 100, true, true}};
  ASSERT_NE(UiDriver::BrushColor(GreenBrush.get()), UiDriver::BrushColor(RedBrush.get()));
  Grid* battery = Part("grdBatterie");
  auto* gauge = dynamic_cast<plat::xaml::ProgressBar*>(battery->Children().At(1));
  ASSERT_NE(gauge, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mv);
    BatteryMillivolts = c.mv;
    Advance(500);
    EXPECT_EQ(gauge->GetValue(), c.level);
    EXPECT_EQ(UiDriver::BrushColor(gauge->GetForeground()),
              UiDriver::BrushColor((c.green ? GreenBrush : RedBrush).get()));
    EXPECT_EQ(UiDriver::Visible(battery->Children().At(2)), c.charging);
  }
  // Without the battery check the gauge is folded.
  AppConfig.BatteryCheckOn = 0;
  Show(kPageVoie);
  EXPECT_FALSE(UiDriver::Visible(Part("grdBatterie")));
}

TEST_F(StatusBar, TheAlarmLightsShowTheLatchesUntilAcknowledged) {
  Grid* lights = Part("grdAlarmeStatus");
  const auto light = [&](int a) {
    return dynamic_cast<plat::xaml::Ellipse*>(lights->Children().At(size_t(2 * a + 1)));
  };
  ::Setup.AlarmMode[0] = 0;  // no alarm: faint, latched or not
  ::Setup.AlarmMode[1] = 1;
  ::Setup.AlarmMode[2] = 2;
  ::Setup.AlarmMode[3] = 3;
  AlarmLatches[0] = AlarmLatches[1] = 1;
  Advance(500);
  EXPECT_FLOAT_EQ(light(0)->GetOpacity(), 0.15f);
  EXPECT_FLOAT_EQ(light(1)->GetOpacity(), 1.0f);
  EXPECT_EQ(UiDriver::BrushColor(light(1)->GetFill()), UiDriver::BrushColor(StatusRedBrush.get()));
  EXPECT_EQ(UiDriver::BrushColor(light(1)->GetStroke()), UiDriver::BrushColor(RedBrush.get()));
  EXPECT_EQ(UiDriver::BrushColor(light(2)->GetFill()), UiDriver::BrushColor(StatusLightBlueBrush.get()));
  EXPECT_EQ(UiDriver::BrushColor(light(2)->GetStroke()), UiDriver::BrushColor(StatusBlueBrush.get()));
  // The key over the lights acknowledges: all four latches go.
  ASSERT_TRUE(TapChild(46));
  EXPECT_EQ(AlarmLatches[0] | AlarmLatches[1], 0);
  Advance(500);
  EXPECT_EQ(UiDriver::BrushColor(light(1)->GetFill()), UiDriver::BrushColor(StatusLightBlueBrush.get()));
  // With the latch mutex held elsewhere the acknowledge clears nothing.
  AlarmLatches[3] = 1;
  {
    qar_test::LockHolder hold(AlarmLatchMutex, "latch holder");
    ASSERT_TRUE(TapChild(46));
  }
  EXPECT_EQ(AlarmLatches[3], 1);
}

TEST_F(StatusBar, TheRunKeysFollowTheRecorderState) {
  struct Case {
    uint8_t state;
    bool start, stop, play, record;
  };
  const Case cases[] = {
      {0, false, false, true, true},  {1, true, true, false, false}, {2, true, true, false, false},
      {3, false, true, false, false}, {4, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.state));
    Prefs.RecorderState = c.state;
    Show(kPageConfig);
    Advance(500);
    EXPECT_EQ(Shown(21), c.start);
    EXPECT_EQ(Shown(22), c.stop);
    EXPECT_EQ(Shown(25), c.play);
    EXPECT_EQ(Shown(26), c.record);
    EXPECT_TRUE(Shown(38));  // the menu key, off the home page
    // The time-domain page's key, off the display pages and while no run goes on.
    EXPECT_EQ(Shown(17), c.state == 0 || c.state == 4);
  }
}

// A page shown at a run's start loads its bar idle; when the run is armed
// and triggered before the next tick, the tick still folds the play and
// record keys: none is drawn while the run goes on.
TEST_F(StatusBar, TheKeysOfTheIdleBarAreFoldedWhenTheRunIsTriggeredBetweenTwoTicks) {
  Prefs.RecorderState = 0;
  Show(kPageConfig);
  Advance(500);
  ASSERT_TRUE(Shown(25));
  ASSERT_TRUE(Shown(26));
  // The keys' pixels on the drawn frame.
  const auto drawn = [this](int i) {
    VisualHost->UpdateLayoutNow();
    const plat::xaml::Rect r = Child(i)->BoundsInRoot();
    const uint32_t* frame = VisualHost->Frame();
    std::vector<uint32_t> pixels;
    for (int y = int(r.y); y < int(r.y + r.height); y++)
      for (int x = int(r.x); x < int(r.x + r.width); x++) pixels.push_back(frame[y * plat::screen::kWidth + x]);
    return pixels;
  };
  const std::vector<uint32_t> play = drawn(25), record = drawn(26);
  Prefs.RecorderState = 3;
  Advance(500);
  EXPECT_TRUE(Shown(22));
  EXPECT_FALSE(Shown(25));
  EXPECT_FALSE(Shown(26));
  EXPECT_NE(drawn(25), play);
  EXPECT_NE(drawn(26), record);
  Prefs.RecorderState = 0;
}

TEST_F(StatusBar, StartForcesTheTriggerAndStopEndsTheRun) {
  Prefs.RecorderState = 2;
  ::Setup.GraphType = 0;
  ::Setup.FileRecording = 0;
  Show(kPageConfig);
  ResetCallQueueState();
  ASSERT_TRUE(TapChild(21));
  // ForceTrigger for the background thread, then the commits of the trace page's load.
  ASSERT_GE(PendingBackgroundCalls(), 1);
  EXPECT_NE(PendingBackgroundCallAt(0), &CommitConfig);
  for (uint8_t i = 1; i < PendingBackgroundCalls(); i++) EXPECT_EQ(PendingBackgroundCallAt(i), &CommitConfig);
  EXPECT_EQ(RecordViewActive, 1);
  EXPECT_EQ(RecordTypeWord, 1234u);  // a memory acquisition (not to a file) is marked
  EXPECT_EQ(CurrentPageId, kPageFt);

  ResetCallQueueState();
  ::Setup.GraphType = 1;
  ASSERT_TRUE(TapChild(22));
  // RequestAcquisitionStop, then the XY page's load commits the setup twice.
  ASSERT_EQ(PendingBackgroundCalls(), 3);
  EXPECT_EQ(PendingBackgroundCallAt(0), &RequestAcquisitionStop);
  EXPECT_EQ(PendingBackgroundCallAt(1), &CommitConfig);
  EXPECT_EQ(CurrentPageId, kPageXY);
}

TEST_F(StatusBar, TheModeIconsShowTheRecordingMode) {
  struct Case {
    uint8_t network, memory, file, gonogo, direct;
    int first, second;  // -1: none
  };
  const Case cases[] = {
      {0, 1, 1, 0, 0, 4, -1}, {0, 1, 0, 0, 0, 2, 32}, {0, 1, 0, 1, 0, 6, 36},
      {1, 1, 0, 0, 0, 7, 37}, {0, 0, 0, 0, 0, 0, 30}, {0, 0, 0, 0, 1, 1, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    ::Setup.NetworkAnalysisMode = c.network;
    ::Setup.MemoryMode = c.memory;
    ::Setup.FileRecording = c.file;
    ::Setup.GoNoGoMode = c.gonogo;
    ::Setup.DirectPlotOn = c.direct;
    Show(kPageVoie);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 30, 31, 32, 33, 34, 35, 36, 37})
      EXPECT_EQ(Shown(i), i == c.first || i == c.second) << i;
  }
}

TEST_F(StatusBar, TheIdleNetworkLineKeepsTheStateInsideTheStatusColumn) {
  ::Setup.NetworkAnalysisMode = 1;
  ::Setup.NetworkSettings.NetworkType = 1;
  SetCurrentLanguage(kLangEnglish);
  Show(kPageVoie);
  // "Three-phase (Aron) / Acquisition : stopped" is wider than the column
  // before the options key: the state goes on the third line.
  EXPECT_EQ(TextOf(8), "Three-phase (Aron)");
  EXPECT_EQ(TextOf(11), "");
  EXPECT_EQ(TextOf(12), "Acquisition : stopped");
  SetCurrentLanguage(kLangFrench);
  ::Setup.NetworkSettings.NetworkType = 0;
  Show(kPageVoie);
  EXPECT_EQ(plat::Cp1252ToUtf8(TextOf(8)), "Monophas\xc3\xa9");
  EXPECT_EQ(plat::Cp1252ToUtf8(TextOf(12)), "Acquisition : arr\xc3\xaat");
}

// A record shown after the run: its name, its sampling and the trigger's
// date make a line wider than the status column; a smaller font keeps it
// whole, in both languages.
TEST_F(StatusBar, TheRecordsInformationLineIsNeverCut) {
  MemoryOutputActive = 1;
  SampleSource = 2;
  std::memset(RecordNameText, 0, sizeof RecordNameText);
  std::memcpy(RecordNameText, "FOUR_N42", 8);
  ScansPerBlock = 100000;
  CurrentBlock.BlockSamplePeriod = 1000.0f;
  const uint8_t start[6] = {42, 22, 9, 28, 11, 26};  // 09:22:42 on 28 December 2026
  std::memcpy(CurrentBlock.BlockStartTime, start, 6);
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(language);
    ::Setup.DateFormat = language == kLangEnglish ? 1 : 0;
    Show(kPageConfig);
    const std::string line = plat::Cp1252ToUtf8(TextOf(8));
    EXPECT_EQ(line.rfind("FOUR_N42", 0), 0u) << line;
    EXPECT_NE(line.find("09:22:42"), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 4), "2026") << line;
    auto* text = dynamic_cast<plat::xaml::TextBlock*>(Child(8));
    ASSERT_NE(text, nullptr);
    plat::xaml::FontSpec font = plat::xaml::ResolveFont(text);
    const plat::xaml::Thickness m = text->GetMargin();
    EXPECT_LE(plat::xaml::MeasureText(text->GetText(), font).width, 1024 - m.left - m.right) << line;
    EXPECT_GE(text->GetFontSize(), 9.0f);
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_status_record_line_" +
                                    std::string(language == kLangEnglish ? "en" : "fr") + ".png"));
  }
  MemoryOutputActive = 0;
  SampleSource = 0;
  ScansPerBlock = 0;
  CurrentBlock = BlockDescriptor{};
  ::Setup.DateFormat = 0;
  SetCurrentLanguage(kLangFrench);
}

TEST_F(StatusBar, TheMenuKeyAndItsCaptionInTheUsersLanguage) {
  const auto caption = [&] {
    return ShellTest::KeyCaption(Find<Button>(StatusControl.get(), "btngrdStatus_38").get());
  };
  EXPECT_EQ(caption(), "Menu\nprincipal");
  // The language window's result: the caption follows at once.
  SetCurrentLanguage(kLangEnglish);
  auto* status = dynamic_cast<Status*>(StatusControl.get());
  ASSERT_NE(status, nullptr);
  plat::xaml::BoolChangedEventArgs closed;
  closed.new_value = false;
  EXPECT_EQ(status->WindowClosedDelegate()->Invoke(nullptr, &closed), kHrFail);
  EXPECT_EQ(caption(), "Menu\nprincipal");
  closed.new_value = true;
  EXPECT_EQ(status->WindowClosedDelegate()->Invoke(nullptr, &closed), kHrOk);
  EXPECT_EQ(caption(), "Main\nmenu");
  Show(kPageVoie);
  EXPECT_EQ(caption(), "Main\nmenu");
  ASSERT_TRUE(TapChild(38));
  EXPECT_EQ(CurrentPageId, kPageHome);
}

TEST_F(StatusBar, TheRemoteZoneShowsRemoteControlAndCommandErrors) {
  EXPECT_FALSE(Shown(41));
  RemoteActiveFlag = 1;
  OnAppMessage(kMsgRemoteStarted, 0);
  Pump();
  EXPECT_TRUE(Shown(40));  // the page is dimmed
  EXPECT_TRUE(Shown(41));
  EXPECT_FLOAT_EQ(Child(41)->GetOpacity(), 0.2f);
  EXPECT_TRUE(Shown(42));
  EXPECT_EQ(TextOf(42), "Local");
  // A command error: its text and the command, until local operation.
  RemoteErrorCode = 3;
  std::strcpy(CommandEcho, "TRIG:MODE 9");
  PostRemoteCommandError();
  std::strcpy(CommandEcho, "NEXT");  // the interpreter goes on with the next message
  Pump();
  EXPECT_TRUE(Shown(43));
  EXPECT_TRUE(Shown(44));
  EXPECT_EQ(TextOf(44), "Prohibited argument\nTRIG:MODE 9");
  EXPECT_FLOAT_EQ(Child(41)->GetOpacity(), 1.0f);
  EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_status_remote_error.png"));
  RemoteErrorCode = 40;  // beyond the table
  OnAppMessage(kMsgRemoteCommandError, 0);
  EXPECT_EQ(TextOf(44), "Error 40\n");
  // Keys locked by the remote client: "-----", and the key does nothing.
  RemoteKeyLock = 1;
  RefreshStatusZones();
  EXPECT_EQ(TextOf(42), "-----");
  ASSERT_TRUE(TapChild(42));
  EXPECT_EQ(RemoteActiveFlag, 1);
  RemoteKeyLock = 0;
  RefreshStatusZones();
  ASSERT_TRUE(TapChild(42));
  EXPECT_EQ(RemoteActiveFlag, 0);  // back to local
  Pump();
  for (int i : {40, 41, 42, 43, 44}) EXPECT_FALSE(Shown(i)) << i;
}

TEST_F(StatusBar, NoStatusBarBetweenAPageChangeAndTheNextLoad) {
  ReleasePages();
  RemoteActiveFlag = 1;
  RefreshStatusZones();
  ShowRemoteCommandError("X");  // dropped with its text
  UpdateStatusViewRange();
  EXPECT_FALSE(StatusControl);
}

TEST_F(StatusBar, TheViewRangeMarksTheViewedPartOfTheRecord) {
  RecordViewActive = 1;
  MemoryOutputActive = 1;
  Show(kPageFt);
  Grid* play = Part("grdPlay");
  EXPECT_TRUE(UiDriver::Visible(play));
  auto* mark = dynamic_cast<plat::xaml::Rectangle*>(play->Children().At(1));
  ASSERT_NE(mark, nullptr);
  const float w = play->GetActualWidth() - 2;  // 228
  ASSERT_EQ(w, 228.0f);
  struct Case {
    double start, length;
    float left, right;
  };
  const Case cases[] = {
      {0.25e9, 0.5e9, 57, 57},   // a quarter in, half long
      {0.0, 1.0e9, 1, 1},        // the whole record, kept off the ends
      {0.999e9, 1.0e3, 226, 0},  // a thin window at the end: 2 wide
      {0.0, 1.0e3, 1, 225},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    Prefs.ZoomStart = c.start;
    Prefs.ZoomLength = c.length;
    UpdateStatusViewRange();
    EXPECT_FLOAT_EQ(mark->GetMargin().left, c.left);
    EXPECT_FLOAT_EQ(mark->GetMargin().right, c.right);
    EXPECT_FLOAT_EQ(mark->GetMargin().top, 1);
  }
  // No record length to divide by: the mark stays.
  RecordLength = 0.0;
  Prefs.ZoomStart = 0.5e9;
  UpdateStatusViewRange();
  EXPECT_FLOAT_EQ(mark->GetMargin().left, 1);
  RecordLength = 1.0e9;
}

TEST_F(StatusBar, PlayShowsTheMemoryOnItsDisplayPage) {
  qar_test::ForEachMemoryDisplayPage([&](uint32_t page) {
    Show(kPageConfig);
    ASSERT_TRUE(TapChild(25));
    EXPECT_EQ(MemoryOutputActive, 1);
    EXPECT_EQ(RecordViewActive, 1);
    EXPECT_EQ(CurrentPageId, page);
  });
}

TEST_F(StatusBar, TheRecordKeyRefusedByTheSamplingCheckStartsNothing) {
  ::Setup.MemorySamplingIndex = -1;  // faster than any channel set can be scanned
  ::Setup.RecordingVolume = 1;
  ASSERT_TRUE(TapChild(26));
  EXPECT_EQ(::Setup.RecordingVolume, 0);  // recordings go to the SD card
  EXPECT_EQ(CurrentPageId, kPageTrigger);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndErreur});
  EXPECT_EQ(ErrorWindowText(), "La fréquence d'échantillonage d'enregistrement est trop élevée");
  EXPECT_EQ(Prefs.RecorderState, 0);
}

TEST_F(StatusBar, TheVncServerIsWatchedEveryEightSeconds) {
  const auto starts = [] {
    int n = 0;
    for (const auto& p : plat::ProcessLog()) n += p.path == u"\\flashdisk\\WINVNC.exe";
    return n;
  };
  plat::ClearProcessLog();
  Advance(15 * 500);
  EXPECT_EQ(starts(), 0);
  Advance(500);
  EXPECT_EQ(starts(), 1);  // the 16th tick: not running, started
  Advance(16 * 500);
  EXPECT_EQ(starts(), 1);  // running now: not again
  EXPECT_TRUE(plat::TerminateProcessByName(u"WINVNC.exe"));
  Advance(16 * 500);
  EXPECT_EQ(starts(), 2);
}

TEST_F(StatusBar, TheClockChipIsReadOnceEvery3601Ticks) {
  NtpEnabled = 0;
  RtcResyncCounter = 3599;
  Advance(500);
  EXPECT_EQ(RtcResyncCounter, 3600u);
  Advance(500);
  EXPECT_EQ(RtcResyncCounter, 0u);  // read, and counted again from 0
  NtpEnabled = 1;
  Advance(2000);
  EXPECT_EQ(RtcResyncCounter, 0u);  // the time server keeps the clock
  NtpEnabled = 0;
}

TEST_F(StatusBar, RemoteChannelChangesReloadThePage) {
  RemoteActiveFlag = 1;
  RemoteSettingsChanged = 1;
  VncCheckCounter = 9;
  Advance(500);  // the tick that makes the counter 10
  EXPECT_EQ(RemoteSettingsChanged, 0);
  RemoteActiveFlag = 0;
}

class StatusScreenshot : public StatusBar {
 protected:
  static constexpr size_t kBmpSize = 54 + size_t(plat::screen::kWidth) * plat::screen::kHeight * 4;
};

TEST_F(StatusScreenshot, TheScreenKeyWritesTheNextNumberedBitmap) {
  ASSERT_TRUE(TapChild(27));
  EXPECT_EQ(root_.Read("sdcard/FolderBMP/BMP0000.bmp").size(), kBmpSize);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndInfo});
  EXPECT_EQ(InfoWindowText(), "La copie d'écran se trouve dans le fichier\n\\SD card\\FolderBMP\\BMP0000.bmp");
  EXPECT_EQ(InfoWindowClosable, 1);
  Show(kPageConfig);
  ASSERT_TRUE(TapChild(27));
  EXPECT_TRUE(root_.Exists("sdcard/FolderBMP/BMP0001.bmp"));
  // After BMP0000..BMP0003, BMP0004.
  root_.Write("sdcard/FolderBMP/BMP0002.bmp", "x");
  root_.Write("sdcard/FolderBMP/BMP0003.bmp", "x");
  Show(kPageConfig);
  ASSERT_TRUE(TapChild(27));
  EXPECT_EQ(root_.Read("sdcard/FolderBMP/BMP0004.bmp").size(), kBmpSize);
}

TEST_F(StatusScreenshot, WithAUsbDiskTheScreenshotGoesToItsRoot) {
  root_.Write("usbhd/BMP0007.bmp", "x");
  ASSERT_TRUE(plat::SetVolumePresent(plat::Volume::UsbHd, true));
  SetCurrentLanguage(kLangEnglish);
  ASSERT_TRUE(TapChild(27));
  EXPECT_EQ(root_.Read("usbhd/BMP0008.bmp").size(), kBmpSize);
  EXPECT_FALSE(root_.Exists("sdcard/FolderBMP"));
  EXPECT_EQ(InfoWindowText(), "The screenshot is in the file\n\\USB HD\\BMP0008.bmp");
}

TEST_F(StatusScreenshot, AScreenshotThatCannotBeWrittenTellsOfADiskError) {
  plat::VolumeFault fault;
  fault.fail_writes = true;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  ASSERT_TRUE(TapChild(27));
  plat::ClearVolumeFaults();
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndErreur});
  EXPECT_EQ(ErrorWindowText(), "Erreur disque\nCarte SD");
  Show(kPageConfig);
  ASSERT_TRUE(plat::SetVolumePresent(plat::Volume::UsbHd, true));
  fault.fail_writes = false;
  fault.write_protected = true;
  plat::SetVolumeFault(plat::Volume::UsbHd, fault);
  ASSERT_TRUE(TapChild(27));
  plat::ClearVolumeFaults();
  EXPECT_EQ(ErrorWindowText(), "Erreur disque\nPériphérique USB");
}

}  // namespace
