// Wnd_VNC: the VNC server's password (window kWndVNC). The window shows the
// stored password as bullets only; its keyboard key takes a new one (8
// characters at most); OK stops the server this program started, stores the
// password enciphered, and starts the server again; cancel stores nothing.
#include <cstdio>
#include <string>

#include "core/lang_text.h"
#include "core/texts/system_texts.h"
#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_box.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/text_pad_exchange.h"
#include "ui/shell/user_control_classes.h"
#include "ui/system/vnc_server.h"

namespace {

constexpr uint32_t kServerRestartPauseMs = 250;
constexpr int kTitleSize = 50;  // 49 characters at most
constexpr char16_t kBullet = u'\u2022';

std::u16string Bullets(size_t count) { return std::u16string(count, kBullet); }

}  // namespace

class Wnd_VNC final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    AttachClick(btnClavier_.get(), &Wnd_VNC::OnKeyboardClick);
    AttachClick(btnExitCancel_.get(), &Wnd_VNC::OnCancel);
    AttachClick(btnExitOK_.get(), &Wnd_VNC::RestartServer);
  }
  HRESULT SetUp(HRESULT bound) override {
    if (bound != kHrOk) return bound;
    char title[kTitleSize];
    std::snprintf(title, sizeof title, "%s%s", GetLangText(TxtEnterPasswordOf), "VNC");
    txtTitre_->SetText(plat::Cp1252ToUtf16(title));
    VncLoadPassword();
    tbxMotPass_->SetText(Bullets(std::char_traits<char>::length(VncPassword)));
    return kHrOk;
  }

 private:
  HRESULT OnKeyboardClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    char prompt[kTitleSize];
    std::snprintf(prompt, sizeof prompt, "%sVNC", GetLangText(TxtEnterPasswordOf));
    PrepareTextKeyboard(prompt, "", kVncPasswordLength);
    TextPadExchange.masked = 1;
    plat::xaml::UserControl* pad = OpenWindowForResult(kWndTexte);
    if (!pad) return kHrFail;
    keyboard_result_ = MakeXamlDelegate(this, &Wnd_VNC::OnPasswordEntered);
    pad->IsEnabledChanged.Add(keyboard_result_.get());
    return kHrOk;
  }

  HRESULT OnPasswordEntered(Object* sender, BoolChangedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    if (!args->new_value) return kHrFail;
    static_cast<plat::xaml::UserControl*>(sender)->IsEnabledChanged.Remove(keyboard_result_.get());
    if (TextPadExchange.accepted) {
      const std::u16string_view entered(TextPadExchange.text);
      std::string narrow = plat::Utf16ToCp1252(entered.substr(0, kVncPasswordLength));
      WipeSecret(VncPassword, sizeof VncPassword);
      narrow.copy(VncPassword, kVncPasswordLength);
      tbxMotPass_->SetText(Bullets(narrow.size()));
      WipeSecret(narrow.data(), static_cast<uint32_t>(narrow.size()));
    }
    // The keyboard's copy of the text is no longer needed.
    WipeSecret(TextPadExchange.text, sizeof TextPadExchange.text);
    return kHrOk;
  }

  HRESULT OnCancel(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    WipeSecret(VncPassword, sizeof VncPassword);
    CloseWindow(1);
    return kHrOk;
  }

  HRESULT RestartServer(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    VncKillServer();
    VncSavePassword(VncPassword);
    WipeSecret(VncPassword, sizeof VncPassword);
    plat::Sleep(kServerRestartPauseMs);
    VncStartServer();
    CloseWindow(1);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdVNCPass_;
  plat::xaml::Ref<plat::xaml::TextBlock> txtTitre_;
  plat::xaml::Ref<plat::xaml::TextBox> tbxMotPass_;
  plat::xaml::Ref<plat::xaml::Button> btnClavier_;
  plat::xaml::Ref<plat::xaml::Grid> grdExit_;
  plat::xaml::Ref<plat::xaml::Button> btnExitCancel_;
  plat::xaml::Ref<plat::xaml::Button> btnExitOK_;
  plat::xaml::Ref<plat::xaml::Delegate<BoolChangedEventArgs>> keyboard_result_;
  static const ElementBinding kElements[7];
};

const ElementBinding Wnd_VNC::kElements[7] = {
    Bind<&Wnd_VNC::grdVNCPass_>("grdVNCPass"), Bind<&Wnd_VNC::txtTitre_>("txtTitre"),
    Bind<&Wnd_VNC::tbxMotPass_>("tbxMotPass"), Bind<&Wnd_VNC::btnClavier_>("btnClavier"),
    Bind<&Wnd_VNC::grdExit_>("grdExit"),       Bind<&Wnd_VNC::btnExitCancel_>("btnExitCancel"),
    Bind<&Wnd_VNC::btnExitOK_>("btnExitOK"),
};

QAR_USER_CONTROL_FACTORY(Wnd_VNC)
