// Status: the status bar, the top band (1,024 x 59) of every page that hosts
// one ("usrStatus..."). It shows the recording mode, the three run status
// lines, the battery gauge, the clock, the alarm lights and the remote state,
// and carries the keys that start, stop and trigger a run, switch the display
// page, take a screenshot and open the main menu. Each page has its own; the
// one that loaded last (StatusControl) is the one timer 2 (every 500 ms) and
// the main-window messages reach.
//
// The layout ("grdStatus", layout 106) is addressed by child index:
//   0..7 first mode icon (chart, table, memory, memory, disk, rack, template,
//   mains), 8 status line 1, 9 10 media icons (always hidden), 11 line 2,
//   12 line 3, 13 power-analysis warning, 14 15 (not changed here), 16
//   "grdBatterie" (tip, gauge, charge icon), 17..27 keys (sine, XY, digits,
//   mains, START, STOP, energy reset, tools, play, record, screen), 28 clock,
//   29 clock key, 30..37 second mode icon (34 USB disk), 38 menu key, 39
//   "grdPlay" (bar, viewed range), 40 page dimming during remote control, 41
//   remote zone, 42 "Local" key, 43 44 remote command error, 45
//   "grdAlarmeStatus" (letters and lights), 46 alarm acknowledge key.
#pragma once
#include <cstdint>

#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "ui/shell/custom_user_control.h"

// Timer 2's handle (non-zero once started) and its two tick counters.
extern uint32_t StatusTimerHandle;
extern uint32_t RtcResyncCounter;  // ticks since the clock chip was last read
extern uint32_t VncCheckCounter;   // ticks since the VNC server was last checked

class Status final : public CustomUserControl {
 public:
  Status() = default;

  // Result delegate of the language window (the configuration page attaches
  // it): the menu caption and the icons again in the new language.
  HRESULT OnWindowClosed(Object* sender, BoolChangedEventArgs* args);
  plat::xaml::Delegate<BoolChangedEventArgs>* WindowClosedDelegate() const { return window_closed_.get(); }

  // ---- the operations of this status bar ----
  void ShowMainMenuCaption();
  void UpdateIcons();      // UpdateStatusIcons
  void UpdateModeIcons();  // UpdateStatusModeIcons (direct recording)
  void UpdateRunButtons();
  void UpdateTexts();  // UpdateStatusTexts
  void FitStatusLines();
  void UpdateAlarmIndicators();
  void UpdateClock();
  void UpdateBatteryGauge();
  void UpdateLocalRemoteZone();
  void ShowRemoteCommandError(const char* echo);
  void UpdateViewRange();

  // Callback of timer 2 (the current status bar).
  static void OnStatusTimer();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;

 private:
  HRESULT OnButtonClick(Object* sender, RoutedEventArgs* args);
  void ShowChildren(std::initializer_list<int> children, bool shown);
  void HideModeIcons();
  void ShowModeIconPair(int first, int second);
  void ShowLoadModeIcons();
  void UpdateDisplayButton();
  void HideMediaIcons();
  void OnStart();
  void OnStop();
  void OnToolsKey();

  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using ButtonRef = plat::xaml::Ref<plat::xaml::Button>;
  GridRef grdStatus_, grdBatterie_, grdPlay_, grdAlarmeStatus_;
  ButtonRef keys_[11];  // btngrdStatus_17 .. _27
  ButtonRef btngrdStatus_29_, btngrdStatus_38_, btngrdStatus_42_, btngrdStatus_50_;
  plat::xaml::Ref<plat::xaml::Delegate<BoolChangedEventArgs>> window_closed_;
  static const ElementBinding kElements[19];
};

// ---- the current status bar's operations (nothing without one) ----
// UpdateStatusIcons and UpdateStatusModeIcons of a given status bar (null:
// nothing), as the pages that change what it shows call them.
void UpdateStatusIcons(plat::xaml::UserControl* status);
void UpdateStatusModeIcons(plat::xaml::UserControl* status);
// The main page of the display mode (power analysis, XY, multimeter, time).
void ShowDisplayModePage();
// The status bar's screenshot key: the screen into the next "BMPnnnn.bmp" of
// the USB disk's root, or of "\SD card\FolderBMP", and the user told.
void SaveScreenshotBmp();

// The first steps of the record keys (status bar and home page): recordings
// go to the SD card, the function channels' sources join the valid
// channels; false (the trigger page and the error window shown) when the
// memory sampling period is too short for the recorded channels, else the
// previous run's view flags cleared.
bool PrepareRecordKey();

// Timer 2's handle and counters as at start, no current status bar (tests).
void ResetStatusBarState();
