"""What the layout generators share: where the layouts live, the fonts, colours
and styles of the dark theme, the opening of a layout, the windows' frame, grid
and element helpers, and the writing and checking of the generated files."""
import math
import os
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYOUTS = os.path.join(TOP, "resources", "layouts")

# ---- fonts, colours and styles ----

TEXT_FONT = 'FontFamily="Fonts/Fonts.zip#Tahoma"'
TITLE_FONT = 'FontFamily="/QAR;Component/Fonts/Fonts.zip#Segoe UI Semibold"'
TEXT = "#FFE6EBF0"
DIM_TEXT = "#FF9FB3C8"
LINE = "#FF3A4550"
KEY = 'Style="{StaticResource Button_DarkTheme}"'
REPEAT = 'Style="{StaticResource RepeatButtonStyleDark}"'
RADIO = 'Style="{StaticResource RadioButtonGros}"'
BOX = 'Style="{StaticResource CheckBoxGrandeDark}"'

# ---- the opening of a layout and the windows' frame ----

WINDOW_FRAME = ' BorderBrush="{StaticResource WindowBorderBrush}" BorderThickness="2"'


def user_control(cls, width=1024, height=600, extra="", qar=True, written_by=None):
    """The opening of a layout: the UserControl of class cls with its
    namespaces (qar: with the QAR controls') and its size, extra holding more
    of its attributes (WINDOW_FRAME for a popup), then, with written_by (the
    script's name and what follows it), the comment naming the generator."""
    out = (f'<UserControl x:Class="QAR.{cls}"\n'
           '    xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation"\n'
           '    xmlns:x="http://schemas.microsoft.com/winfx/2006/xaml"\n'
           + ('    xmlns:QAR="clr-namespace:QAR"\n' if qar else "")
           + f'    Width="{width}" Height="{height}"{extra}>\n')
    if written_by:
        out += f"  <!-- Written by scripts/{written_by} -->\n"
    return out


def window_head(cls, w, h, written_by):
    """A popup's opening: its frame, then its root grid of a 56-pixel title bar
    over the body, the bar's background and its blue lower edge."""
    return (user_control(cls, w, h, WINDOW_FRAME, written_by=written_by) +
            '  <Grid Background="{StaticResource BorderBackGroundBrush}">\n'
            '    <Grid.RowDefinitions>\n      <RowDefinition Height="56"/>\n      <RowDefinition Height="*"/>\n'
            '    </Grid.RowDefinitions>\n'
            '    <Rectangle Grid.Row="0" Fill="{StaticResource BackgroundEtiquetteBrush}"/>\n'
            '    <Rectangle Grid.Row="0" Height="2" VerticalAlignment="Bottom" Fill="{StaticResource BorderBrushBlue}"/>\n')


def popup_control(cls, width, height, written_by):
    """The opening of a popup's layout: its framed UserControl and the comment
    naming the generator."""
    return user_control(cls, width, height, WINDOW_FRAME, qar=False, written_by=written_by)


WINDOW_TAIL = "  </Grid>\n</UserControl>\n"


def titled_window(cls, w, h, written_by, grid, definitions, children):
    """A popup (window_head) whose grid named grid spans the title bar and the
    body: its row and column definitions, then the children, in order."""
    return (window_head(cls, w, h, written_by) + f'    <Grid x:Name="{grid}" Grid.RowSpan="2">\n'
            + indent(definitions, 4) + "".join(children) + "    </Grid>\n" + WINDOW_TAIL)


def window_title(place):
    """A popup's title in its top bar; place holds its grid attributes."""
    return (f'<TextBlock {place} Text="" {TITLE_FONT} FontSize="22" Foreground="{TEXT}" Margin="20,0,20,0"'
            ' VerticalAlignment="Center"/>\n')


