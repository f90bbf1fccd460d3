#!/usr/bin/env bash
# Applies the house style (.clang-format) to every C++ source of the tree.
# With --check it changes nothing and fails, naming each file that differs.
# The style is clang-format 14's (Debian 12's package): other versions lay
# out some constructs differently, so the check refuses to judge with them.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
want=14
have="$(clang-format --version | sed -n 's/.*clang-format version \([0-9]*\)\..*/\1/p')"
if [ "$have" != "$want" ]; then
  echo "format: clang-format $want is the house formatter, this is '${have:-unknown}' (Debian package clang-format)" >&2
  exit 2
fi
mapfile -t files < <(git ls-files -- '*.h' '*.cpp' 2>/dev/null || true)
if [ ${#files[@]} -eq 0 ]; then
  # Not a git checkout (a source copy): every source under the tree.
  mapfile -t files < <(find . -path ./.git -prune -o -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print)
fi
if [ "${1:-}" = "--check" ]; then
  # clang-format names each line that differs: keep one report per file.
  if ! out="$(printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 20 clang-format --dry-run --Werror 2>&1)"; then
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$out" | sort -u |
      sed 's/$/ differs from the house style (bash scripts\/format.sh)/; s/^/format: /' >&2
    exit 1
  fi
  exit 0
fi
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 20 clang-format -i
