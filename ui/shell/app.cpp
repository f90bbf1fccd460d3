/*
 * Brings the user interface up, runs it and filters the host window's messages. CreateApp makes
 * the one App, whose Initialize loads resources and builds the host around the cover page;
 * StartAppHost then publishes and shows its window, and RunApp enters the message loop. The global
 * entries forward to AppInstance and fail while it is null. From the creation of the host on, its
 * messages go through HostHook, which serves timers and posted calls before the installed hook
 * procedure.
 */
#include "ui/shell/app.h"

#include <atomic>
#include <memory>
#include <new>

#include "core/main_window.h"
#include "platform/os/codepage.h"
#include "platform/screen/screen.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/string_resources.h"
#include "ui/shell/ui_dispatch.h"
#include "ui/shell/user_control_registry.h"
#include "ui/shell/window_timers.h"

App* AppInstance = nullptr;
void* ModuleInstance = nullptr;
plat::xaml::Application* XamlApplication = nullptr;
plat::xaml::Application* SharedApplication = nullptr;
plat::xaml::VisualHost* VisualHost = nullptr;
std::atomic<plat::WindowHandle> MainWindow = nullptr;

namespace {

// The host lives until the program ends (tests end it themselves).
std::unique_ptr<plat::xaml::VisualHost>& HostHolder() {
  // The holder itself is never deleted, so no static destructor tears the host down at program
  // exit; only a reset of the inner pointer ends it.
  static auto* holder = new std::unique_ptr<plat::xaml::VisualHost>;
  return *holder;
}

// The hook procedure installed by App::Initialize.
intptr_t (*g_hook)(void*, plat::WindowHandle, uint32_t, uintptr_t, intptr_t) = nullptr;

// The XAML runtime's own initialisation: the stand-in needs none.
bool InitXamlRuntime() { return true; }

}  // namespace

void SetXamlResource(XamlSourceDescriptor* descriptor, void* module, uint16_t resource_id) {
  if (!descriptor) return;
  descriptor->kind = 2;
  descriptor->module = module;
  descriptor->resource_type = "SLWE_XAML";
  descriptor->resource_id = resource_id;
}

// ---- App ----

HRESULT App::Initialize(void* module_instance) {
  // Starts as a failure, so that a runtime that does not start skips every later step. Each step
  // runs only if all before it succeeded, and the first failure is what the caller gets.
  HRESULT hr = kHrFail;
  ModuleInstance = module_instance;
  if (InitXamlRuntime()) {
    XamlApplication = &plat::xaml::Application::Instance();
    hr = XamlApplication->AddResourceModule(QAR_RESOURCE_DIR);
    // The classes must be registered before CreateHost asks for "Page_Garde" by name.
    if (!HrFailed(hr)) hr = RegisterUserControls();
    if (!HrFailed(hr)) hr = LoadAppResources();
    if (!HrFailed(hr)) hr = GetWindowParameters(&params_);
  }
  params_.hook = MainWndProc;
  params_.hook_first = true;
  if (!HrFailed(hr)) hr = CreateHost(&params_);
  if (!HrFailed(hr)) hr = FindRootElement();
  return hr;
}

HRESULT App::LoadAppResources() {
  if (!XamlApplication) return kHrFail;
  XamlSourceDescriptor source;
  // Only the resource id travels on to the application, which searches the resources added by
  // AddResourceModule.
  SetXamlResource(&source, ModuleInstance, 100);
  return XamlApplication->LoadResourceDictionary(source.resource_id);
}

HRESULT App::GetWindowParameters(HostWindowParameters* params) {
  if (!params) return kHrInvalidArg;
  params->style = kWsVisible;
  params->ex_style = kWsExTopmost;
  // 100 is the capacity of title in char16_t units, not bytes.
  LoadStringResource(ModuleInstance, kStringWindowTitle, params->title, 100);
  return kHrOk;
}

HRESULT App::CreateHost(HostWindowParameters* params) {
  if (!params) return kHrInvalidArg;
  plat::xaml::Ref<plat::xaml::UserControl> cover;
  // The cover page comes first because it becomes the root of the host. If it cannot be created,
  // there is no host and g_hook stays as it was.
  HRESULT hr = CreateUserControl(XamlApplication, "Page_Garde", &cover);
  if (HrFailed(hr)) return hr;
  // Set before the host exists, so that messages arriving during window creation already find
  // their procedure.
  g_hook = params->hook;
  plat::xaml::HostParams host;
  host.title = plat::Utf16ToUtf8(params->title);
  host.hook = HostHook;
  host.mode = plat::screen::DefaultMode();
  hr = XamlApplication->CreateHost(cover.get(), host, &HostHolder());
  // VisualHost only borrows the pointer; HostHolder owns the host.
  VisualHost = HrFailed(hr) ? nullptr : HostHolder().get();
  if (VisualHost) StartPendingWindowTimers();
  return hr;
}

