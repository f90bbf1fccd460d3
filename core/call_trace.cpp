/*
 * Passes each reported step to one process-wide observer held in an atomic pointer, or drops it
 * when none is installed.
 */
#include "core/call_trace.h"

#include <atomic>

namespace {
std::atomic<CallObserver> g_observer{nullptr};
}  // namespace

void SetCallObserver(CallObserver observer) { g_observer.store(observer, std::memory_order_release); }

void NoteCall(const char* scope, const char* name, intptr_t arg) {
  if (CallObserver o = g_observer.load(std::memory_order_acquire)) o(scope, name, arg);
}
