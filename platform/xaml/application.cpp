/*
 * Finds, compiles and caches layouts by id and builds registered controls from them. A creation by
 * name runs the class's factory, names the control, has LoadComponent get the layout through
 * CompileLayout and load it, then calls OnLoaded. Folder, registry, layout cache, dictionary and
 * last error sit in one shared Impl: the folder must be set before anything is loaded, and the
 * dictionary before the layouts that use its resources. Failures store a text for LastError, and a
 * later success leaves that text in place.
 */
#include "platform/xaml/application.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/xaml/layout_loader.h"

namespace plat::xaml {

namespace fs = std::filesystem;

namespace {
// The class of a layout: its x:Class, or else the name in its file name
// (NNN_ClassName.xaml).
std::string LayoutClass(const CompiledLayout& layout) {
  if (!layout.ClassName().empty()) return layout.ClassName();
  const std::string file = fs::path(layout.Path()).stem().string();
  // For "012_Page.xaml" the stem is "012_Page", the underscore is at 3 and the result is "Page".
  // Without an underscore npos + 1 wraps to 0, so the whole stem is the name.
  return file.substr(file.find('_') + 1);
}
}  // namespace

struct Application::Impl {
  struct Class {
    std::string name;
    int layout = 0;
    UserControlFactory factory;
    bool has_id = false;
    ClassId id{};
  };
  std::string dir;
  // std::less<> lets find and count take a string_view without building a std::string.
  std::map<std::string, Class, std::less<>> classes;
  std::map<int, std::shared_ptr<CompiledLayout>> layouts;
  std::unique_ptr<ResourceDictionary> resources;
  std::string error;
  int depth = 0;  // nested creations (custom controls in layouts)

  HRESULT Error(HRESULT hr, const std::string& what) {
    error = what;
    return hr;
  }
};

Application::Application() : impl_(new Impl) {}

Application& Application::Instance() {
  // Made at the first call and never deleted, so it stays valid while other static objects are
  // destroyed at exit.
  static Application* app = new Application;
  return *app;
}

HRESULT Application::AddResourceModule(const std::string& resource_dir) {
  std::error_code ec;
  if (resource_dir.empty()) return impl_->Error(kInvalidArg, "empty resource folder");
  if (!fs::is_directory(resource_dir, ec)) return impl_->Error(kFail, "no resource folder " + resource_dir);
  // The cache is keyed by id alone, so layouts of another folder would answer for the new one.
  // Adding the same folder again keeps them.
  if (impl_->dir != resource_dir) impl_->layouts.clear();
  impl_->dir = resource_dir;
  return kOk;
}

const std::string& Application::ResourceDir() const { return impl_->dir; }

HRESULT Application::RegisterUserControl(std::string_view class_name, int layout_id, UserControlFactory factory,
                                         const ClassId* id, std::string_view ns) {
  if (class_name.empty() || layout_id < 0) return impl_->Error(kInvalidArg, "bad class registration");
  if (!factory) return impl_->Error(kPointer, "no factory for " + std::string(class_name));
  if (ns != "clr-namespace:QAR") return impl_->Error(kInvalidArg, "unknown namespace " + std::string(ns));
  if (impl_->classes.count(class_name)) return impl_->Error(kFail, std::string(class_name) + " is registered already");
  Impl::Class c;
  c.name = std::string(class_name);
  c.layout = layout_id;
  c.factory = std::move(factory);
  if (id) {
    c.has_id = true;
    c.id = *id;
  }
  // Both arguments are references until the pair is built, first member before second, so the key
  // is copied before c is moved from.
  impl_->classes.emplace(c.name, std::move(c));
  return kOk;
}

bool Application::IsRegistered(std::string_view class_name) const {
  return impl_->classes.find(class_name) != impl_->classes.end();
}

size_t Application::RegisteredCount() const { return impl_->classes.size(); }

HRESULT Application::CreateObject(const ClassId& id, Ref<UserControl>* out) {
  // A linear search in name order. has_id keeps a class registered without an id from matching by
  // its default bytes.
  for (auto& [name, c] : impl_->classes)
    if (c.has_id && c.id == id) return CreateObject(name, out);
  return impl_->Error(kFail, "no class with that id");
}

// *out is cleared early and set only after OnLoaded succeeds, so a caller never gets a half-built
// control.
HRESULT Application::CreateObject(std::string_view class_name, Ref<UserControl>* out) {
  if (!out) return impl_->Error(kPointer, "null result pointer");
  *out = nullptr;
  auto it = impl_->classes.find(class_name);
  if (it == impl_->classes.end()) return impl_->Error(kFail, "class " + std::string(class_name) + " is not registered");
  // depth counts the creations whose layout is being loaded. The outermost sees 0, 17 levels can
  // be open, and the next one fails here, which stops a control whose layout contains itself.
  if (impl_->depth > 16) return impl_->Error(kFail, "controls nested too deep at " + std::string(class_name));
  Ref<UserControl> uc = it->second.factory();
  if (!uc) return impl_->Error(kOutOfMemory, "the factory of " + std::string(class_name) + " gave nothing");
  // The name must be set before LoadComponent, which compares it with the class of the layout.
  uc->SetClassName(it->second.name);
  impl_->depth++;
  HRESULT hr = LoadComponent(uc.get(), it->second.layout);
  impl_->depth--;
  if (Failed(hr)) return hr;
  hr = uc->OnLoaded();
  if (Failed(hr)) {
    impl_->error = std::string(class_name) + "::OnLoaded failed";
    return hr;
  }
  *out = uc;
  return hr;
}

std::string Application::LayoutPath(int layout_id) const {
  std::error_code ec;
  const fs::path dir = fs::path(impl_->dir) / "layouts";
  char prefix[16];
  // The id is padded to at least three digits: 7 gives "007_" and 1234 gives "1234_". The
  // underscore keeps id 100 from matching "1000_X.xaml".
  std::snprintf(prefix, sizeof prefix, "%03d_", layout_id);
  if (!fs::is_directory(dir, ec)) return {};
  std::vector<std::string> found;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string n = e.path().filename().string();
    if (n.rfind(prefix, 0) == 0 && e.path().extension() == ".xaml") found.push_back(e.path().string());
  }
  // Two files with the same id are ambiguous and give an empty path, just as no file does; the
  // callers report both as one error.
  return found.size() == 1 ? found[0] : std::string();
}

