// The application object of the runtime: the resource module (the folder
// of layouts and images), the application resource dictionary, the class
// registry of user controls, and the loading of layouts into controls.
//
// Layouts are resources/layouts/NNN_ClassName.xaml (NNN the layout id; a
// short form of the class name does as well, since the layout's x:Class
// names its class); the application dictionary is layout 100
// (100_<anything>.xaml). A class
// is registered by name with its factory and its layout id; creating an
// object of the class runs the factory, loads the layout into the new
// control and runs its OnLoaded. Results are HRESULT codes: kInvalidArg
// (bad argument), kPointer (null pointer), kOutOfMemory (the factory gave
// nothing), kNotImpl (a resource type other than layouts), kFail (anything
// else: unknown class or layout, broken layout; LastError says what).
//
// UI thread only.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/xaml/types.h"
#include "platform/xaml/user_control.h"
#include "platform/xaml/visual_host.h"

namespace plat::xaml {

class ResourceDictionary;
class CompiledLayout;

// A 16-byte class id (the registry also finds classes by name).
using ClassId = std::array<uint8_t, 16>;

// Makes a new object of the class (null when there is no memory):
// `[] { return Ref<UserControl>(new Page_Ft); }`.
using UserControlFactory = std::function<Ref<UserControl>()>;

class Application {
 public:
  static Application& Instance();

  // Makes a folder the source of layouts and images ("adds the module").
  HRESULT AddResourceModule(const std::string& resource_dir);
  const std::string& ResourceDir() const;

  // Registers a class; kFail for a name registered already.
  HRESULT RegisterUserControl(std::string_view class_name, int layout_id, UserControlFactory factory,
                              const ClassId* id = nullptr, std::string_view ns = "clr-namespace:QAR");
  bool IsRegistered(std::string_view class_name) const;
  size_t RegisteredCount() const;
  // Creates an object of a class: factory, layout, OnLoaded.
  HRESULT CreateObject(std::string_view class_name, Ref<UserControl>* out);
  HRESULT CreateObject(const ClassId& id, Ref<UserControl>* out);
  template <class T>
  HRESULT Create(std::string_view class_name, Ref<T>* out) {
    Ref<UserControl> uc;
    const HRESULT hr = CreateObject(class_name, &uc);
    if (out) *out = Ref<T>(dynamic_cast<T*>(uc.get()));
    return hr;
  }

  // Loads the application dictionary (layout 100 by default).
  HRESULT LoadResourceDictionary(int id = 100);
  const ResourceDictionary* Resources() const;
  // Loads a layout into a control (its names go to the control's scope).
  HRESULT LoadComponent(UserControl* target, int layout_id);
  HRESULT LoadComponent(UserControl* target, std::string_view resource_type, int layout_id);
  // Compiles a layout without instantiating it (checks it).
  HRESULT CompileLayout(int layout_id);
  // The file of a layout id, or empty.
  std::string LayoutPath(int layout_id) const;

  // The host window with the element as its root (VisualHost::Create),
  // and the processing loop of the host made last (VisualHost::Run): the
  // exit code of WM_QUIT goes to *exit_code; kFail without a host.
  HRESULT CreateHost(UIElement* root, const HostParams& params, std::unique_ptr<VisualHost>* out);
  HRESULT ProcessMessages(int* exit_code);

  // What failed last, with file and line for a broken layout.
  const std::string& LastError() const;

  // Forgets every class, layout and resource (tests).
  void Reset();

 private:
  Application();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat::xaml
