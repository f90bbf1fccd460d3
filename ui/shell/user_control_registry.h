// The registry of the user interface's 94 user-control classes: their
// names, kinds, layouts and class ids, and their registration with the
// application object (namespace "clr-namespace:QAR").
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/xaml/application.h"
#include "ui/shell/hresult.h"

enum class UserControlKind : uint8_t { Page, Window, Control };

struct UserControlClass {
  const char* name;
  UserControlKind kind;
  uint16_t layout_id;  // resource SLWE_XAML 101..194
  plat::xaml::UserControl* (*create)();
};

// The classes in registration order.
std::span<const UserControlClass> UserControlClasses();
// The class of that name, or null.
const UserControlClass* FindUserControlClass(std::string_view name);
// The class's 16-byte id (arbitrary and unique, fixed for the build).
plat::xaml::ClassId ClassIdOf(const UserControlClass& c);

// Registers the classes in table order while the result is not negative;
// on a failure writes "RegisterUserControls failed." to the debug output
// and stops (the classes after it stay unregistered). The result is that of
// the last registration run.
HRESULT RegisterUserControls();

// Creates an object of the class through an application object (null: E_FAIL),
// by its class id: factory, layout, OnLoaded. E_FAIL for an unknown class.
HRESULT CreateUserControl(plat::xaml::Application* app, std::string_view class_name,
                          plat::xaml::Ref<plat::xaml::UserControl>* out);
