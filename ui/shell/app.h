// The application object of the user interface and its globals. The
// program entry drives the start-up through CreateApp, StartAppHost and
// RunApp (ui/shell/app_shell.h), in this order, on the UI thread.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/os/window.h"
#include "platform/xaml/application.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/visual_host.h"
#include "ui/shell/hresult.h"

// The window-creation parameters of the host, as the App fills them (what is
// not named stays zero).
struct HostWindowParameters {
  uint32_t style = 0;     // WS_VISIBLE
  uint32_t ex_style = 0;  // WS_EX_TOPMOST
  char16_t title[100] = {};
  // The hook window procedure: sees the host window's messages first.
  intptr_t (*hook)(void* user, plat::WindowHandle, uint32_t, uintptr_t, intptr_t) = nullptr;
  // The host hands its messages to the hook before its own handling.
  bool hook_first = false;
};
constexpr uint32_t kWsVisible = 0x10000000;
constexpr uint32_t kWsExTopmost = 0x00000008;

// How the program names a compiled layout to the runtime.
struct XamlSourceDescriptor {
  uint32_t kind = 0;  // 2: a resource of a module
  void* module = nullptr;
  const char* resource_type = nullptr;  // "SLWE_XAML"
  uint16_t resource_id = 0;
};
void SetXamlResource(XamlSourceDescriptor* descriptor, void* module, uint16_t resource_id);

class App {
 public:
  // 0 from the creation of the host until the first page change, then 1.
  uint8_t PageShown = 0;

  HRESULT Initialize(void* module_instance);
  HRESULT LoadAppResources();
  HRESULT GetWindowParameters(HostWindowParameters* params);
  HRESULT CreateHost(HostWindowParameters* params);
  HRESULT FindRootElement();
  HRESULT StartHost();
  HRESULT Run();

  HRESULT ShowPage(uint32_t page_id);      // ui/shell/page_navigation.cpp
  HRESULT OpenWindow(uint32_t window_id);  // ui/shell/popup_stack.cpp
  HRESULT OpenMessageWindow(uint32_t window_id);

 private:
  HostWindowParameters params_;
};

extern App* AppInstance;                            // null until CreateApp; never freed
extern void* ModuleInstance;                        // the program module (GetHInstance)
extern plat::xaml::Application* XamlApplication;    // the platform application object
extern plat::xaml::Application* SharedApplication;  // what pages and windows are created through
extern plat::xaml::VisualHost* VisualHost;          // the host (its window is MainWindow)

void* GetHInstance();
HRESULT GetApplication(plat::xaml::Application** out);
HRESULT GetVisualHost(plat::xaml::VisualHost** out);

// The page grid "grdPgGarde" of the host's root element (the cover page),
// into which every page and popup goes; SharedApplication is taken again.
// E_FAIL when there is no host or no such grid.
HRESULT FindPageGrid(plat::xaml::Grid** out);

// The host's hook: MainWndProc sees the host window's messages; the window
// timers of the user interface run their callbacks; the mouse messages then
// go on to the element tree.
bool HostHook(plat::WindowHandle window, uint32_t msg, uintptr_t wparam, intptr_t lparam, intptr_t* result);

// Ends the App, its host, its windows and the class registry, so that a
// test can create the application again.
void ShutdownAppForTests();
