#!/usr/bin/env bash
# The program built with ThreadSanitizer, run headless on a fresh data root
# while a 1 ms recording runs and REST, the value snapshot, Modbus TCP and the
# command port ("CHAN ?", "RDC ?") are polled together, and several more
# command-port clients move the pages with the display commands
# (scripts/load_clients.py).
# Run by hand; prints every race report and fails when there is one.
#
#   bash scripts/tsan_load.sh [SECONDS]     (default 300)
#
# Builds qar810 in build-tsan (the test command's ThreadSanitizer build).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
cd "$top"

cmake -S . -B build-tsan -DQAR_SANITIZE=thread -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-tsan -j "$(nproc)" --target qar810 >/dev/null

work="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Every server moved by one offset onto free ports of the loopback.
offset="$(python3 - <<'EOF'
import random, socket
def free(p):
    s = socket.socket()
    try:
        s.bind(("127.0.0.1", p))
        return True
    except OSError:
        return False
    finally:
        s.close()
while True:
    o = random.randrange(20000, 40000)
    if all(free(p + o) for p in (23, 502, 8080, 8181)):
        print(o)
        break
EOF
)"

# Every report is kept (not only the first), with both stacks of each race.
export TSAN_OPTIONS="suppressions=$top/scripts/tsan.supp:halt_on_error=0:second_deadlock_stack=1:history_size=4"
log="$work/program.log"
build-tsan/qar810 --headless --root "$work/root" --port-offset "$offset" >"$log" 2>&1 &
pid=$!

status=0
/usr/bin/python3 scripts/load_clients.py "$offset" "$seconds" || status=$?

kill -TERM "$pid"
for _ in $(seq 1 600); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
stuck=0
if kill -0 "$pid" 2>/dev/null; then
  stuck=1
  # Where each thread waits, for the report below.
  if command -v gdb >/dev/null; then
    gdb -batch -p "$pid" -ex "thread apply all bt 30" >"$work/stacks.txt" 2>&1 || true
  fi
  kill -KILL "$pid" 2>/dev/null || true
fi
wait "$pid" || true
pid=""
if [ "$stuck" = 1 ] && [ -s "$work/stacks.txt" ]; then
  echo "tsan_load: the program was still running a minute after SIGTERM; its threads:"
  grep -E '^(Thread|#)' "$work/stacks.txt" || true
fi

races="$(grep -c '^WARNING: ThreadSanitizer' "$log" || true)"
if [ "$races" != 0 ]; then
  echo "tsan_load: $races ThreadSanitizer report(s):"
  sed -n '/^WARNING: ThreadSanitizer/,/^SUMMARY: ThreadSanitizer/p' "$log"
  exit 1
fi
if [ "$stuck" = 1 ] || ! grep -q "power latch released" "$log"; then
  echo "tsan_load: the program did not shut down by its own path:"
  tail -n 40 "$log"
  exit 1
fi
[ "$status" = 0 ] || { echo "tsan_load: a client got no answer (see above)"; exit 1; }
echo "tsan_load: no race in ${seconds} s"
