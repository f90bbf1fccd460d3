// The main window's procedure and the dispatcher of the application
// messages. Every thread asks the user interface for work by posting WM_USER
// to MainWindow with a code 1..35 in the first parameter; the second is 0,
// except for codes 16 and 17, where it points to a NUL-terminated narrow
// text (post those with PostAppTextMessage: the text is copied).
#pragma once
#include <atomic>
#include <cstdint>

#include "core/lang_text.h"
#include "platform/os/window.h"
#include "ui/shell/app_shell.h"

// The application message codes.
enum AppMessageCode : uint32_t {
  kMsgPowerOffQuestion = 1,
  kMsgRemoteStarted = 2,
  kMsgLocalStarted = 3,
  kMsgRemoteCommandError = 4,
  kMsgPaperRecordingStarted = 5,
  kMsgPrintingStarted = 6,
  kMsgRunKey = 7,
  kMsgSaveProgress = 8,
  kMsgCopyProgress = 9,
  kMsgPlotProgress = 10,
  kMsgRemoveTopPopup = 11,
  kMsgPaperError = 12,
  kMsgDiskTooSlow = 13,
  kMsgUnknownError = 14,
  kMsgFileManagerRefresh = 15,
  kMsgErrorText = 16,
  kMsgInfoText = 17,
  kMsgTraceViewRange = 18,
  kMsgShowChannelPage = 19,
  kMsgShowTriggerPage = 20,
  kMsgShowConfigPage = 21,
  kMsgShowDisplayPage = 22,
  kMsgTimeBaseCaption = 23,
  kMsgReadDone = 24,
  kMsgComputing = 25,
  kMsgNothing26 = 26,
  kMsgDisplayModeCaption = 27,
  kMsgShowAllTableRows = 28,
  kMsgShowRecordedData = 29,
  kMsgInactivity = 30,
  kMsgLowBattery = 31,
  kMsgParameterTables = 32,
  kMsgRebuildCurves = 33,
  kMsgMeasurementPanel = 34,
  kMsgReloadPage = 35,
};
constexpr uint32_t kLastAppMessage = 35;

// ---- state of the main window ----
extern std::atomic<uint32_t> InactivityCounter;    // service ticks since the last touch
extern std::atomic<uint8_t> PowerQuestionOpen;     // 1 while the power-off question is shown
extern std::atomic<uint8_t> AttentionAnswer;       // the attention window's answer, 1 = yes
extern std::atomic<uint8_t> AttentionCountdownOn;  // 1: the attention window closes itself as a "no"
extern char16_t AttentionText[512];                // the attention window's text (1,024 bytes)
extern char StatusLines[4][128];                   // built by BuildStatusTexts

// A message record of the legacy screens (settings/message_records.h holds
// the system's records): PostCurrentMessageBox posts its text. When the box is
// taken away its lines and two more, 46 characters wide, are blanked from its
// first line on.
struct MessageBoxRecord {
  uint8_t LineCount;     // text lines, 1..7
  uint8_t FirstLine;     // first screen line of the box: 6, 7, 10 or 12
  uint16_t Reserved;     // 0
  const LangText* Text;  // static, lines separated by "\n"
};
extern std::atomic<const MessageBoxRecord*> CurrentMessageBox;  // null: nothing to show

// ---- the window procedure and the dispatcher ----
// 0 for the messages handled here; WM_CLOSE does not return.
intptr_t MainWndProc(void* user, plat::WindowHandle window, uint32_t msg, uintptr_t wparam, intptr_t lparam);
// Codes outside 1..35 are ignored; text is the second message parameter.
void OnAppMessage(uint32_t code, intptr_t text);
// Closed handler of the power-off question.
int32_t OnPowerOffAnswer(void* sender, void* unused, const WindowEventData* data);

void ShowSaveProgress();
void ShowCopyProgress();
void ShowPlotProgress();
void BuildStatusTexts();
bool PostUnknownError();
bool PostCurrentMessageBox();
int32_t ShowUnknownError();

// Posting helpers: WM_USER with the code to MainWindow (never waits).
bool PostAppMessage(uint32_t code);
bool PostAppTextMessage(uint32_t code, const char* text);

// No question open, no answer, no touch counted (tests).
void ResetMainWindowState();
