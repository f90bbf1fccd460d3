#!/usr/bin/env python3
"""Finds a plain access to a shared field of the live images.

A field of Setup or Prefs that any part of the program reads or writes
through Shared(...), or stores through the byte setter (which stores
through Shared), is one that threads share: every other access to it
must go through Shared(...) too (or hand its address to a locked setter or
a check table, which store it whole). Prints each plain access and exits 1
when there is one.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DIRS = ["acquisition", "analysis", "app", "chart", "core", "recording", "remote", "settings", "ui"]
SHARED = re.compile(r"\bShared(?:IndexBelow)?\(\s*(Setup|Prefs)\.([A-Za-z_][\w.]*)\s*[,)]")
# The byte setter stores whole (through Shared): the field it is given is one
# that the engine's threads read without the mutex.
BYTE_SETTER = re.compile(r"\bSetConfigByteLocked\(\s*&(Setup|Prefs)\.([A-Za-z_][\w.]*?)\s*[,)]")


def sources():
    for d in DIRS:
        for base, _, files in os.walk(os.path.join(ROOT, d)):
            for f in sorted(files):
                if f.endswith((".cpp", ".h")):
                    yield os.path.join(base, f)


def code_of(text):
    # Comments and string literals blanked, line breaks kept.
    out = re.sub(r"//[^\n]*|/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', lambda m: '"' + " " * (len(m.group(0)) - 2) + '"', out)


def main():
    texts = {p: code_of(open(p, encoding="utf-8", errors="replace").read()) for p in sources()}
    shared = set()
    for t in texts.values():
        shared.update(SHARED.findall(t))
        shared.update(BYTE_SETTER.findall(t))
    if not shared:
        return 0
    paths = "|".join(sorted({re.escape(f"{img}.{field}") for img, field in shared}, key=len, reverse=True))
    access = re.compile(r"(?<![\w.])(" + paths + r")(?![\w(])")
    found = 0
    for p, t in texts.items():
        for m in access.finditer(t):
            before = t[: m.start()].rstrip()
            if before.endswith(("Shared(", "SharedIndexBelow(")) or (before.endswith("&") and not before.endswith("&&")):
                continue
            # A longer path through the shared one (a field of a shared record).
            if t[m.end() : m.end() + 1] == ".":
                continue
            line = t.count("\n", 0, m.start()) + 1
            print(f"{os.path.relpath(p, ROOT)}:{line}: {m.group(1)} outside Shared()")
            found += 1
    if found:
        print(f"{found} plain access(es) to shared fields", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
