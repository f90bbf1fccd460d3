#!/usr/bin/env bash
# Sets up a fresh machine and runs every test twice: built with
# AddressSanitizer and UndefinedBehaviorSanitizer (leak checking on), then
# built with ThreadSanitizer (both builds treat a warning as an error); then
# runs the ThreadSanitizer build of the program for 120 s under load from
# every remote interface (scripts/tsan_load.sh), which fails on any race
# report. Extra arguments go to both ctest runs.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
bash scripts/setup.sh
jobs="$(nproc)"

export ASAN_OPTIONS="abort_on_error=1"
export LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="suppressions=$top/scripts/tsan.supp:halt_on_error=1:second_deadlock_stack=1"

run_suite() {
  local dir="$1" kind="$2"
  shift 2
  cmake -S . -B "$dir" -DQAR_SANITIZE="$kind" -DQAR_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$dir" -j "$jobs"
  (
    cd "$dir"
    if command -v xvfb-run >/dev/null && [ -z "${DISPLAY:-}" ]; then
      xvfb-run -a -s "-screen 0 1280x800x24" ctest -j "$jobs" --output-on-failure "$@"
    else
      ctest -j "$jobs" --output-on-failure "$@"
    fi
  )
}

run_suite build-test address "$@"
# The pictures the UI tests drew and captured (pages, popups, the window
# after start), kept for review.
mkdir -p artefacts/screens
cp build-test/*.png artefacts/screens/ 2>/dev/null || true
run_suite build-tsan thread "$@"
bash scripts/tsan_load.sh 120
