#!/usr/bin/env python3
"""Writes the layouts of the multimeter page from the tables below:

    110_Page_DMM810.xaml            the multimeter page: top bar, column headers,
                                    the 24-cell grid and the 23 grids of 1..23 cells
    111_Page_DMM810_6channels.xaml  the smaller twelve-cell page

The page's code finds the elements by these names and addresses children by
index (the cell's texts, the header texts, the logic indicators, the top
bar's caption), so the child order is part of the layout: in every value
grid the separator lines come first, then each cell's grid followed by its
button, so that in the 24-cell grid the button of cell n is child 12 + 2(n - 1).

    python3 scripts/generate_dmm_layouts.py          # writes the layouts
    python3 scripts/generate_dmm_layouts.py --check  # fails when one is stale
"""
import os
import sys

from layout_files import write_or_check

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYOUTS = os.path.join(TOP, "resources", "layouts")

# Set once on the page: every text inherits it.
FONT = 'FontFamily="/QAR;Component/Fonts/Fonts.zip#Segoe UI Semibold" FontWeight="Bold"'
PAGE_BACK = "#FF707070"
CAPTION = "#FFE2E2E2"
CELL_TEXT = "#FFDCDCDC"
LINE = "#FFFFFFFF"
LEFT_IMAGE, RIGHT_IMAGE = "#273", "#309"
CELL_COLUMNS = ("8*", "35*", "10*", "10*")
LABEL_SIZE = 16

# Grids of k cells: (first k, last k, rows (0: k), columns, name, value, unit, min/max font sizes).
GRID_TABLE = [
    (1, 2, 0, 1, 30, 130, 50, 26),
    (3, 3, 3, 1, 25, 100, 30, 26),
    (4, 4, 4, 1, 20, 85, 25, 26),
    (5, 5, 5, 1, 20, 65, 25, 26),
    (6, 6, 3, 2, 20, 60, 25, 15),
    (7, 8, 4, 2, 20, 60, 25, 15),
    (9, 10, 5, 2, 20, 50, 25, 15),
    (11, 12, 6, 2, 18, 50, 25, 15),
    (13, 14, 7, 2, 15, 40, 20, 15),
    (15, 15, 5, 3, 18, 40, 20, 10),
    (16, 18, 6, 3, 18, 40, 20, 10),
    (19, 21, 7, 3, 18, 40, 20, 10),
    (22, 23, 8, 3, 14, 35, 15, 10),
]
FULL_GRID = (8, 3, 14, 26, 14, 13)  # grdDMMValues: rows, columns and the four font sizes
SAMPLE_TEXTS = ("A1", "Channel A1", "0.0254", "Volt", "0.1234", "0.2365")
HEADER_TEXTS = ("CH", "Valeur", "Min", "Max")

HEADER = '''<UserControl x:Class="QAR.{cls}"
    xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation"
    xmlns:x="http://schemas.microsoft.com/winfx/2006/xaml"
    xmlns:QAR="clr-namespace:QAR"
    Width="1024" Height="600" {font}>
  <!-- Written by scripts/generate_dmm_layouts.py. {what} -->
'''


def grid_layout(k):
    for first, last, rows, columns, *sizes in GRID_TABLE:
        if first <= k <= last:
            return (rows or k), columns, sizes
    raise ValueError(k)


def text(pad, where, value, size, colour, extra=""):
    return (f'{pad}<TextBlock {where} Text="{value}" FontSize="{size}" Foreground="{colour}"'
            f'{extra}/>\n')


def definitions(pad, rows, columns):
    out = ''
    if rows:
        out += f'{pad}<Grid.RowDefinitions>\n'
        out += ''.join(f'{pad}  <RowDefinition Height="{h}"/>\n' for h in rows)
        out += f'{pad}</Grid.RowDefinitions>\n'
    if columns:
        out += f'{pad}<Grid.ColumnDefinitions>\n'
        out += ''.join(f'{pad}  <ColumnDefinition Width="{w}"/>\n' for w in columns)
        out += f'{pad}</Grid.ColumnDefinitions>\n'
    return out


def vline(pad, where, colour=LINE, margin="0"):
    return (f'{pad}<Rectangle {where} Width="1" HorizontalAlignment="Left" Margin="{margin}" '
            f'Fill="{colour}"/>\n')


