// Fixed sequences as tables: the start-up phases, the background cycle and
// the background services are lists of named steps run in order. A step may
// carry a condition; it then runs only when the condition holds. Every step
// that runs is reported to the call observer (call_trace.h), so a test can
// compare the order with the one the instrument must keep.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "core/call_trace.h"

struct SequenceStep {
  const char* name;
  void (*run)();
  bool (*when)() = nullptr;  // null: always
};

// Runs the steps in order. When step_number is given it holds the 1-based
// number of the step being run, and 0 after the last one.
template <size_t N>
void RunSequence(const char* scope, const SequenceStep (&steps)[N], std::atomic<uint8_t>* step_number = nullptr) {
  for (size_t i = 0; i < N; i++) {
    const SequenceStep& s = steps[i];
    if (s.when && !s.when()) continue;
    if (step_number) *step_number = static_cast<uint8_t>(i + 1);
    NoteCall(scope, s.name);
    s.run();
  }
  if (step_number) *step_number = 0;
}
