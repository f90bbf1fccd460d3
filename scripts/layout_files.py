"""The writing and checking that the layout generators share."""
import os


def write_or_check(files, top, generator, check):
    """files: (path, text) pairs. Writes each file whose text differs, or with
    check only names the stale ones. Returns the exit status: 1 when a
    checked file is stale."""
    stale = []
    for path, text in files:
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        if check:
            stale.append(os.path.relpath(path, top))
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stale:
        print(f"stale layouts (run scripts/{generator}):", *stale, sep="\n  ")
        return 1
    return 0
