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


def grid_at(row=None, col=None, rowspan=None, colspan=None):
    """The attached grid properties of an element, as attribute text."""
    out = []
    if row is not None:
        out.append(f'Grid.Row="{row}"')
    if col is not None:
        out.append(f'Grid.Column="{col}"')
    if rowspan:
        out.append(f'Grid.RowSpan="{rowspan}"')
    if colspan:
        out.append(f'Grid.ColumnSpan="{colspan}"')
    return " ".join(out)


def grid_definitions(pad, rows, cols):
    """A grid's row and column definitions, each line starting with pad."""
    out = ""
    if rows:
        out += f"{pad}<Grid.RowDefinitions>\n"
        out += "".join(f'{pad}  <RowDefinition Height="{h}"/>\n' for h in rows)
        out += f"{pad}</Grid.RowDefinitions>\n"
    if cols:
        out += f"{pad}<Grid.ColumnDefinitions>\n"
        out += "".join(f'{pad}  <ColumnDefinition Width="{w}"/>\n' for w in cols)
        out += f"{pad}</Grid.ColumnDefinitions>\n"
    return out


def indent(text, n):
    """text with n blanks before each line that is not empty."""
    pad = " " * n
    return "".join(pad + line if line.strip() else line for line in text.splitlines(True))
