#!/usr/bin/env bash
# CPU time of the recorder's page states, and its resident memory. The
# program runs windowed (under Xvfb when there is no display) on a fresh data
# root, its servers on ports of their own. Three states are measured, each
# for SECONDS of wall time after a settling pause:
#   - the time-domain page with no run (where the cover page leads);
#   - the home page (the status bar's menu key, pressed with xdotool);
#   - the time-domain page again (the command port's PAGe SCOpe) with a run
#     of the 20 inputs of module A at 1 ms (VALid, MEMSpeed, RECord ON).
# The share of one core is (user + system time) / wall time, from /proc.
#
#   bash scripts/bench_page_cpu.sh [PROGRAM] [SECONDS]
#
# PROGRAM defaults to a release build made in build-bench/ (as the REST bench
# script makes it). xdotool is not one of the test command's packages: this
# script checks for it and installs it (apt-get) when it is missing.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-}"
seconds="${2:-30}"

if ! command -v xdotool >/dev/null; then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    echo "installing xdotool" >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends xdotool >/dev/null
  else
    echo "bench_page_cpu: xdotool is missing: install the Debian package xdotool" >&2
    exit 1
  fi
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${XVFB_RUN_DONE:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "bench_page_cpu: no display and no xvfb-run (package xvfb)" >&2; exit 1; }
  XVFB_RUN_DONE=1 exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$program" "$seconds"
fi
if [ -z "$program" ]; then
  cmake -S "$top" -B "$top/build-bench" -DCMAKE_BUILD_TYPE=Release -DQAR_TESTS=OFF -DQAR_BENCH=OFF >/dev/null
  cmake --build "$top/build-bench" -j6 --target qar810 >/dev/null
  program="$top/build-bench/qar810"
fi

work="$(mktemp -d /tmp/qar-page-cpu-XXXXXX)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

offset=$((20000 + $$ % 20000))
command_port=$((23 + offset))
"$program" --windowed --root "$work/root" --port-offset "$offset" 2>"$work/stderr" &
pid=$!
for _ in $(seq 300); do
  grep -q "data root" "$work/stderr" 2>/dev/null && break
  sleep 0.05
done
sleep 7  # the cover page shows for five seconds, then the time-domain page

# Sends command lines to the command port (a reply is read for queries).
remote() {
  python3 - "$command_port" "$@" <<'EOF'
import socket, sys, time
port = int(sys.argv[1])
s = socket.create_connection(("127.0.0.1", port), timeout=5)
for line in sys.argv[2:]:
    s.sendall((line + "\n").encode())
    time.sleep(0.2)  # the background pass takes a command per 20 ms
    if "?" in line:
        print(s.recv(4096).decode(errors="replace").strip())
s.close()
EOF
}

ticks="$(getconf CLK_TCK)"
# Prints the share of one core the program took over SECONDS, in per cent.
cpu_share() {
  local before after t0 t1
  before="$(awk '{print $14 + $15}' "/proc/$pid/stat")"
  t0="$(date +%s.%N)"
  sleep "$seconds"
  after="$(awk '{print $14 + $15}' "/proc/$pid/stat")"
  t1="$(date +%s.%N)"
  awk -v a="$after" -v b="$before" -v t0="$t0" -v t1="$t1" -v hz="$ticks" \
    'BEGIN { printf "%.1f", (a - b) / hz / (t1 - t0) * 100 }'
}
rss_mb() { awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status"; }

window="$(xdotool search --sync --name QAR810 | head -1)"
ft_idle="$(cpu_share)"
ft_idle_rss="$(rss_mb)"

# The status bar's menu key (top right of the screen) leads to the home page.
xdotool mousemove --window "$window" 975 20 click 1
sleep 3
home_idle="$(cpu_share)"

channels=()
for i in $(seq 1 20); do channels+=("VALid A$i,ON"); done
remote "PAGe SCOpe" "${channels[@]}" "MEMSpeed 1,MILlisec" "RECord ON"
sleep 5
run_state="$(remote "RECord ?")"
ft_run="$(cpu_share)"
ft_run_rss="$(rss_mb)"
remote "RECord OFF"

cat <<EOF
share of one core over ${seconds} s (user + system time / wall time):
  home page, idle:                          ${home_idle} %
  time-domain page, no run:                 ${ft_idle} %
  time-domain page, run of 20 inputs, 1 ms: ${ft_run} %   (${run_state})
resident memory (VmRSS): ${ft_idle_rss} MB idle, ${ft_run_rss} MB during the run
EOF
