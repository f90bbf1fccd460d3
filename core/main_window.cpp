/*
 * Runs the user interface from messages posted to MainWindow. PostAppMessage and
 * PostAppTextMessage put a code in the queue, MainWndProc takes it out and OnAppMessage turns it
 * into a page, popup, caption or flag change. The power-off question spans two messages: its code
 * opens the window and attaches OnPowerOffAnswer, which on a yes posts WM_CLOSE back to the same
 * procedure. The atomics carry state between these steps, and the progress popups are handed the
 * address of the counter they show.
 */
#include "core/main_window.h"

#include <atomic>
#include <cstring>

#include "acquisition/background_services.h"
#include "acquisition/buzzer.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_key.h"
#include "chart/chart_services.h"
#include "core/file_access.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/text_export.h"
#include "core/texts/core_texts.h"
#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "recording/record_run_state.h"
#include "recording/recording_services.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"

std::atomic<uint32_t> InactivityCounter = 0;
std::atomic<uint8_t> PowerQuestionOpen = 0;
std::atomic<uint8_t> AttentionAnswer = 0;
std::atomic<uint8_t> AttentionCountdownOn = 0;
char16_t AttentionText[512] = {};
char StatusLines[4][128] = {};
std::atomic<const MessageBoxRecord*> CurrentMessageBox = nullptr;

namespace {

// Bounded narrow text building (the progress popups' 512-byte texts).
class TextBuilder {
 public:
  // Ends the buffer at once, because the append operator finds its place with strlen. A static
  // buffer thus starts empty again at each build; cap must be at least 1.
  TextBuilder(char* buf, size_t cap) : buf_(buf), cap_(cap) { buf_[0] = '\0'; }
  TextBuilder& operator<<(const char* s) {
    // Appending stops one byte short of cap to leave room for the NUL: a 128-byte line takes 127
    // characters and the rest is dropped silently. A null s adds nothing.
    size_t len = std::strlen(buf_);
    while (s && *s && len + 1 < cap_) buf_[len++] = *s++;
    buf_[len] = '\0';
    return *this;
  }

 private:
  char* buf_;
  size_t cap_;
};

// The system's default procedure for the messages not handled here.
intptr_t DefaultWindowProc(plat::WindowHandle, uint32_t, uintptr_t, intptr_t) { return 0; }

void OpenPowerOffQuestion() {
  PowerQuestionOpen = 1;
  // The last argument counts char16_t units, 512 here, not the 1,024 bytes of the array.
  plat::Cp1252ToUtf16(GetLangText(TxtPowerOffQuestion), AttentionText, sizeof AttentionText / sizeof AttentionText[0]);
  AttentionCountdownOn = 1;
  OpenMessageWindow(kWndAttention);
  // The handler goes to the message window on top, so this must directly follow the open; another
  // window opened in between would get it instead.
  AttachTopMessageWindowClosed(OnPowerOffAnswer);
}

void OpenLowBatteryWindow() {
  plat::Cp1252ToUtf16(GetLangText(TxtLowBattery), ErrorText, sizeof ErrorText / sizeof ErrorText[0]);
  OpenMessageWindow(kWndErreur);
}

// Any other graph type, 0 included, gives kPageFt, so the caller has a page to show for each byte
// value.
uint32_t DisplayPageOfGraphType(uint8_t graph_type) {
  switch (graph_type) {
    case 1: return kPageXY;
    case 2: return kPageDMM810;
    default: return kPageFt;
  }
}

}  // namespace

// The code travels in the first parameter and the second is 0, so OnAppMessage sees a null text
// for codes posted this way.
bool PostAppMessage(uint32_t code) { return plat::PostMessage(MainWindow, plat::WM_USER, code, 0); }

bool PostAppTextMessage(uint32_t code, const char* text) {
  return plat::PostTextMessage(MainWindow, plat::WM_USER, code, text);
}

intptr_t MainWndProc(void*, plat::WindowHandle window, uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  switch (msg) {
    case plat::WM_PAINT: return 0;
    // ShutdownAndExit does not return, which is why there is no break; if it did, a close would
    // run on into the touch handling below.
    case plat::WM_CLOSE: ShutdownAndExit();
    case plat::WM_LBUTTONDOWN:
      // A touch restarts the inactivity count whatever the preferences say; the backlight and the
      // key click each depend on their own setting.
      InactivityCounter = 0;
      if (Prefs.BacklightAutoOff == 1) ApplyBacklightSettings();
      if (Shared(Prefs.KeyClickOn) == 1) PendingToneSequence = kToneKeyClick;
      return 0;
    case plat::WM_LBUTTONUP: return 0;
    case plat::WM_USER: OnAppMessage(static_cast<uint32_t>(wparam), lparam); return 0;
    default: return DefaultWindowProc(window, msg, wparam, lparam);
  }
}

