#pragma once
#include <cstdint>

namespace plat {
class Event;
}

namespace plat::detail {

struct ThreadState {
  bool counted = false;  // created by the platform: counted as running
  uint32_t tid = 0;
  int priority = -1;     // -1: never set
  void* impl = nullptr;  // Thread::Impl* of platform threads
};

ThreadState& CurrentThreadState();
void* EventImplOf(Event* e);

}  // namespace plat::detail