# The pictures of the exit and OK keys.
CLOSE_CROSS = ('<Path Data="M 4,4 L 36,36 M 36,4 L 4,36" Stroke="#FFE05050" StrokeThickness="6"'
               ' StrokeStartLineCap="Round" StrokeEndLineCap="Round" Width="40" Height="40"/>')
OK_TICK = ('<Path Data="M 4,22 L 16,34 L 40,6" Stroke="#FF4FC26A" StrokeThickness="6" StrokeStartLineCap="Round"'
           ' StrokeEndLineCap="Round" StrokeLineJoin="Round" Width="44" Height="40"/>')


def arc(cx, cy, r, start, end, steps=16):
    """Path points along a circle from start to end degrees (0 east, 90 south)."""
    pts = []
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M " + " L ".join(pts)


# ---- grids, as attribute text ----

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


def page_grid(name, cols=None):
    """The root grid of a full-screen page: the status bar's 59-pixel row over
    the body, with the columns cols."""
    return (f'  <Grid x:Name="{name}" Background="{{StaticResource BackGroundBrush}}">\n'
            + grid_definitions("    ", ["59", "*"], cols))


def legend_column_end(dmm, status, epa=None):
    """The end of a page whose body has the legend column: the multimeter
    legends of the 20- and 10-input models (the 10-input one folded) and,
    with epa, the folded power-analysis legend, in the body's column 1; the
    status bar across the top; the root grid and the control closed."""
    text = (f'    <QAR:BargraphDMM x:Name="{dmm}" Grid.Row="1" Grid.Column="1" VerticalAlignment="Top"/>\n'
            '    <QAR:BargraphDMM10Channels x:Name="usrBargraph10ChannelsConfig" Grid.Row="1" Grid.Column="1"'
            ' VerticalAlignment="Top" Visibility="Collapsed"/>\n')
    if epa:
        text += (f'    <QAR:BargraphEPA x:Name="{epa}" Grid.Row="1" Grid.Column="1" VerticalAlignment="Top"'
                 ' Visibility="Collapsed"/>\n')
    return text + f'    <QAR:Status x:Name="{status}" Grid.Row="0" Grid.ColumnSpan="2"/>\n  </Grid>\n</UserControl>\n'


def rows(heights, pad="    "):
    """A grid's row definitions alone."""
    return grid_definitions(pad, heights, None)


def columns(widths, pad="    "):
    """A grid's column definitions alone."""
    return grid_definitions(pad, None, widths)


def indent(text, n):
    """text with n blanks before each line that is not empty."""
    pad = " " * n
    return "".join(pad + line if line.strip() else line for line in text.splitlines(True))


def xml(text):
    """text made safe inside an attribute value."""
    return text.replace("&", "&amp;").replace("<", "&lt;").replace('"', "&quot;")


# ---- element trees ----

class Node:
    """An element of a layout written as a tree: its tag, name, attributes and
    children, and for a grid its row and column definitions."""

    def __init__(self, tag, name=None, attrs=None, children=None, collapsed=False):
        self.tag, self.name = tag, name
        # Attached properties may come as keywords: Grid_Row for Grid.Row.
        self.attrs = {k.replace("Grid_", "Grid."): v for k, v in (attrs or {}).items()}
        self.children = list(children or [])
        if collapsed:
            self.attrs["Visibility"] = "Collapsed"
        self.rows = self.cols = None

    def grid(self, rows=None, cols=None):
        self.rows, self.cols = rows, cols
        return self

    def write(self, out, depth):
        pad = "  " * depth
        head = f"{pad}<{self.tag}"
        if self.name:
            head += f' x:Name="{self.name}"'
        for k, v in self.attrs.items():
            head += f' {k}="{v}"'
        if not self.children and not self.rows and not self.cols:
            out.append(head + "/>")
            return
        out.append(head + ">")
        for kind, defs in (("Row", self.rows), ("Column", self.cols)):
            if not defs:
                continue
            prop = "Height" if kind == "Row" else "Width"
            out.append(f"{pad}  <Grid.{kind}Definitions>")
            out.extend(f'{pad}    <{kind}Definition {prop}="{d}"/>' for d in defs)
            out.append(f"{pad}  </Grid.{kind}Definitions>")
        for c in self.children:
            c.write(out, depth + 1)
        out.append(f"{pad}</{self.tag}>")

    def named(self):
        if self.name:
            yield self
        for c in self.children:
            yield from c.named()


