// Wnd_Version: the versions of the program, of the FPGA design and of the
// board (window kWndVersion), and the software update from the USB disk.
// The update asks first (naming the package found), then shows a wait notice
// without a key over the user interface while the background thread installs
// the package; the end of the install enables the wait notice again, which
// runs its result handler: the notice goes and the outcome is shown.
#include <cstdio>

#include "acquisition/fpga.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/startup.h"
#include "core/texts/recording_texts.h"
#include "core/texts/shell_texts.h"
#include "core/texts/system_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "recording/storage_volumes.h"
#include "recording/update_package.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/ui_dispatch.h"
#include "ui/shell/user_control_classes.h"
#include "ui/system/system_pages.h"
#include "ui/system/system_window.h"

namespace {

// Children of grdVersion.
constexpr int kVersionText = 0;
constexpr int kUpdateCaption = 1;
constexpr size_t kVersionTextSize = 100;
constexpr size_t kQuestionSize = 500;
constexpr size_t kFirmwareTextSize = 80;

// The update under way (user-interface thread): the wait notice it shows.
struct VersionWindowState {
  plat::xaml::Ref<plat::xaml::UserControl> wait_window;
};
VersionWindowState g_version;

// The outcome in an information window with its key.
void ShowOutcome(const LangText& text) {
  InfoWindowClosable = 1;
  ShowInfo(GetLangText(text));
}

// User-interface thread, at the end of the install: the wait notice enabled
// again, which runs its result handler.
void SignalUpdateFinished() {
  if (plat::xaml::Ref<plat::xaml::UserControl> wait = g_version.wait_window)
    wait->SetIsEnabled(true);
  else  // no notice could be shown: the outcome alone
    ShowOutcome(UpdateFailed == 1 ? TxtUpdateFileMissing : TxtRestartRecorder);
}

}  // namespace

// Background thread: the install, then the hand-back to the user interface.
void DeferredRunUpdate() {
  RunUpdateInstall();
  PostUiCall(SignalUpdateFinished);
}

void ResetVersionWindowState() { g_version = VersionWindowState{}; }

class Wnd_Version final : public SystemWindow {
 public:
  ~Wnd_Version() override {
    if (shown_ == this) shown_ = nullptr;
  }

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    AttachClick(btngrdVersion_2_.get(), &Wnd_Version::OnUpdateClick);
    AttachClick(btngrdVersion_3_.get(), &Wnd_Version::OnExitClick);
    AttachLoaded(grdVersion_.get(), &Wnd_Version::OnGridLoaded);
  }

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnUpdateClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnUpdateConfirmed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnUpdateFinished(Object* sender, BoolChangedEventArgs* args);
  // After the question has started closing: the wait notice and the install.
  static void BeginUpdate();

  plat::xaml::Ref<plat::xaml::Grid> grdVersion_;
  plat::xaml::Ref<plat::xaml::Button> btngrdVersion_2_, btngrdVersion_3_;
  static const ElementBinding kElements[3];
  static Wnd_Version* shown_;  // the version window that loaded last, while it exists
};

Wnd_Version* Wnd_Version::shown_ = nullptr;

const ElementBinding Wnd_Version::kElements[3] = {
    Bind<&Wnd_Version::grdVersion_>("grdVersion"),
    Bind<&Wnd_Version::btngrdVersion_2_>("btngrdVersion_2"),
    Bind<&Wnd_Version::btngrdVersion_3_>("btngrdVersion_3"),
};

HRESULT Wnd_Version::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  shown_ = this;
  char firmware[kFirmwareTextSize] = {};
  FormatFirmwareVersion(firmware);
  char text[kVersionTextSize];
  std::snprintf(text, sizeof text, "%s:%s\nXil : 0x%x %c", GetLangText(TxtCoverVersion), firmware,
                unsigned(FpgaVersion), char('A' + BoardRevision));
  SetChildText(grdVersion_.get(), kVersionText, text);
  SetChildText(grdVersion_.get(), kUpdateCaption, GetLangText(TxtSoftwareUpdate));
  return kHrOk;
}

HRESULT Wnd_Version::OnExitClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  CloseWindow(0);
  return kHrOk;
}

HRESULT Wnd_Version::OnUpdateClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (RefreshMediaPresence() == 0) {
    ShowOutcome(TxtNoStorageMedium);
    return kHrOk;
  }
  char package[kQuestionSize] = {};
  if (FindUpdatePackage(package, sizeof package) != 1) {
    ShowOutcome(TxtUpdateFileMissing);
    return kHrOk;
  }
  char question[kQuestionSize];
  std::snprintf(question, sizeof question, "%s %s", GetLangText(TxtUpdateRecovering), package);
  InfoWindowClosable = 1;
  return AttachResult(AskQuestion(question), &Wnd_Version::OnUpdateConfirmed) ? kHrOk : kHrFail;
}

HRESULT Wnd_Version::OnUpdateConfirmed(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  if (AttentionAnswer != 1) return kHrOk;
  // The question closes after this handler: the update goes on after it.
  return PostUiCall(&Wnd_Version::BeginUpdate) ? kHrOk : kHrFail;
}

void Wnd_Version::BeginUpdate() {
  Wnd_Version* self = shown_;
  if (!self) return;
  // The question, still fading out, goes at once: the wait notice is the top
  // popup and the only one the end of the install removes.
  RemoveClosedWindow();
  UpdateFailed = 0;
  // Queued first: a call that cannot be queued leaves no notice that nothing
  // would end. The end of the install is handed back to this thread, so it
  // comes after the notice is up.
  if (!PostBackgroundCall(DeferredRunUpdate)) {
    ShowOutcome(TxtUpdateFileMissing);
    return;
  }
  InfoWindowClosable = 0;
  if (ShowInfo(GetLangText(TxtPleaseWait)) != kHrOk || PopupWindowIdAt(PopupDepth) != kWndInfo) return;
  plat::xaml::UserControl* wait = PopupControls[PopupDepth].get();
  // Disabled until the install ends (no handler sees this change).
  wait->SetIsEnabled(false);
  g_version.wait_window = wait;
  self->AttachResult(wait, &Wnd_Version::OnUpdateFinished);
}

HRESULT Wnd_Version::OnUpdateFinished(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  const bool on_top = PopupControls[PopupDepth].get() == g_version.wait_window.get();
  g_version.wait_window = nullptr;
  if (on_top) RemoveTopWindow();
  ShowOutcome(UpdateFailed == 1 ? TxtUpdateFileMissing : TxtRestartRecorder);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Version)