HRESULT App::FindRootElement() {
  const HRESULT hr = VisualHost && VisualHost->Root() ? kHrOk : kHrFail;
  PageShown = 0;
  return hr;
}

HRESULT App::StartHost() {
  // Cleared first, so that without a host no old handle remains. The new handle is stored before
  // Show, so code that runs while the window appears can already use it.
  MainWindow = nullptr;
  HRESULT hr = kHrFail;
  if (VisualHost) {
    MainWindow = VisualHost->Window();
    hr = VisualHost->Show();
  }
  return hr;
}

HRESULT App::Run() {
  if (!XamlApplication) return kHrFail;
  SharedApplication = XamlApplication;
  CreateCurvePolylines();
  CreateSharedXamlObjects();
  ApplyPaletteBrushes();
  int exit_code = 0;
  // The loop's exit code is dropped; callers get only the HRESULT.
  return XamlApplication->ProcessMessages(&exit_code);
}

// ---- the global entries ----

int CreateApp(void* instance) {
  App* app = new (std::nothrow) App;
  if (!app) return 0;
  // Stored before Initialize, so that code running during the start-up can reach the App. It stays
  // set when Initialize fails.
  AppInstance = app;
  return app->Initialize(instance);
}

int32_t StartAppHost() { return AppInstance ? AppInstance->StartHost() : kHrFail; }

int32_t RunApp() { return AppInstance ? AppInstance->Run() : kHrFail; }

int32_t ShowPage(uint32_t page_id) { return AppInstance ? AppInstance->ShowPage(page_id) : kHrFail; }

int32_t OpenWindow(uint32_t window_id) { return AppInstance ? AppInstance->OpenWindow(window_id) : kHrFail; }

int32_t OpenMessageWindow(uint32_t window_id) {
  return AppInstance ? AppInstance->OpenMessageWindow(window_id) : kHrFail;
}

void* GetHInstance() { return ModuleInstance; }

HRESULT GetApplication(plat::xaml::Application** out) {
  if (!out) return kHrInvalidArg;
  if (!XamlApplication) return kHrFail;
  *out = XamlApplication;
  return kHrOk;
}

HRESULT GetVisualHost(plat::xaml::VisualHost** out) {
  if (!out) return kHrInvalidArg;
  if (!VisualHost) return kHrFail;
  *out = VisualHost;
  return kHrOk;
}

HRESULT FindPageGrid(plat::xaml::Grid** out) {
  SharedApplication = XamlApplication;
  if (!out || !SharedApplication || !VisualHost) return kHrFail;
  // A null root or one of another type gives a null pointer here, which ends in E_FAIL below with
  // *out untouched.
  auto* root = dynamic_cast<plat::xaml::UserControl*>(VisualHost->Root());
  auto* grid = root ? dynamic_cast<plat::xaml::Grid*>(root->FindInScope("grdPgGarde")) : nullptr;
  if (!grid) return kHrFail;
  *out = grid;
  return kHrOk;
}

bool HostHook(plat::WindowHandle window, uint32_t msg, uintptr_t wparam, intptr_t lparam, intptr_t* result) {
  UiDispatchScope scope;
  // A timer that DispatchWindowTimer does not recognise falls through to the hook procedure like
  // any other message.
  if (msg == plat::WM_TIMER && DispatchWindowTimer(wparam)) {
    *result = 0;
    return true;
  }
  if (RunPostedUiCall(msg, wparam)) {
    *result = 0;
    return true;
  }
  *result = g_hook ? g_hook(nullptr, window, msg, wparam, lparam) : 0;
  // The hook procedure has already run for these messages. The return value only tells the host
  // whether to continue: false passes the message on, true ends it with *result.
  switch (msg) {
    case plat::WM_LBUTTONDOWN:
    case plat::WM_LBUTTONUP:
    case plat::WM_MOUSEMOVE:
    case plat::WM_PAINT: return false;  // the element tree gets them too
    default: return true;
  }
}

void ShutdownAppForTests() {
  // Timers, popups and page references are let go while the host still exists; the globals that
  // point to it are cleared after it is gone, and the application they all came from is reset
  // last.
  ForgetWindowTimers();
  ResetPopupStacks();
  ClearLiveInstances();
  ResetPageNavigation();
  ResetSharedXamlObjects();
  HostHolder().reset();
  VisualHost = nullptr;
  MainWindow = nullptr;
  g_hook = nullptr;
  delete AppInstance;
  AppInstance = nullptr;
  XamlApplication = SharedApplication = nullptr;
  ModuleInstance = nullptr;
  plat::xaml::Application::Instance().Reset();
}
