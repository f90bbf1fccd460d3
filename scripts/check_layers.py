#!/usr/bin/env python3
"""Checks the layers of the system by its includes.

The engine folders (core, acquisition, recording, remote, settings, chart,
analysis) reach the user interface only through the headers made for them
(ENGINE_FACES); no system folder includes Linux, SDL, cairo, pango or socket
headers, which are platform/'s. Exits 1 and names each crossing found.

    python3 scripts/check_layers.py [source folder]
"""
import os
import re
import sys

ENGINE_DIRS = ("core", "acquisition", "recording", "remote", "settings", "chart", "analysis")
# The user interface's faces towards the engine.
ENGINE_FACES = {
    "ui/shell/app_shell.h",
    "ui/shell/trace_brushes.h",
    "ui/shell/view_full_screen.h",
}

SYSTEM_DIRS = ENGINE_DIRS + ("ui",)
# Headers of the host that only platform/ includes.
HOST_HEADERS = re.compile(r"^(SDL2?/|SDL\.h|cairo|pango|glib|sys/socket\.h|netinet/|arpa/|unistd\.h|pthread\.h|"
                          r"fcntl\.h|sys/)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE = (".h", ".cpp")


def sources(top, folder):
    for root, _, files in os.walk(os.path.join(top, folder)):
        for name in sorted(files):
            if name.endswith(SOURCE):
                path = os.path.join(root, name)
                yield os.path.relpath(path, top).replace(os.sep, "/"), path


def crossings(top):
    found = []
    for folder in SYSTEM_DIRS:
        for rel, path in sources(top, folder):
            engine = folder in ENGINE_DIRS
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    kind, header = m.groups()
                    if kind == "<" and HOST_HEADERS.match(header):
                        found.append(f"{rel}:{number}: includes <{header}>, a host header (only platform/ may)")
                    elif engine and kind == '"' and header.startswith("ui/") and header not in ENGINE_FACES:
                        found.append(f"{rel}:{number}: includes \"{header}\"; the engine reaches the user "
                                     f"interface through {', '.join(sorted(ENGINE_FACES))}")
    return found


def main():
    top = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = crossings(top)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} layer crossing(s)")
        return 1
    print("layers: no crossing")
    return 0


if __name__ == "__main__":
    sys.exit(main())
