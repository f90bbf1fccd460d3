// Wnd_Langue: the choice of the interface language (window kWndLangue,
// layout 149), one flag key per language in the order of the languages and
// an exit key. A choice also sets the date order: month first for English,
// day first for every other language. The opener's result delegates then
// show the page's texts in the new language.
//
// Children of grdLangue: 0..5 the flag keys, 6 exit, 7 title.
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/system_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

namespace {
constexpr int kTitle = 7;
constexpr uint8_t kDayMonthYear = 0, kMonthDayYear = 1;
}  // namespace

class Wnd_Langue final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    for (auto& b : btngrdLangue_) AttachClick(b.get(), &Wnd_Langue::OnLanguageClick);
    AttachClick(btngrdLangue_6_.get(), &Wnd_Langue::OnExit);
  }
  HRESULT SetUp(HRESULT bound) override {
    SetChildText(grdLangue_.get(), kTitle, GetLangText(TxtLanguage));
    return bound;
  }

 private:
  HRESULT OnLanguageClick(Object* sender, RoutedEventArgs* args) {
    auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
    if (!key || !args) return kHrInvalidArg;
    const int i = GetButtonIndexInParent(key);
    if (i >= 0 && i < kLanguageCount) {
      SetCurrentLanguage(static_cast<uint8_t>(i));
      SetConfigByteLocked(&Setup.DateFormat, i == kLangEnglish ? kMonthDayYear : kDayMonthYear);
      PostBackgroundCall(CommitConfig);
    }
    CloseWindow(1);
    return kHrOk;
  }
  HRESULT OnExit(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    CloseWindow(1);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdLangue_;
  plat::xaml::Ref<plat::xaml::Button> btngrdLangue_[kLanguageCount], btngrdLangue_6_;
  static const ElementBinding kElements[8];
};

const ElementBinding Wnd_Langue::kElements[8] = {
    Bind<&Wnd_Langue::grdLangue_>("grdLangue"),
    BindAt<&Wnd_Langue::btngrdLangue_, 0>("btngrdLangue_0"),
    BindAt<&Wnd_Langue::btngrdLangue_, 1>("btngrdLangue_1"),
    BindAt<&Wnd_Langue::btngrdLangue_, 2>("btngrdLangue_2"),
    BindAt<&Wnd_Langue::btngrdLangue_, 3>("btngrdLangue_3"),
    BindAt<&Wnd_Langue::btngrdLangue_, 4>("btngrdLangue_4"),
    BindAt<&Wnd_Langue::btngrdLangue_, 5>("btngrdLangue_5"),
    Bind<&Wnd_Langue::btngrdLangue_6_>("btngrdLangue_6"),
};

QAR_USER_CONTROL_FACTORY(Wnd_Langue)
