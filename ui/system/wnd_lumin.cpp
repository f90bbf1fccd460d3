// Wnd_Lumin: the screen brightness (window kWndLumin, layout 150), opened
// from the supplementary options. The backlight follows the slider (1..63)
// at once; OK saves the setup and preferences files and closes the window
// without its fade.
//
// Children of grdWndLumin: 0 the slider, 1 the caption, 2 OK.
#include <cmath>

#include "acquisition/background_services.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_files.h"
#include "core/texts/system_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/slider.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

namespace {
constexpr int kCaption = 1;
}  // namespace

class Wnd_Lumin final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    AttachValueChanged(sldLumin_.get(), &Wnd_Lumin::OnSliderChanged);
    AttachClick(btngrdNetwork_2_.get(), &Wnd_Lumin::OnOk);
  }
  HRESULT SetUp(HRESULT bound) override {
    SetChildText(grdWndLumin_.get(), kCaption, GetLangText(TxtScreenBrightness));
    if (sldLumin_) sldLumin_->SetValue(Shared(Prefs.Brightness));
    return bound;
  }

 private:
  HRESULT OnSliderChanged(Object* sender, ValueChangedEventArgs* args) {
    if (!sender || !args || !sldLumin_) return kHrInvalidArg;
    Shared(Prefs.Brightness) = static_cast<uint8_t>(std::trunc(sldLumin_->GetValue()));
    ApplyBacklightSettings();
    return kHrOk;
  }
  HRESULT OnOk(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    SaveConfigFiles();
    CloseWindow(0);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdWndLumin_;
  plat::xaml::Ref<plat::xaml::Slider> sldLumin_;
  plat::xaml::Ref<plat::xaml::Button> btngrdNetwork_2_;
  static const ElementBinding kElements[3];
};

const ElementBinding Wnd_Lumin::kElements[3] = {
    Bind<&Wnd_Lumin::grdWndLumin_>("grdWndLumin"),
    Bind<&Wnd_Lumin::sldLumin_>("sldLumin"),
    Bind<&Wnd_Lumin::btngrdNetwork_2_>("btngrdNetwork_2"),
};

QAR_USER_CONTROL_FACTORY(Wnd_Lumin)
