// Stand-in for the message popups and the status bar's operations until
// they are built: the texts go to their exchange fields and the windows open
// on the popup stack; the status bar does nothing.
#include <cstring>

#include "core/call_trace.h"
#include "platform/os/codepage.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/message_exchange.h"

char16_t ErrorText[200] = {};
char16_t InfoText[1024] = {};
char16_t ProgressText[150] = {};
volatile uint8_t* ProgressValue = nullptr;
void (*ProgressAbortCallback)() = nullptr;
uint8_t InfoWindowClosable = 0;

namespace {

void WidenInto(const char* text, char16_t* out, size_t cap) { plat::Cp1252ToUtf16(text ? text : "", out, cap); }

}  // namespace

int32_t ShowError(const char* text) {
  NoteSeamCall("ShowError");
  WidenInto(text, ErrorText, std::size(ErrorText));
  return OpenWindow(kWndErreur);
}

int32_t ShowInfo(const char* text) {
  NoteSeamCall("ShowInfo");
  WidenInto(text, InfoText, std::size(InfoText));
  return OpenWindow(kWndInfo);
}

void ShowProgressWindow(const char* text, volatile uint8_t* progress, void (*cancel)()) {
  NoteSeamCall("ShowProgressWindow");
  WidenInto(text, ProgressText, std::size(ProgressText));
  ProgressValue = progress;
  ProgressAbortCallback = cancel;
  OpenWindow(kWndAbort);
}

void RefreshStatusZones() { NoteSeamCall("RefreshStatusZones"); }
void ShowRemoteCommandError() { NoteSeamCall("ShowRemoteCommandError"); }
void UpdateStatusViewRange() { NoteSeamCall("UpdateStatusViewRange"); }

void ResetShellStandIns() {
  ProgressText[0] = u'\0';
  ProgressValue = nullptr;
  ProgressAbortCallback = nullptr;
  InfoWindowClosable = 0;
}
