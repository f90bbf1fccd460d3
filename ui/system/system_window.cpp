#include "ui/system/system_window.h"

#include "platform/xaml/control.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

bool SystemWindow::TakeResult(Object* sender, BoolChangedEventArgs* args) {
  if (!sender || !args || !args->new_value) return false;
  if (auto* popup = dynamic_cast<plat::xaml::Control*>(sender)) popup->IsEnabledChanged.Remove(result_.get());
  return true;
}

plat::xaml::UserControl* SystemWindow::AskQuestion(const char* text) {
  if (ShowAttention(text) != kHrOk || PopupWindowIdAt(PopupDepth) != kWndAttention) return nullptr;
  return PopupControls[PopupDepth].get();
}

HRESULT SystemWindow::OnCloseClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  CloseWindow(1);
  return kHrOk;
}