HRESULT Application::LoadResourceDictionary(int id) {
  const std::string path = LayoutPath(id);
  if (path.empty())
    return impl_->Error(kFail, "no single layout file " + std::to_string(id) + "_*.xaml in " + impl_->dir);
  std::string err;
  auto dict = CompiledLayout::CompileDictionary(path, impl_->dir, &err);
  // A dictionary that does not compile leaves the current one and the cached layouts as they were.
  if (!dict) {
    std::fprintf(stderr, "xaml: %s\n", err.c_str());
    return impl_->Error(kFail, err);
  }
  impl_->resources = std::move(dict);
  impl_->layouts.clear();  // layouts compiled before saw other resources
  return kOk;
}

const ResourceDictionary* Application::Resources() const { return impl_->resources.get(); }

HRESULT Application::CompileLayout(int layout_id) {
  // A cached layout is not read from disk again until the cache is cleared. A failed compile is
  // not cached, so the next call tries again.
  if (impl_->layouts.count(layout_id)) return kOk;
  const std::string path = LayoutPath(layout_id);
  if (path.empty())
    return impl_->Error(kFail, "no single layout file " + std::to_string(layout_id) + "_*.xaml in " + impl_->dir);
  std::string err;
  auto layout = CompiledLayout::Compile(path, impl_->dir, impl_->resources.get(), &err);
  if (!layout) {
    std::fprintf(stderr, "xaml: %s\n", err.c_str());
    return impl_->Error(kFail, err);
  }
  impl_->layouts[layout_id] = layout;
  return kOk;
}

HRESULT Application::LoadComponent(UserControl* target, std::string_view resource_type, int layout_id) {
  if (resource_type != "SLWE_XAML") return impl_->Error(kNotImpl, "resource type " + std::string(resource_type));
  return LoadComponent(target, layout_id);
}

HRESULT Application::LoadComponent(UserControl* target, int layout_id) {
  if (!target) return impl_->Error(kPointer, "null control");
  HRESULT hr = CompileLayout(layout_id);
  if (Failed(hr)) return hr;
  // This local reference keeps the layout alive through LoadInto even if the cache is cleared
  // meanwhile.
  std::shared_ptr<CompiledLayout> layout = impl_->layouts[layout_id];
  const std::string layout_class = LayoutClass(*layout);
  // A control without a class name accepts the layout of any class; a named one must match, so a
  // wrong layout id in a registration shows up here.
  if (!target->ClassName().empty() && target->ClassName() != layout_class)
    return impl_->Error(kFail,
                        layout->Path() + " is the layout of " + layout_class + ", not of " + target->ClassName());
  std::string err;
  hr = layout->LoadInto(target, &err);
  if (Failed(hr)) return impl_->Error(hr, err);
  return kOk;
}

HRESULT Application::CreateHost(UIElement* root, const HostParams& params, std::unique_ptr<VisualHost>* out) {
  const HRESULT hr = VisualHost::Create(root, params, out);
  if (Failed(hr)) impl_->error = "cannot create the host";
  return hr;
}

HRESULT Application::ProcessMessages(int* exit_code) {
  VisualHost* host = VisualHost::Current();
  if (!host) return impl_->Error(kFail, "no host");
  const int code = host->Run();
  if (exit_code) *exit_code = code;
  return kOk;
}

const std::string& Application::LastError() const { return impl_->error; }

// The object itself and its depth count stay. A pointer got from Resources() dangles afterwards,
// as it does once LoadResourceDictionary has replaced the dictionary.
void Application::Reset() {
  impl_->classes.clear();
  impl_->layouts.clear();
  impl_->resources.reset();
  impl_->error.clear();
  impl_->dir.clear();
}

}  // namespace plat::xaml
