#!/usr/bin/env bash
# Resident memory of the idle recorder on its cover page. The program runs
# windowed (under Xvfb when there is no display) on a fresh data root, its
# servers on ports of their own; three seconds after it reports its data root
# (the cover page shows for five) its resident set is read from /proc. It is
# measured as the program presents its frames, and once more with SDL's
# OpenGL window framebuffer forced back on, for comparison.
#
#   bash scripts/bench_idle_memory.sh [PROGRAM]
#
# PROGRAM defaults to a release build made in build-bench/ (as the REST bench
# script makes it).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-}"
if [ -z "${DISPLAY:-}" ] && [ -z "${XVFB_RUN_DONE:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "bench_idle_memory: no display and no xvfb-run (package xvfb)" >&2; exit 1; }
  XVFB_RUN_DONE=1 exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$program"
fi
if [ -z "$program" ]; then
  cmake -S "$top" -B "$top/build-bench" -DCMAKE_BUILD_TYPE=Release -DQAR_TESTS=OFF -DQAR_BENCH=OFF >/dev/null
  cmake --build "$top/build-bench" -j6 --target qar810 >/dev/null
  program="$top/build-bench/qar810"
fi

work="$(mktemp -d /tmp/qar-idle-memory-XXXXXX)"
trap 'rm -rf "$work"' EXIT

# Prints the resident set (kB) of a run on a fresh data root; the extra
# arguments are environment settings.
measure() {
  local root="$work/root$1"
  shift
  env "$@" "$program" --windowed --root "$root" --port-offset $((20000 + $$ % 20000)) \
    2>"$work/stderr" &
  local pid=$!
  for _ in $(seq 300); do
    grep -q "data root" "$work/stderr" 2>/dev/null && break
    sleep 0.05
  done
  sleep 3
  local rss
  rss="$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")"
  kill -TERM "$pid"
  wait "$pid" || true
  echo "$rss"
}

plain="$(measure 1)"
gl="$(measure 2 SDL_FRAMEBUFFER_ACCELERATION=1)"
awk -v plain="$plain" -v gl="$gl" 'BEGIN {
  print "idle resident memory on the cover page (VmRSS):"
  printf "  as the program presents its frames:       %7.1f MB\n", plain / 1024
  printf "  with the OpenGL framebuffer forced on:    %7.1f MB\n", gl / 1024
}'
