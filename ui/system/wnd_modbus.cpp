// Wnd_Modbus: the Modbus TCP server (window kWndModbus). The check box starts
// or stops the server, whatever state it showed: the action follows the
// server. The port is typed on the keypad while the server is stopped, taken
// only in 1..65535 (another value gives the error window and keeps the port),
// and used when the server next starts.
#include <cmath>
#include <cstdio>

#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/remote_texts.h"
#include "core/texts/system_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "remote/modbus_server.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/wnd_num.h"
#include "ui/system/system_window.h"

namespace {

// Children of grdModbus.
constexpr int kTitle = 1;
constexpr int kServerBox = 2;
constexpr int kPortCaption = 3;
constexpr int kPortKey = 4;
// The bounds are inclusive and are doubles because the keypad hands its number back as a double,
// which is tested before it is converted.
constexpr double kPortMin = 1, kPortMax = 65535;

}  // namespace

// The window keeps no copy of the state it shows. ModbusStopRequest and Setup.ModbusPort are the
// source, and each accepted action changes them, directly or through the server calls, then
// redraws from them in RefreshModbusView.
class Wnd_Modbus final : public SystemWindow {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnServerToggled(Object* sender, RoutedEventArgs* args);
  HRESULT OnPortClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPortEntered(Object* sender, BoolChangedEventArgs* args);
  void RefreshModbusView();

  plat::xaml::Ref<plat::xaml::Grid> grdModbus_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdEnable_;
  plat::xaml::Ref<plat::xaml::Button> btngrdPort_, btnInfo_;
  static const ElementBinding kElements[4];
};

const ElementBinding Wnd_Modbus::kElements[4] = {
    Bind<&Wnd_Modbus::grdModbus_>("grdModbus"),
    Bind<&Wnd_Modbus::chkgrdEnable_>("chkgrdEnable"),
    Bind<&Wnd_Modbus::btngrdPort_>("btngrdPort"),
    Bind<&Wnd_Modbus::btnInfo_>("btnInfo"),
};

void Wnd_Modbus::AttachHandlers() {
  AttachLoaded(grdModbus_.get(), &Wnd_Modbus::OnGridLoaded);
  AttachClick(chkgrdEnable_.get(), &Wnd_Modbus::OnServerToggled);
  AttachClick(btngrdPort_.get(), &Wnd_Modbus::OnPortClick);
  AttachClick(btnInfo_.get(), &Wnd_Modbus::OnCloseClick);
}

HRESULT Wnd_Modbus::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  SetChildText(grdModbus_.get(), kTitle, GetLangText(TxtModbusTitle));
  SetChildText(grdModbus_.get(), kServerBox, GetLangText(TxtModbusState));
  SetChildText(grdModbus_.get(), kPortCaption, GetLangText(TxtPort));
  RefreshModbusView();
  return kHrOk;
}

void Wnd_Modbus::RefreshModbusView() {
  const bool running = ModbusStopRequest != 1;
  SetCheckBoxChecked(chkgrdEnable_.get(), running ? 1 : 0);
  // The port key is enabled only in the stopped state, which is what keeps OnPortClick from
  // changing the port under a running server; the handler itself does not test for it.
  EnableButton(btngrdPort_.get(), running ? 0 : 1);
  char text[40];
  std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(Setup.ModbusPort));
  SetChildText(grdModbus_.get(), kPortKey, text);
}

HRESULT Wnd_Modbus::OnServerToggled(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The click has already flipped the box, so its state is not consulted here. The refresh at the
  // end sets the box from ModbusStopRequest again and so shows what the start or stop call left
  // there.
  if (ModbusStopRequest != 0) {
    SetConfigByteLocked(&Setup.ModbusServerOn, 1);
    StartModbusServer();
  } else {
    SetConfigByteLocked(&Setup.ModbusServerOn, 0);
    StopModbusServer();
  }
  RefreshModbusView();
  return kHrOk;
}

HRESULT Wnd_Modbus::OnPortClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The reset comes before the fields are filled, so that it cannot undo them and no setting of an
  // earlier keypad use carries over.
  ResetNumPadExchange();
  NumPadExchange.value = Setup.ModbusPort;
  NumPadExchange.unitText[0] = '\0';
  NumPadExchange.unitGiven = 1;
  NumPadExchange.integerEntry = 1;
  NumPadExchange.unsignedEntry = 1;
  NumPadExchange.plainUnit = 1;
  // The call returns once the keypad is open; the number arrives later, in OnPortEntered. A
  // handler that cannot be attached is reported as a failure.
  return AttachResult(OpenWindowForResult(kWndNum), &Wnd_Modbus::OnPortEntered) ? kHrOk : kHrFail;
}

HRESULT Wnd_Modbus::OnPortEntered(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  if (NumPadExchange.accepted != 1) return kHrFail;
  // The fraction is dropped before the range test: 502.9 becomes 502, 65535.7 is taken as 65535,
  // and 0.5 becomes 0 and is refused. Written as a negated "inside" test, the condition refuses a
  // NaN too.
  const double v = std::trunc(NumPadExchange.value);
  if (!(v >= kPortMin && v <= kPortMax)) {
    ShowError(GetLangText(TxtModbusPortInvalid));
    return kHrOk;
  }
  // The cast relies on the range test above, since converting a double that does not fit uint32_t
  // is undefined in C++.
  SetConfigU32Locked(&Setup.ModbusPort, static_cast<uint32_t>(v));
  RefreshModbusView();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Modbus)
