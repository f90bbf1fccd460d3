#!/usr/bin/env bash
# Sets up a fresh machine, builds the recorder and runs it on simulated
# signals, with its data under ./qar-data. Host options pass through
# (see README.md), e.g. scripts/run.sh --headless --port-offset 10000
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQAR_TESTS=OFF -DQAR_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)" --target qar810
exec ./build/qar810 "$@"
