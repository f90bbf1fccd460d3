/*
 * Drives simple pages and windows whose element names follow from their class name. Loading builds
 * the names and the binding list, then hands over to the base class; the exit key later leaves in
 * the way leave_ selects.
 */
#include "ui/shell/minimal_user_control.h"

#include "ui/shell/app_shell.h"
#include "ui/shell/popup_stack.h"

namespace {

// Strips one leading prefix; a name with neither is returned whole.
std::string SubjectOf(const std::string& class_name) {
  for (const char* prefix : {"Page_", "Wnd_"}) {
    const std::string p = prefix;
    if (class_name.rfind(p, 0) == 0) return class_name.substr(p.size());
  }
  return class_name;
}

}  // namespace

HRESULT MinimalUserControl::OnLoaded() {
  const std::string subject = SubjectOf(ClassName());
  // For class "Page_Demo" with page_ set: "grdPgDemo", "btnDemoExit", "txtDemo". The names are
  // members because the bindings are built from their c_str() pointers.
  root_name_ = (page_ ? "grdPg" : "grd") + subject;
  exit_name_ = "btn" + subject + "Exit";
  message_name_ = "txt" + subject;
  // Restarts the list, so a second load does not append to the first.
  binding_count_ = 0;
  bindings_[binding_count_++] = Bind<&MinimalUserControl::root_>(root_name_.c_str());
  bindings_[binding_count_++] = Bind<&MinimalUserControl::txtClassName_>("txtClassName");
  if (leave_ != Leave::None) bindings_[binding_count_++] = Bind<&MinimalUserControl::exit_>(exit_name_.c_str());
  if (message_) bindings_[binding_count_++] = Bind<&MinimalUserControl::message_text_>(message_name_.c_str());
  return CustomUserControl::OnLoaded();
}

void MinimalUserControl::AttachHandlers() { AttachClick(exit_.get(), &MinimalUserControl::OnExitClick); }

HRESULT MinimalUserControl::OnExitClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  switch (leave_) {
    case Leave::ReturnHome: ShowPage(kPageHome); break;
    case Leave::CloseWithResult: CloseWindow(1); break;
    case Leave::CloseWithoutResult: CloseWindow(0); break;
    case Leave::None: break;
  }
  return kHrOk;
}