def hline(pad, where, colour=LINE, align="Top"):
    return f'{pad}<Rectangle {where} Height="1" VerticalAlignment="{align}" Fill="{colour}"/>\n'


def cell(pad, suffix, row, column, sizes, samples, full):
    """A cell grid and its button: children label, name, value grid, black
    data area, two vertical and one horizontal line, minimum, maximum. The
    value grid's unit row lies under the value's lower part, so that the
    large value fonts fit the height of their cells."""
    name_size, value_size, unit_size, minmax_size = sizes
    label, chan_name, value, unit, low, high = samples
    where = f'Grid.Row="{row}" Grid.Column="{column}"'
    p2 = pad + "  "
    out = f'{pad}<Grid x:Name="grdDMMChannel{suffix}" {where} Margin="3,2,3,2" Background="{PAGE_BACK}">\n'
    out += definitions(p2, ("Auto", "*"), CELL_COLUMNS)
    out += text(p2, 'Grid.RowSpan="2"', label, LABEL_SIZE, CELL_TEXT,
                ' HorizontalAlignment="Center" VerticalAlignment="Center"')
    out += text(p2, 'Grid.Column="1" Grid.ColumnSpan="3"', chan_name, name_size, CELL_TEXT,
                ' Margin="4,0,0,0" VerticalAlignment="Center"')
    value_align = "Left" if full else "Center"
    out += (f'{p2}<Grid x:Name="grdDMMValue{suffix}" Grid.Row="1" Grid.Column="1" Background="#FF000000">\n'
            + definitions(p2 + "  ", ("*", "Auto"), ())
            + text(p2 + "  ", 'Grid.RowSpan="2"', value, value_size, CAPTION,
                   f' Margin="4,0,4,0" HorizontalAlignment="{value_align}" VerticalAlignment="Center"')
            + text(p2 + "  ", 'Grid.Row="1"', unit, unit_size, CAPTION,
                   ' Margin="4,0,4,0" HorizontalAlignment="Right" VerticalAlignment="Bottom"')
            + f'{p2}</Grid>\n')
    out += (f'{p2}<Rectangle Grid.Column="1" Grid.ColumnSpan="3" Grid.RowSpan="2" Canvas.ZIndex="-1" '
            f'Fill="#FF000000"/>\n')
    out += vline(p2, 'Grid.Row="1" Grid.Column="2"', "#FF707070")
    out += vline(p2, 'Grid.Row="1" Grid.Column="3"', "#FF707070")
    out += hline(p2, 'Grid.Row="1" Grid.Column="2" Grid.ColumnSpan="2"', "#FF707070")
    out += text(p2, 'Grid.Row="1" Grid.Column="2"', low, minmax_size, CELL_TEXT,
                ' HorizontalAlignment="Center" VerticalAlignment="Center"')
    out += text(p2, 'Grid.Row="1" Grid.Column="3"', high, minmax_size, CELL_TEXT,
                ' HorizontalAlignment="Center" VerticalAlignment="Center"')
    out += f'{pad}</Grid>\n'
    return out


def cell_button(pad, name, row, column):
    return (f'{pad}<Button x:Name="{name}" Grid.Row="{row}" Grid.Column="{column}" Opacity="0" '
            f'Style="{{StaticResource Button_DarkTheme}}"/>\n')


def value_grid(name, rows, columns, row_height, cells, vertical_lines, horizontal_lines):
    """cells: (cell suffix, button name, row, column, sizes, samples, full)."""
    pad = "    "
    out = f'{pad}<Grid x:Name="{name}" Grid.Row="3" Visibility="Collapsed">\n'
    out += definitions(pad + "  ", [row_height] * rows, ["33*"] * columns)
    for c in vertical_lines:
        out += vline(pad + "  ", f'Grid.Column="{c}" Grid.RowSpan="{rows}"')
    for r in horizontal_lines:
        out += hline(pad + "  ", f'Grid.Row="{r}" Grid.ColumnSpan="{columns}"')
    for suffix, button, row, column, sizes, samples, full in cells:
        out += cell(pad + "  ", suffix, row, column, sizes, samples, full)
        out += cell_button(pad + "  ", button, row, column)
    return out + f'{pad}</Grid>\n'


