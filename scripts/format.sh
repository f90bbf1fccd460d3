#!/usr/bin/env bash
# Applies the house style (.clang-format) to the system's folders, the tests
# and the benchmarks. platform/ keeps its own layout.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
git ls-files -- 'app/*' 'core/*' 'acquisition/*' 'chart/*' 'recording/*' 'settings/*' 'analysis/*' 'ui/*' 'remote/*' \
  'tests/*' 'bench/*' | grep -E '\.(h|cpp)$' | xargs clang-format -i
