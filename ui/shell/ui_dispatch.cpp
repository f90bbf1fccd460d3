#include "ui/shell/ui_dispatch.h"

#include <vector>

#include "ui/shell/app_shell.h"

namespace {

int g_depth = 0;

std::vector<plat::xaml::Ref<plat::xaml::UIElement>>& KeptAlive() {
  static auto* kept = new std::vector<plat::xaml::Ref<plat::xaml::UIElement>>;
  return *kept;
}

}  // namespace

UiDispatchScope::UiDispatchScope() { ++g_depth; }

UiDispatchScope::~UiDispatchScope() {
  if (--g_depth > 0) return;
  // Releasing may run destructors that dispatch nothing; take the list first
  // so that a release adding to it cannot disturb the walk.
  while (!KeptAlive().empty()) {
    std::vector<plat::xaml::Ref<plat::xaml::UIElement>> batch;
    batch.swap(KeptAlive());
  }
}

void KeepAliveUntilDispatchEnds(plat::xaml::UIElement* element) {
  if (element && g_depth > 0) KeptAlive().emplace_back(element);
}

size_t ElementsKeptAlive() { return KeptAlive().size(); }

bool PostUiCall(void (*call)()) {
  if (!call || !MainWindow) return false;
  return plat::PostMessage(MainWindow, kWmUiCall, reinterpret_cast<uintptr_t>(call), 0);
}

bool RunPostedUiCall(uint32_t msg, uintptr_t wparam) {
  if (msg != kWmUiCall) return false;
  if (auto* call = reinterpret_cast<void (*)()>(wparam)) call();
  return true;
}
