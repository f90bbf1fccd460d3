#!/usr/bin/env bash
# REST speed beside a static web server: wrk against the program's GET /values
# and GET /config, and against nginx serving the program's own /values body as
# a static file, both closing the connection after each answer, in one run.
# Prints requests per second, median latency and the ratio program / nginx.
#
#   bash scripts/bench_rest.sh [PROGRAM] [SECONDS]
#
# PROGRAM defaults to a release build made in build-bench/. nginx-light is not
# one of the test command's packages: this script checks for it and installs
# it (apt-get) when it is missing.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-}"
seconds="${2:-5}"

need() {
  if ! command -v "$1" >/dev/null; then
    if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
      echo "installing $2 for $1" >&2
      DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$2" >/dev/null
    else
      echo "bench_rest: $1 is missing: install the Debian package $2" >&2
      exit 1
    fi
  fi
}
need wrk wrk
need curl curl
[ -x /usr/sbin/nginx ] || need nginx nginx-light
nginx_bin=/usr/sbin/nginx

if [ -z "$program" ]; then
  cmake -S "$top" -B "$top/build-bench" -DCMAKE_BUILD_TYPE=Release -DQAR_TESTS=OFF -DQAR_BENCH=OFF >/dev/null
  cmake --build "$top/build-bench" -j6 --target qar810 >/dev/null
  program="$top/build-bench/qar810"
fi

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -f "$work/nginx.pid" ] && kill "$(cat "$work/nginx.pid")" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

# The program, headless, every server moved by an offset that puts REST on a free port.
rest_port="$(free_port)"
offset=$((rest_port - 8080))
if [ "$offset" -lt 0 ]; then offset=$((offset + 20000)); rest_port=$((8080 + offset)); fi
"$program" --headless --root "$work/root" --port-offset "$offset" >"$work/program.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 200); do
  curl -s -o "$work/values.json" "http://127.0.0.1:$rest_port/values" && break
  sleep 0.1
done
[ -s "$work/values.json" ] || { echo "bench_rest: the program does not answer on $rest_port" >&2; cat "$work/program.log" >&2; exit 1; }

# nginx serving the same body, as text/plain, one answer per connection.
nginx_port="$(free_port)"
mkdir -p "$work/www" "$work/nginx"
cp "$work/values.json" "$work/www/values"
cat >"$work/nginx.conf" <<EOF
worker_processes 1;
daemon on;
pid $work/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  keepalive_timeout 0;
  default_type text/plain;
  client_body_temp_path $work/nginx;
  proxy_temp_path $work/nginx;
  fastcgi_temp_path $work/nginx;
  uwsgi_temp_path $work/nginx;
  scgi_temp_path $work/nginx;
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/www;
  }
}
EOF
"$nginx_bin" -c "$work/nginx.conf" -p "$work/nginx"

# "requests/s median" of one wrk run (one thread, one connection at a time,
# as the program serves one connection at a time).
measure() {
  local out
  out="$(wrk -t1 -c1 -d"${seconds}s" --latency -H 'Connection: close' "$1")"
  local rps median
  rps="$(awk '/Requests\/sec/ {print $2}' <<<"$out")"
  median="$(awk '$1 == "50%" {print $2}' <<<"$out")"
  echo "$rps $median"
}

read -r program_rps program_median < <(measure "http://127.0.0.1:$rest_port/values")
read -r config_rps config_median < <(measure "http://127.0.0.1:$rest_port/config")
read -r nginx_rps nginx_median < <(measure "http://127.0.0.1:$nginx_port/values")
body=$(stat -c %s "$work/values.json")
printf 'GET /values (%d bytes)   program %10.0f requests/s  median %s\n' "$body" "$program_rps" "$program_median"
printf 'GET /config               program %10.0f requests/s  median %s\n' "$config_rps" "$config_median"
printf 'same body, static file    nginx   %10.0f requests/s  median %s\n' "$nginx_rps" "$nginx_median"
awk -v p="$program_rps" -v n="$nginx_rps" 'BEGIN { printf "ratio program / nginx (GET /values): %.2f\n", p / n }'
