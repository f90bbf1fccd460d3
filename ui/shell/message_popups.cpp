// The four ways of putting a message in front of the user. Each widens its
// narrow text (Windows-1252) into the window's exchange field, cut to the
// field (the text is never a format), and opens the window on the popup
// stack; the result is OpenWindow's. The fields keep the text until the next
// message of the same kind, so a posted text stays valid.
#include "core/main_window.h"
#include "platform/os/codepage.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/user_control_classes.h"

char16_t ErrorText[200] = {};
char16_t InfoText[1024] = {};
char16_t ProgressText[150] = {};
std::atomic<uint8_t>* ProgressValue = nullptr;
plat::xaml::UserControl* ProgressWindow = nullptr;
void (*ProgressAbortCallback)() = nullptr;
uint8_t InfoWindowClosable = 0;

namespace {

template <size_t N>
void WidenInto(const char* text, char16_t (&field)[N]) {
  plat::Cp1252ToUtf16(text ? text : "", field, N);
}

}  // namespace

int32_t ShowAttention(const char* text) {
  WidenInto(text, AttentionText);
  return OpenWindow(kWndAttention);
}

int32_t ShowError(const char* text) {
  WidenInto(text, ErrorText);
  return OpenWindow(kWndErreur);
}

int32_t ShowInfo(const char* text) {
  WidenInto(text, InfoText);
  return OpenWindow(kWndInfo);
}

int32_t ShowProgressWindow(const char* text, std::atomic<uint8_t>* progress, void (*cancel)()) {
  WidenInto(text, ProgressText);
  ProgressValue = progress;
  ProgressAbortCallback = cancel;
  return OpenWindow(kWndAbort);
}

void ResetMessageExchange() {
  ErrorText[0] = InfoText[0] = ProgressText[0] = u'\0';
  ProgressValue = nullptr;
  ProgressWindow = nullptr;
  ProgressAbortCallback = nullptr;
  InfoWindowClosable = 0;
}
