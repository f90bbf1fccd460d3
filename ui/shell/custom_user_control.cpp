/*
 * Runs a control's load: elements are bound by name, handlers attached, and SetUp turns the
 * binding result into the load's result.
 */
#include "ui/shell/custom_user_control.h"

#include "platform/os/process.h"

HRESULT CustomUserControl::OnLoaded() {
  const HRESULT bound = BindElements(Bindings());
  AttachHandlers();
  return SetUp(bound);
}

HRESULT CustomUserControl::BindElements(std::span<const ElementBinding> table) {
  HRESULT hr = kHrOk;
  for (const ElementBinding& b : table) {
    // A miss does not stop the loop, so one load reports every missing name.
    if (b.store(this, FindInScope(b.name))) continue;
    plat::DebugPrint("%s: no element \"%s\" of the expected kind\n", ClassName().c_str(), b.name);
    hr = kHrFail;
  }
  return hr;
}

HRESULT CustomUserControl::OnNothing(Object* sender, RoutedEventArgs* args) {
  return sender && args ? kHrOk : kHrInvalidArg;
}
