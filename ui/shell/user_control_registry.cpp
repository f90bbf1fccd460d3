/*
 * Expands the class list into one constant table and serves lookup, registration and creation from
 * it. RegisterUserControls gives the application each class's name, layout and factory under the
 * id ClassIdOf computes; CreateUserControl finds the class by name and asks the application for an
 * object by that same id. Registration therefore has to come before creation.
 */
#include "ui/shell/user_control_registry.h"

#include "platform/os/process.h"
#include "ui/shell/user_control_classes.h"

namespace {

#define QAR_USER_CONTROL_ENTRY(name, kind, layout) {#name, UserControlKind::kind, layout, &New##name},
constexpr UserControlClass kClasses[] = {QAR_USER_CONTROL_CLASSES(QAR_USER_CONTROL_ENTRY)};
#undef QAR_USER_CONTROL_ENTRY

static_assert(std::size(kClasses) == 94, "the user interface has 94 user-control classes");

}  // namespace

std::span<const UserControlClass> UserControlClasses() { return kClasses; }

const UserControlClass* FindUserControlClass(std::string_view name) {
  for (const UserControlClass& c : kClasses)
    if (name == c.name) return &c;
  return nullptr;
}

// The index comes from pointer subtraction, so c must be an element of kClasses itself, not a
// copy.
plat::xaml::ClassId ClassIdOf(const UserControlClass& c) {
  // "QAR" + the class's place in the table and its layout.
  const auto index = static_cast<uint8_t>(&c - kClasses);
  // The first class, with layout 187, gets index byte 0x00 and layout bytes 0xBB, 0x00. Moving a
  // class in the list changes its id.
  return plat::xaml::ClassId{0x51,
                             0x41,
                             0x52,
                             0x55,
                             0x43,
                             0x2d,
                             0x06,
                             0x66,
                             index,
                             static_cast<uint8_t>(c.layout_id & 0xFF),
                             static_cast<uint8_t>(c.layout_id >> 8),
                             0x00,
                             0xa5,
                             0x5a,
                             0xc3,
                             0x3c};
}

HRESULT RegisterUserControls() {
  HRESULT hr = kHrOk;
  for (const UserControlClass& c : kClasses) {
    const plat::xaml::ClassId id = ClassIdOf(c);
    hr = plat::xaml::Application::Instance().RegisterUserControl(c.name, c.layout_id, c.create, &id,
                                                                 "clr-namespace:QAR");
    if (HrFailed(hr)) {
      plat::DebugPrint("RegisterUserControls failed.\n");
      break;
    }
  }
  return hr;
}

HRESULT CreateUserControl(plat::xaml::Application* app, std::string_view class_name,
                          plat::xaml::Ref<plat::xaml::UserControl>* out) {
  // Checked first because the next line writes through out; after that, the failures below leave
  // it null.
  if (!out) return kHrPointer;
  *out = nullptr;
  const UserControlClass* c = FindUserControlClass(class_name);
  if (!c || !app) return kHrFail;
  return app->CreateObject(ClassIdOf(*c), out);
}
