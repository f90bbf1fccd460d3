// Wnd_Ajustage: the calibration window of the service menu. It shows when
// the unit was calibrated (the calibration file's creation time), reloads
// the factory calibration after a question, opens the service adjustment
// page (refused in demonstration mode and with the FPGA in error) and
// switches the demonstration mode, in which the acquisition runs on
// simulated signals at once and from the next start on.
#include <cstdio>

#include "acquisition/clock_time.h"
#include "acquisition/fpga.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/service_files.h"
#include "core/texts/service_texts.h"
#include "core/texts/shell_texts.h"
#include "core/texts/system_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "settings/adjustment_handlers.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/system/system_window.h"

namespace {

// Children of grdAjustage.
constexpr int kRecoverKey = 0;
constexpr int kRecoverCaption = 1;
constexpr int kCalibrationKey = 2;
constexpr int kCalibrationStatus = 3;
constexpr int kDemoBox = 4;
constexpr int kCloseKey = 5;
constexpr int kTitle = 6;
// The question, this window and the window that opened it.
constexpr int kServicePopups = 3;

}  // namespace

class Wnd_Ajustage final : public SystemWindow {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnDemoToggled(Object* sender, RoutedEventArgs* args);
  HRESULT OnRecoveryAnswer(Object* sender, BoolChangedEventArgs* args);
  void RefreshDemoCheck();

  plat::xaml::Ref<plat::xaml::Grid> grdAjustage_;
  plat::xaml::Ref<plat::xaml::Button> btngrdAjustage_0_, btngrdAjustage_2_, btngrdAjustage_4_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdSuppl_0_;
  static const ElementBinding kElements[5];
};

const ElementBinding Wnd_Ajustage::kElements[5] = {
    Bind<&Wnd_Ajustage::grdAjustage_>("grdAjustage"),
    Bind<&Wnd_Ajustage::btngrdAjustage_0_>("btngrdAjustage_0"),
    Bind<&Wnd_Ajustage::btngrdAjustage_2_>("btngrdAjustage_2"),
    Bind<&Wnd_Ajustage::chkgrdSuppl_0_>("chkgrdSuppl_0"),
    Bind<&Wnd_Ajustage::btngrdAjustage_4_>("btngrdAjustage_4"),
};

void Wnd_Ajustage::AttachHandlers() {
  AttachClick(btngrdAjustage_0_.get(), &Wnd_Ajustage::OnButtonClick);
  AttachClick(btngrdAjustage_2_.get(), &Wnd_Ajustage::OnButtonClick);
  AttachClick(btngrdAjustage_4_.get(), &Wnd_Ajustage::OnButtonClick);
  AttachClick(chkgrdSuppl_0_.get(), &Wnd_Ajustage::OnDemoToggled);
  AttachLoaded(grdAjustage_.get(), &Wnd_Ajustage::OnGridLoaded);
}

HRESULT Wnd_Ajustage::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  plat::xaml::Grid* g = grdAjustage_.get();
  SetChildText(g, kTitle, GetLangText(TxtElectricalAdjustment));
  SetChildText(g, kRecoverCaption, GetLangText(TxtRecoverFactoryCoefficients));
  char time_text[kTimeTextSize], date_text[kDateTextSize];
  FormatDateTime(ClockTimeFromSystemTime(CalibrationFileTime), time_text, date_text, 1);
  char when[kTimeTextSize + kDateTextSize + 2];
  std::snprintf(when, sizeof when, "%s %s", time_text, date_text);
  char status[100];
  std::snprintf(status, sizeof status, "%s Total\n%s %s", GetLangText(TxtCalibrationWord),
                GetLangText(TxtCalibrationDate), when);
  SetChildText(g, kCalibrationStatus, status);
  SetChildText(g, kDemoBox, GetLangText(TxtCoverDemoMode));
  RefreshDemoCheck();
  return kHrOk;
}

void Wnd_Ajustage::RefreshDemoCheck() { SetCheckBoxChecked(chkgrdSuppl_0_.get(), AppConfig.ForceSimulation); }

HRESULT Wnd_Ajustage::OnButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  switch (GetButtonIndexInParent(sender)) {
    case kRecoverKey: {
      char question[160];
      std::snprintf(question, sizeof question, "%s %s", GetLangText(TxtRecoveryWord),
                    GetLangText(TxtFactoryCoefficientsWord));
      return AttachResult(AskQuestion(question), &Wnd_Ajustage::OnRecoveryAnswer) ? kHrOk : kHrFail;
    }
    case kCalibrationKey:
      if (AppConfig.ForceSimulation == 1 || FpgaLoadErrorFlag == 1) {
        ShowError(GetLangText(TxtDemoNoAdjustment));
        return kHrOk;
      }
      for (int i = 0; i < kServicePopups; i++) CloseWindow(1);
      ShowPage(kPageAjustage);
      return kHrOk;
    case kCloseKey: CloseWindow(1); return kHrOk;
    default: return kHrOk;
  }
}

HRESULT Wnd_Ajustage::OnRecoveryAnswer(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  for (int i = 0; i < kServicePopups; i++) RemoveTopWindow();
  if (AttentionAnswer != 1) return kHrOk;
  if (!RecoverFactoryCalibration()) {
    ShowError(GetLangText(TxtFactoryCalibrationMissing));
    return kHrOk;
  }
  InfoWindowClosable = 1;
  ShowInfo(GetLangText(TxtRecoveryDone));
  return kHrOk;
}

HRESULT Wnd_Ajustage::OnDemoToggled(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const uint8_t on = chkgrdSuppl_0_->GetIsChecked() ? 1 : 0;
  SimulationMode = on;
  AppConfig.ForceSimulation = on;
  SaveConfApp();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Ajustage)