def at(row=None, col=None, rowspan=None, colspan=None, **more):
    """The attached grid properties of a Node, and more attributes, as a dict."""
    a = {}
    if row is not None:
        a["Grid.Row"] = str(row)
    if col is not None:
        a["Grid.Column"] = str(col)
    if rowspan:
        a["Grid.RowSpan"] = str(rowspan)
    if colspan:
        a["Grid.ColumnSpan"] = str(colspan)
    a.update(more)
    return a


def escape(root):
    """Makes the texts and captions of a tree safe inside attribute values."""
    def walk(n):
        for k, v in n.attrs.items():
            if k in ("Content", "Text"):
                n.attrs[k] = v.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace(
                    '"', "&quot;").replace("\n", "&#10;")
        for c in n.children:
            walk(c)
    walk(root)


def tree_layout(cls, written_by, root):
    """The layout of a page written as a tree: its user control with the
    root grid, no blank line."""
    out = user_control(cls, written_by=written_by).splitlines()
    root.write(out, 1)
    out.append("</UserControl>")
    return "\n".join(out).replace("\n\n", "\n") + "\n"


def tree_files(paths, root, layout, header):
    """The (path, text) pairs of a page written as a tree: its layout and its
    element table, from root once its texts are made safe."""
    escape(root)
    return zip(paths, (layout(root), header(root)))


def element_table(prefix, about, kinds, elements, groups, index):
    """The C++ table of a page's named elements written as a tree: about, the
    opening comment lines (without their "// "); kinds, XAML tag to kind
    constant, in the enum's order; elements, the named Nodes in document order;
    groups, (constant name, element names) of the elements sharing a handler;
    index, element name to its place in the table."""
    values = list(kinds.values())
    out = [f"// {line}" for line in about]
    out += ["#pragma once",
            "#include <cstdint>",
            "#include <string_view>",
            "",
            "// clang-format off",
            f"enum {prefix}Kind : uint8_t {{",
            "  " + ", ".join(values[:5]) + ",",
            "  " + ", ".join(values[5:]),
            "};",
            "",
            f"struct {prefix}ElementEntry {{",
            "  const char* name;",
            f"  {prefix}Kind kind;",
            "};",
            "",
            f"inline constexpr int k{prefix}ElementCount = {len(elements)};",
            f"inline constexpr {prefix}ElementEntry k{prefix}Elements[k{prefix}ElementCount] = {{"]
    out += [f'    {{"{n.name}", {kinds[n.tag]}}},' for n in elements]
    out += ["};", "",
            "// The index of a named element (a name not in the table does not compile).",
            f"consteval uint16_t {prefix}Index(std::string_view name) {{",
            f"  for (int i = 0; i < k{prefix}ElementCount; i++)",
            f"    if (name == k{prefix}Elements[i].name) return static_cast<uint16_t>(i);",
            '  throw "no element of that name in the layout";',
            "}", ""]
    for gname, members in groups:
        out.append(f"inline constexpr uint16_t {gname}[{len(members)}] = {{")
        line = "   "
        for m in members:
            item = f" {index[m]},"
            if len(line) + len(item) > 100:
                out.append(line)
                line = "   "
            line += item
        out.append(line)
        out.append("};")
    out.append("// clang-format on")
    return "\n".join(out) + "\n"


# ---- writing and checking ----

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


def run(files, generator):
    """A generator's main: writes its files, or with --check on the command
    line only checks them."""
    return write_or_check(files, TOP, generator, "--check" in sys.argv[1:])
