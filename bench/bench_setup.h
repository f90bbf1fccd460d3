// What a benchmark cannot measure without: a set-up step that fails stops the
// program, saying which, instead of timing a half-built instrument.
#pragma once
#include <cstdio>
#include <cstdlib>

inline void RequireSetUp(bool done, const char* what) {
  if (done) return;
  std::fprintf(stderr, "benchmark set-up failed: %s\n", what);
  std::exit(1);
}