def full_grid():
    rows, columns, *sizes = FULL_GRID
    cells = []
    for n in range(1, 25):
        suffix = str(n) if n <= 20 else f"FA{n - 20}"
        button = f"btngrdA{n}" if n <= 20 else f"btngrdFA{n - 20}"
        cells.append((suffix, button, (n - 1) % rows, (n - 1) // rows, sizes, ("",) * 6, True))
    # Two vertical lines between the columns and nine horizontal ones around the rows.
    return value_grid("grdDMMValues", rows, columns, "*", cells, [1, 2],
                      list(range(rows)) + [rows - 1])


def small_grid(k):
    rows, columns, sizes = grid_layout(k)
    cells = [(f"{k}1{i}", f"btngrdA{k}1{i}", (i - 1) % rows, (i - 1) // rows, sizes, SAMPLE_TEXTS, False)
             for i in range(1, k + 1)]
    return value_grid(f"grdDMMValues{k}Channels", rows, columns, "0.1*", cells, list(range(1, columns)),
                      list(range(rows)))


def top_bar():
    pad = "    "
    out = f'{pad}<Grid x:Name="grdTab" Grid.Row="1" Background="{PAGE_BACK}">\n'
    out += definitions(pad + "  ", (), ("45", "45", "*", "*", "*", "45", "45"))

    def arrow(name, column, image):
        return (f'{pad}  <Button x:Name="{name}" Grid.Column="{column}" Width="32" Height="32" '
                f'Style="{{StaticResource Button_DarkTheme}}">\n'
                f'{pad}    <Image Source="{image}" Width="28" Height="28"/>\n{pad}  </Button>\n')

    out += arrow("btngrdLeft", 0, LEFT_IMAGE) + arrow("btngrdRight", 1, RIGHT_IMAGE)
    out += text(pad + "  ", 'Grid.Column="3"', "1-20", "18.667", CAPTION,
                ' HorizontalAlignment="Center" VerticalAlignment="Center"')
    out += arrow("btngrdLeft2", 5, LEFT_IMAGE) + arrow("btngrdRight2", 6, RIGHT_IMAGE)
    out += (f'{pad}  <Button x:Name="btnResetMinMax" Grid.Column="4" Width="110" Height="34" Content="Reset Min/Max" '
            f'FontSize="14"\n{pad}          Foreground="{CAPTION}" Style="{{StaticResource Button_DarkTheme}}"/>\n')
    # The logic inputs: labels 1..12 over twelve indicators.
    p3 = pad + "    "
    out += f'{pad}  <Grid x:Name="grdLogique_13" Grid.Column="2" HorizontalAlignment="Center">\n'
    out += definitions(p3, ("20", "20"), ())
    out += f'{p3}<Grid Grid.Row="0" Width="222">\n'
    out += definitions(p3 + "  ", (), ["*"] * 12)
    for i in range(12):
        out += text(p3 + "  ", f'Grid.Column="{i}"', str(i + 1), 13, "#FFE0E0E0",
                    ' HorizontalAlignment="Center" VerticalAlignment="Center"')
    for c in (0, 4, 8):
        out += vline(p3 + "  ", f'Grid.Column="{c}"', "#FFE0E0E0", "0,4,0,4")
    out += (f'{p3}  <Rectangle Grid.Column="11" Width="1" HorizontalAlignment="Right" Margin="0,4,0,4" '
            f'Fill="#FFE0E0E0"/>\n')
    out += f'{p3}</Grid>\n'
    out += f'{p3}<Grid x:Name="grdValeurLogique" Grid.Row="1" Width="233" Height="17">\n'
    out += definitions(p3 + "  ", (), ["*"] * 12)
    for i in range(12):
        out += (f'{p3}  <Rectangle Grid.Column="{i}" Width="12" Height="12" Fill="#FF3C9FFF" Stroke="#FF287ED4" '
                f'StrokeThickness="1"/>\n')
    out += f'{p3}</Grid>\n{pad}  </Grid>\n'
    return out + f'{pad}</Grid>\n'


def axis_headers(names):
    pad = "    "
    out = f'{pad}<Grid x:Name="grdAxisLabel" Grid.Row="2" Background="{PAGE_BACK}">\n'
    out += definitions(pad + "  ", (), ["33*"] * 3)
    for column, name in enumerate(names):
        p3 = pad + "    "
        out += f'{pad}  <Grid x:Name="{name}" Grid.Column="{column}" Margin="3,0,3,0">\n'
        out += definitions(p3, (), CELL_COLUMNS)
        # Four separators before the texts, three in the last header.
        for c in range(4 if column < 2 else 3):
            out += vline(p3, f'Grid.Column="{c}"', LINE if c else PAGE_BACK)
        for c, t in enumerate(HEADER_TEXTS):
            out += text(p3, f'Grid.Column="{c}"', t, 16, CAPTION,
                        ' HorizontalAlignment="Center" VerticalAlignment="Center"')
        out += f'{pad}  </Grid>\n'
    return out + f'{pad}</Grid>\n'


AXIS_NAMES = ["grdAxisLabelValue1", "grdAxisLabelValue2", "grdAxisLabelValue3"]


def root_open(what, cls):
    out = HEADER.format(cls=cls, what=what, font=FONT)
    out += f'  <Grid x:Name="grdDMM" Background="{PAGE_BACK}">\n'
    out += definitions("    ", ("59", "40", "20", "481"), ())
    return out


def separator_bars():
    return ''.join(f'    <Rectangle Grid.Row="{r}" Height="3" VerticalAlignment="Bottom" Fill="{LINE}"/>\n'
                   for r in (1, 2)) + '    <Rectangle Grid.Row="3" Height="3" VerticalAlignment="Top" Fill="#FFFFFFFF"/>\n'


def page_dmm810():
    out = root_open("Root children: grdTab, grdAxisLabel, three bars, grdDMMValues, the grids of 1..23 cells, "
                    "the status bar.", "Page_DMM810")
    out += top_bar()
    out += axis_headers(AXIS_NAMES)
    out += separator_bars()
    out += full_grid()
    for k in range(1, 24):
        out += small_grid(k)
    out += '    <QAR:Status x:Name="usrStatusDMM" Grid.Row="0"/>\n'
    return out + '  </Grid>\n</UserControl>\n'


def page_dmm810_6channels():
    out = root_open("Twelve cells in two columns; no named keys.", "Page_DMM810_6channels")
    pad = "    "
    out += f'{pad}<Grid x:Name="grdTab" Grid.Row="1" Background="{PAGE_BACK}">\n'
    out += definitions(pad + "  ", (), ("45", "45", "*", "45", "45"))
    for column, image in ((0, LEFT_IMAGE), (1, RIGHT_IMAGE), (3, LEFT_IMAGE), (4, RIGHT_IMAGE)):
        out += f'{pad}  <Image Grid.Column="{column}" Source="{image}" Width="28" Height="28"/>\n'
    out += text(pad + "  ", 'Grid.Column="2"', "1-20", "18.667", CAPTION,
                ' HorizontalAlignment="Center" VerticalAlignment="Center"')
    out += f'{pad}</Grid>\n'
    out += axis_headers(AXIS_NAMES)
    out += separator_bars()
    out += f'{pad}<Grid x:Name="grdDMMValues" Grid.Row="3">\n'
    out += definitions(pad + "  ", ["*"] * 6, ["33*"] * 2)
    rows, _, *sizes = FULL_GRID
    for n in range(1, 13):
        suffix = "" if n == 5 else str(n)
        body = cell(pad + "  ", str(n), (n - 1) % 6, (n - 1) // 6, (18, 40, 20, 15), SAMPLE_TEXTS, False)
        out += body.replace(f'x:Name="grdDMMValue{n}"', f'x:Name="grdDMMValue{suffix}"')
    out += f'{pad}</Grid>\n'
    out += '    <QAR:Status x:Name="usrStatusDMM" Grid.Row="0"/>\n'
    return out + '  </Grid>\n</UserControl>\n'


LAYOUTS_WRITTEN = {
    "110_Page_DMM810.xaml": page_dmm810,
    "111_Page_DMM810_6channels.xaml": page_dmm810_6channels,
}


def main():
    files = ((os.path.join(LAYOUTS, name), make()) for name, make in LAYOUTS_WRITTEN.items())
    return write_or_check(files, TOP, "generate_dmm_layouts.py", "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
