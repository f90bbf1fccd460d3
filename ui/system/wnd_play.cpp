// Wnd_Play: the replay question (window kWndPlay), opened over the file
// window for a usable record. It names the record, asks whether the
// configuration stored in it is to be applied (LoadWithConfiguration), and
// closes with itself the file window beneath: OK replays the record and shows
// the display page, cancel replays nothing.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/texts/system_texts.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "recording/record_loading.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/page_home.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/status_services.h"
#include "ui/shell/user_control_classes.h"
#include "ui/system/file_actions.h"
#include "ui/system/wnd_fichier.h"
#include "ui/trace/trace_page.h"

namespace {
// Children of grdPlay.
enum : int { kQuestionText = 0, kConfigBox = 1, kOkKey = 2, kCancelKey = 3 };
constexpr size_t kNameChars = 49;      // the record's name in the question
constexpr size_t kQuestionBytes = 50;  // the question and the box's caption, cut
}  // namespace

class Wnd_Play final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    AttachLoaded(grdPlay_.get(), &Wnd_Play::OnGridLoaded);
    AttachClick(chkgrdPlay_1_.get(), &Wnd_Play::OnConfigCheckClick);
    AttachClick(btngrdPlay_2_.get(), &Wnd_Play::OnLoadClick);
    AttachClick(btngrdPlay_3_.get(), &Wnd_Play::OnLoadClick);
  }
  HRESULT SetUp(HRESULT bound) override {
    if (HrFailed(bound)) return bound;
    char name[kNameChars + 1];
    PathTailA(PathBuffer, name, sizeof name);
    char text[256];
    std::snprintf(text, sizeof text, "%s %s :\n%s ?", GetLangText(TxtLoadWord), GetLangText(TxtFileWord), name);
    text[kQuestionBytes - 1] = '\0';
    SetChildText(grdPlay_.get(), kQuestionText, text);
    std::snprintf(text, sizeof text, "%s %s ?", GetLangText(TxtLoadSetupWord), GetLangText(TxtSetupWord));
    text[kQuestionBytes - 1] = '\0';
    SetChildText(grdPlay_.get(), kConfigBox, text);
    LoadWithConfiguration = chkgrdPlay_1_->GetIsChecked() ? 1 : 0;
    return kHrOk;
  }

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    return kHrOk;
  }
  HRESULT OnConfigCheckClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    LoadWithConfiguration = chkgrdPlay_1_->GetIsChecked() ? 1 : 0;
    return kHrOk;
  }
  HRESULT OnLoadClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    const int key = GetButtonIndexInParent(sender);
    if (key == kOkKey) {
      ClearReplaySelection();
      StartReplayAndRefresh();
      // The record's channels start at their own scales.
      ClearChannelZoomMarks();
    } else {
      ReplayViewComplete = 1;  // the view shown beneath is not redrawn
    }
    // This window and the file window beneath it, neither notifying anyone.
    CloseWindow(0);
    CloseWindow(0);
    if (key == kOkKey) ShowDisplayPage();
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdPlay_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdPlay_1_;
  plat::xaml::Ref<plat::xaml::Button> btngrdPlay_2_, btngrdPlay_3_;
  static const ElementBinding kElements[4];
};

const ElementBinding Wnd_Play::kElements[4] = {
    Bind<&Wnd_Play::grdPlay_>("grdPlay"),
    Bind<&Wnd_Play::chkgrdPlay_1_>("chkgrdPlay_1"),
    Bind<&Wnd_Play::btngrdPlay_2_>("btngrdPlay_2"),
    Bind<&Wnd_Play::btngrdPlay_3_>("btngrdPlay_3"),
};

QAR_USER_CONTROL_FACTORY(Wnd_Play)

void StartReplayAndRefresh() {
  CloseAllWindows();
  StartRecordReplay();
  if (Page_Ft* page = ShownTracePage.load()) {
    page->ShowAllTimeAxisLabels();
    RefreshStatusZones();
    page->RebuildCurves();
    page->UpdateChannelLegend();
    page->ShowToolbarButtons();
  }
}
