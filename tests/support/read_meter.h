// What the process reads and allocates while a test's step runs: the bytes
// its read calls returned (the kernel's count for the whole process, from
// /proc/self/io) and, in the sanitizer builds, the largest single block
// allocated (through the sanitizer allocator's hooks). A build without a
// sanitizer has no hooks: allocation_measured() is false there, and a test
// bounds the step's memory with an address-space limit instead.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QAR_TEST_ALLOCATION_HOOKS 1
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace qar_test {

// The bytes the process's read calls returned so far (rchar).
inline uint64_t ProcessBytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

class ReadMeter {
 public:
  ReadMeter() {
#ifdef QAR_TEST_ALLOCATION_HOOKS
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    hooked_ = installed;
#endif
    Start();
  }
  ~ReadMeter() { Watching().store(false); }
  void Start() {
    Largest().store(0);
    Watching().store(true);
    read_at_start_ = ProcessBytesRead();
  }
  uint64_t BytesRead() const { return ProcessBytesRead() - read_at_start_; }
  bool AllocationMeasured() const { return hooked_; }
  size_t LargestAllocation() const { return Largest().load(); }

 private:
  static std::atomic<bool>& Watching() {
    static std::atomic<bool> on{false};
    return on;
  }
  static std::atomic<size_t>& Largest() {
    static std::atomic<size_t> largest{0};
    return largest;
  }
  static void OnMalloc(const volatile void*, size_t size) {
    if (!Watching().load(std::memory_order_relaxed)) return;
    size_t seen = Largest().load(std::memory_order_relaxed);
    while (size > seen && !Largest().compare_exchange_weak(seen, size, std::memory_order_relaxed)) {}
  }
  static void OnFree(const volatile void*) {}

  uint64_t read_at_start_ = 0;
  bool hooked_ = false;
};

}  // namespace qar_test