void OnAppMessage(uint32_t code, intptr_t text) {
  const char* const narrow = reinterpret_cast<const char*>(text);
  switch (code) {
    case kMsgPowerOffQuestion: OpenPowerOffQuestion(); break;
    case kMsgRemoteStarted:
    case kMsgLocalStarted:
    case kMsgPaperRecordingStarted:
    case kMsgPrintingStarted:
    case kMsgRunKey: RefreshStatusZones(); break;
    case kMsgRemoteCommandError: ShowRemoteCommandError(narrow); break;
    case kMsgSaveProgress: ShowSaveProgress(); break;
    case kMsgCopyProgress: ShowCopyProgress(); break;
    case kMsgPlotProgress: ShowPlotProgress(); break;
    case kMsgRemoveTopPopup: RemoveTopWindow(); break;
    case kMsgPaperError: ShowPaperErrorMessage(); break;
    case kMsgDiskTooSlow: ShowDiskTooSlowMessage(); break;
    case kMsgUnknownError: ShowUnknownError(); break;
    case kMsgFileManagerRefresh:
      FormatFreeSpace();
      ListRootFolder();
      break;
    case kMsgErrorText:
      if (narrow) ShowError(narrow);
      break;
    case kMsgInfoText:
      if (narrow) ShowInfo(narrow);
      break;
    case kMsgTraceViewRange: TracePageViewRangeChanged(); break;
    case kMsgShowChannelPage: ShowPage(kPageVoie); break;
    case kMsgShowTriggerPage: ShowPage(kPageTrigger); break;
    case kMsgShowConfigPage: ShowPage(kPageConfig); break;
    // The graph type is read when the message is handled, not when it was posted, so a change made
    // in between decides the page.
    case kMsgShowDisplayPage: ShowPage(DisplayPageOfGraphType(Shared(Setup.GraphType))); break;
    case kMsgTimeBaseCaption: TracePageTimeBaseCaption(); break;
    case kMsgReadDone: WaitingForReadFlag = 0; break;
    case kMsgComputing: ShowComputingMessages(); break;
    case kMsgDisplayModeCaption: TracePageApplyDisplayMode(); break;
    case kMsgShowAllTableRows: TracePageShowAllTimeAxisLabels(); break;
    case kMsgShowRecordedData: ShowRecordedDataView(); break;
    case kMsgLowBattery: OpenLowBatteryWindow(); break;
    case kMsgParameterTables: TracePageShowScaleBounds(); break;
    case kMsgRebuildCurves: TracePageRebuildCurves(); break;
    case kMsgMeasurementPanel:
      // Tested here rather than by the sender: an update still queued when the panel is switched
      // off does nothing.
      if (Setup.MeasurementPanelOn != 0) UpdateMeasurementPanel();
      break;
    case kMsgReloadPage: ShowPage(CurrentPageId); break;
    case kMsgNothing26:
    case kMsgInactivity:
    default: break;  // nothing (26, 30) or not an application code
  }
}

int32_t OnPowerOffAnswer(void* sender, void*, const WindowEventData* data) {
  // Without data, or for an event other than closing, nothing changes and the handler stays
  // attached for the real close.
  if (!data || !data->closed) return kHrFail;
  DetachMessageWindowClosed(sender, OnPowerOffAnswer);
  if (AttentionAnswer == 1) {
    // A yes holds the message thread for at least a second, half before and half after the cache
    // flush.
    plat::Sleep(500);
    FlushDiskCache();
    plat::Sleep(500);
    // Posted, not called directly, so that this handler can still remove its window and return
    // before the shutdown starts. PowerQuestionOpen stays 1 on this path.
    static_cast<void>(plat::PostMessage(MainWindow, plat::WM_CLOSE, 0, 0));  // a window gone is closed already
  } else {
    PowerQuestionOpen = 0;
  }
  RemoveTopMessageWindow();
  return kHrOk;
}

void ShowSaveProgress() {
  static char text[512];
  TextBuilder(text, sizeof text) << " " << GetLangText(TxtSaveProgressTitle) << "\n"
                                 << RecordNameBuffer << "\n"
                                 << GetLangText(TxtWritingInProgress) << "\n";
  // Cleared before the popup gets its address, otherwise the popup could start at the percentage
  // of the previous job.
  ProgressPercent = 0;
  ShowProgressWindow(text, &ProgressPercent, CancelExport);
}

void ShowCopyProgress() {
  static char text[512];
  TextBuilder(text, sizeof text) << " " << GetLangText(TxtCopyInProgress) << "\n";
  ProgressPercent = 0;
  ShowProgressWindow(text, &ProgressPercent, FreeCopyBuffer);
}

void ShowPlotProgress() {
  static char text[512];
  TextBuilder(text, sizeof text) << GetLangText(TxtPlotInProgress);
  MemoryPlotProgress = 0;
  ShowProgressWindow(text, &MemoryPlotProgress, AbortMemoryPlot);
}

void BuildStatusTexts() {
  // While the recorder state is not 0 the lines keep their old content; past this test all four
  // are cleared and at most the first is filled.
  if (Shared(Prefs.RecorderState) != 0) return;
  std::memset(StatusLines, 0, sizeof StatusLines);
  if (LegacyScreenId == kLegacyScreenTrace && RecordViewActive) return;
  const LangText& network =
      Shared(Setup.NetworkSettings.NetworkType) == 0 ? TxtStatusSinglePhase : TxtStatusThreePhaseAron;
  TextBuilder(StatusLines[0], sizeof StatusLines[0])
      << GetLangText(network) << " / " << GetLangText(TxtStatusAcquisition) << " : " << GetLangText(TxtStatusStopped);
}

bool PostUnknownError() { return PostAppMessage(kMsgUnknownError); }

bool PostCurrentMessageBox() {
  // The atomic is read once into a local, so the null test and the later use see the same record
  // even if another thread changes the pointer meanwhile.
  const MessageBoxRecord* box = CurrentMessageBox;
  if (!box || !box->Text) return false;
  return PostAppTextMessage(kMsgErrorText, GetLangText(*box->Text));
}

int32_t ShowUnknownError() { return ShowError(GetLangText(TxtUnknownError)); }

void ResetMainWindowState() {
  PowerQuestionOpen = 0;
  AttentionAnswer = 0;
  AttentionCountdownOn = 0;
  InactivityCounter = 0;
}
