#!/usr/bin/env python3
"""Writes the layouts of the multimeter page from the tables below:

    110_Page_DMM810.xaml            the multimeter page: top bar, column headers,
                                    the 24-cell grid and the 23 grids of 1..23 cells
    111_Page_DMM810_6channels.xaml  the smaller twelve-cell page
    102_BargraphDMM.xaml            the meter column of the 20-input model (24 cells)
    103_BargraphDMM10Channels.xaml  the meter column of the 10-input model (14 cells)
    105_BargraphEPA.xaml            the power-analysis column: phasor diagram,
                                    readings and logic inputs
    101_Bargraph.xaml, 104_BargraphDMM_FT.xaml, 115_Page_DMM.xaml
                                    the three meter classes no page shows

The page's code finds the elements by these names and addresses children by
index (the cell's texts, the header texts, the logic indicators, the top
bar's caption), so the child order is part of the layout: in every value
grid the separator lines come first, then each cell's grid followed by its
button, so that in the 24-cell grid the button of cell n is child 12 + 2(n - 1).

    python3 scripts/generate_dmm_layouts.py          # writes the layouts
    python3 scripts/generate_dmm_layouts.py --check  # fails when one is stale
"""
import os

from layout_files import LAYOUTS, grid_definitions as definitions, run, user_control

ME = "generate_dmm_layouts.py"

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

def header(cls, what, font, w=1024, h=600):
    return user_control(cls, w, h, f" {font}", written_by=f"{ME}. {what}")


def grid_layout(k):
    for first, last, rows, columns, *sizes in GRID_TABLE:
        if first <= k <= last:
            return (rows or k), columns, sizes
    raise ValueError(k)


def text(pad, where, value, size, colour, extra=""):
    return (f'{pad}<TextBlock {where} Text="{value}" FontSize="{size}" Foreground="{colour}"'
            f'{extra}/>\n')


def vline(pad, where, colour=LINE, margin="0"):
    return (f'{pad}<Rectangle {where} Width="1" HorizontalAlignment="Left" Margin="{margin}" '
            f'Fill="{colour}"/>\n')


def hline(pad, where, colour=LINE, align="Top"):
    return f'{pad}<Rectangle {where} Height="1" VerticalAlignment="{align}" Fill="{colour}"/>\n'


def cell(pad, suffix, row, column, sizes, samples, full):
    """A cell grid and its button: children label, name, value grid, black
    data area, two vertical and one horizontal line, minimum, maximum. The
    value grid's unit row lies under the value's lower part, so that the
    large value fonts fit the height of their cells; the unit has a column of
    its own at the right, so that no value runs under it."""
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
            + definitions(p2 + "  ", ("*", "Auto"), ("*", "Auto"))
            + text(p2 + "  ", 'Grid.RowSpan="2"', value, value_size, CAPTION,
                   f' Margin="4,0,4,0" HorizontalAlignment="{value_align}" VerticalAlignment="Center"')
            + text(p2 + "  ", 'Grid.Row="1" Grid.Column="1"', unit, unit_size, CAPTION,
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
    out = header(cls=cls, what=what, font=FONT)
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


# ---- the meter columns (the controls beside the setup pages) ----

METER_FONT = 'FontFamily="/Windows/Fonts/seguisb.ttf#Segoe UI Semibold" FontWeight="Bold"'
EPA_FONT = 'FontFamily="Fonts/Fonts.zip#Tahoma" FontWeight="Bold"'
DESIGN_RED = "#FFFF0000"
LAMP_FILL, LAMP_STROKE, LOGIC_BACK, LOGIC_TEXT = "#FF3C9FFF", "#FF287ED4", "#FF707070", "#FFE0E0E0"
LOGIC_NUMBERS = ("1", "2", "3", " 4", " 5", " 6", " 7", " 8", " 9", "10", "11", "12")


# The two meter columns: (class, input cells, row height, cell rows, top margin
# of label and value, horizontal separators). The separators, the two edges
# and the navigation row come before the first cell row, so that cell row r
# is child r + 15 (r + 11) of grdBargraph.
DMM_CONTROLS = {
    "BargraphDMM": (20, "37", ("20", "16", "*"), 0, 13),
    "BargraphDMM10Channels": (10, "63", ("35", "23", "*"), 9, 9),
}


def dmm_cell(pad, name, column, label, top, first):
    """A cell grid: 0 an empty rectangle, 1 the label, 2 the value, 3 the unit.
    Only the first cell's children are named."""
    names = ("___Rectangle__0", "___TextBlock__1", "TextBlock_3", "___TextBlock__2") if first else (None,) * 4

    def n(i):
        return f'x:Name="{names[i]}" ' if names[i] else ''

    p2 = pad + "  "
    out = f'{pad}<Grid x:Name="{name}" Grid.Column="{column}" Margin="3,0,3,0">\n'
    out += definitions(p2, DMM_CELL_ROWS[top], ("Auto", "*"))
    out += f'{p2}<Rectangle {n(0)}Grid.RowSpan="3" Grid.ColumnSpan="2" StrokeThickness="0"/>\n'
    out += (f'{p2}<TextBlock {n(1)}Text="{label} " FontSize="16" Foreground="{DESIGN_RED}" '
            f'VerticalAlignment="Top" Margin="2,{top},0,0"/>\n')
    out += (f'{p2}<TextBlock {n(2)}Grid.Column="1" Text="-0.000E+9" FontSize="16" Foreground="{DESIGN_RED}" '
            f'HorizontalAlignment="Right" VerticalAlignment="Top" Margin="0,{top},2,0"/>\n')
    out += (f'{p2}<TextBlock {n(3)}Grid.Row="1" Grid.Column="1" Text="V" FontSize="11" Foreground="{DESIGN_RED}" '
            f'HorizontalAlignment="Right" VerticalAlignment="Top" Margin="0,0,2,0"/>\n')
    return out + f'{pad}</Grid>\n'


DMM_CELL_ROWS = {0: ("20", "16", "*"), 9: ("35", "23", "*")}


def dmm_pair_row(pad, row_name, row, left, right, top, first):
    """A cell row: 0 the line between the cells, 1 the left cell, 2 its button,
    3 the right cell, 4 its button."""
    p2 = pad + "  "
    out = f'{pad}<Grid x:Name="{row_name}" Grid.Row="{row}">\n'
    out += definitions(p2, (), ("*", "*"))
    out += f'{p2}<Rectangle Grid.Column="1" Width="1" HorizontalAlignment="Left" Fill="{LINE}" Opacity="0.5"/>\n'
    for column, stem in ((0, left), (1, right)):
        out += dmm_cell(p2, f"grd{stem}_{column}", column, stem, top, first and column == 0)
        out += (f'{p2}<Button x:Name="btngrd{stem}_5" Grid.Column="{column}" Opacity="0" '
                f'Style="{{StaticResource Button_DarkTheme}}"/>\n')
    return out + f'{pad}</Grid>\n'


def dmm_logic_row(pad, name, row):
    """The twelve logic inputs: numbers over lamps (lamp k is child k), the key over both."""
    p2, p3 = pad + "  ", pad + "    "
    out = f'{pad}<Grid x:Name="{name}" Grid.Row="{row}" Background="{LOGIC_BACK}" Margin="1,2,1,0">\n'
    out += definitions(p2, ("20", "*"), ())
    out += f'{p2}<Grid x:Name="grdNumeroLogique" Width="222" HorizontalAlignment="Center">\n'
    out += definitions(p3, (), ["*"] * 12)
    for i, t in enumerate(LOGIC_NUMBERS):
        out += text(p3, f'Grid.Column="{i}"', t, 13, LOGIC_TEXT,
                    ' HorizontalAlignment="Center" VerticalAlignment="Center"')
    for c in (4, 8):
        out += vline(p3, f'Grid.Column="{c}"', LOGIC_TEXT, "0,4,0,4")
    out += f'{p2}</Grid>\n'
    out += f'{p2}<Grid x:Name="grdValeurLogique" Grid.Row="1" Width="222" HorizontalAlignment="Center">\n'
    out += definitions(p3, (), ["*"] * 12)
    for i in range(12):
        out += (f'{p3}<Rectangle Grid.Column="{i}" Width="12" Height="12" Fill="{LAMP_FILL}" Stroke="{LAMP_STROKE}" '
                f'StrokeThickness="1" VerticalAlignment="Top" Margin="0,2,0,0"/>\n')
    out += f'{p2}</Grid>\n'
    out += (f'{p2}<Button x:Name="btngrdLogique_3" Grid.RowSpan="2" Opacity="0" '
            f'Style="{{StaticResource Button_DarkTheme}}"/>\n')
    return out + f'{pad}</Grid>\n'


def dmm_control(cls):
    inputs, row_height, _, top, horizontal = DMM_CONTROLS[cls]
    pairs = inputs // 2
    cell_rows = pairs + 2
    logic_row = cell_rows + 1
    out = header(cls=cls, w=263, h=541, font=METER_FONT,
                                what=f"{inputs + 4} cells in {cell_rows} rows; the separators and the navigation row "
                                     "come first among the children of grdBargraph.")
    pad = "  "
    out += f'{pad}<Grid x:Name="grdBargraph" Background="#FF000000">\n'
    p2 = pad + "  "
    out += definitions(p2, ["44"] + [row_height] * cell_rows + ["*"], ())
    rows = logic_row + 1
    out += f'{p2}<Rectangle Grid.RowSpan="{rows}" Width="1" HorizontalAlignment="Left" Fill="{LINE}" Opacity="0.5"/>\n'
    out += f'{p2}<Rectangle Grid.RowSpan="{rows}" Width="1" HorizontalAlignment="Right" Fill="{LINE}" Opacity="0.5"/>\n'
    # A line under each row from the navigation row on (the 10-input column's
    # last one closes it under the logic row).
    for r in range(horizontal):
        out += f'{p2}<Rectangle Grid.Row="{r}" Height="2" VerticalAlignment="Bottom" Fill="{LINE}"/>\n'
    p3 = p2 + "  "
    out += f'{p2}<Grid x:Name="grdPageNavigation_0" Grid.Row="0">\n'
    out += definitions(p3, (), ("40", "*", "40"))
    out += (f'{p3}<Button x:Name="btngrdLeft" Grid.Column="0" Width="32" Height="32" '
            f'Style="{{StaticResource Button_DarkTheme}}">\n{p3}  <Image Source="{LEFT_IMAGE}" Width="28" Height="28"/>\n'
            f'{p3}</Button>\n')
    out += text(p3, 'x:Name="LabelTitle_0" Grid.Column="1"', "A1-A20" if inputs == 20 else "A1-A10", 16, CAPTION,
                ' HorizontalAlignment="Center" VerticalAlignment="Center"')
    out += (f'{p3}<Button x:Name="btngrdRight" Grid.Column="2" Width="32" Height="32" '
            f'Style="{{StaticResource Button_DarkTheme}}">\n{p3}  <Image Source="{RIGHT_IMAGE}" Width="28" Height="28"/>\n'
            f'{p3}</Button>\n')
    out += f'{p2}</Grid>\n'
    for k in range(pairs):
        out += dmm_pair_row(p2, f"grdA{2 * k + 1}A{2 * k + 2}_{k + 1}", k + 1, f"A{2 * k + 1}", f"A{2 * k + 2}", top,
                            k == 0)
    for k in range(2):
        out += dmm_pair_row(p2, f"grdFA{2 * k + 1}FA{2 * k + 2}_{pairs + k + 1}", pairs + k + 1, f"FA{2 * k + 1}",
                            f"FA{2 * k + 2}", top, False)
    out += dmm_logic_row(p2, f"grdLogique_{logic_row}", logic_row)
    return out + f'{pad}</Grid>\n</UserControl>\n'


# ---- the power-analysis column ----

FRESNEL_HEIGHT = 236
FRESNEL_CENTRE = (130.5, 118)
# The arrows: (tip x, angle in the layout); a voltage arrow is 106 long, a current arrow 96.
ARROWS = ((100, 0), (90, 10), (100, 120), (90, 130), (100, -120), (90, -110))
# The readings: (sample, row) of children 0..10.
READINGS = (("U1 = 230.00 V", 0), ("I1 = 5.000 A", 3), ("U2 = 230.00 V", 1), ("I2 = 5.000 A", 4),
            ("U3 = 230.00 V", 2), ("I3 = 5.000 A", 5), ("Fr = 50.00 Hz", 6), ("A3 =1.0000 V", 7),
            ("A4 =1.0000 V", 8), ("P1 =1.0000 V", 9), ("P2 =1.0000 V", 10))


def arrow_points(tip):
    return f"0,0 {tip},0 {tip},3 {tip + 6},0 {tip},-3 {tip},0"


def epa_fresnel(pad):
    p2 = pad + "  "
    cx, cy = FRESNEL_CENTRE
    at_centre = f'HorizontalAlignment="Left" VerticalAlignment="Top" Margin="{cx},{cy},0,0"'
    out = f'{pad}<Grid x:Name="grdFresnel" Grid.Row="0" Height="{FRESNEL_HEIGHT}" Background="#FF000000">\n'
    for d in (225, 175, 125, 75, 25):
        out += (f'{p2}<Ellipse Width="{d}" Height="{d}" HorizontalAlignment="Center" VerticalAlignment="Center" '
                f'Stroke="#FF4C5968" StrokeThickness="2"/>\n')
    for angle in (0, -120, 120):
        turn = f'>\n{p2}  <Line.RenderTransform><RotateTransform Angle="{angle}"/></Line.RenderTransform>\n{p2}</Line>' \
            if angle else '/>'
        out += f'{p2}<Line X1="0" Y1="0" X2="112.5" Y2="0" {at_centre} Stroke="#FF4C5968" StrokeThickness="2"{turn}\n'
    colours = ("#FFFFD700", "#FFFF8C00", "#FF32CD32", "#FF00BFFF", "#FFFF69B4", "#FFBA55D3")
    for (tip, angle), colour in zip(ARROWS, colours):
        out += (f'{p2}<Polyline Points="{arrow_points(tip)}" {at_centre} Stroke="{colour}" Fill="{colour}" '
                f'StrokeThickness="2"')
        out += (f'>\n{p2}  <Polyline.RenderTransform><RotateTransform Angle="{angle}"/></Polyline.RenderTransform>\n'
                f'{p2}</Polyline>\n') if angle else '/>\n'
    out += f'{p2}<Button x:Name="btngrdFresnel_14" Opacity="0" Style="{{StaticResource Button_DarkTheme}}"/>\n'
    return out + f'{pad}</Grid>\n'


def epa_values(pad):
    p2 = pad + "  "
    out = f'{pad}<Grid x:Name="grdValeursEPA" Grid.Row="1" Background="#FF000000">\n'
    out += definitions(p2, ["Auto"] * 11, ())
    for sample, row in READINGS:
        out += (f'{p2}<TextBlock Grid.Row="{row}" Text="{sample}" FontSize="16" Foreground="#FFE6EBF0" '
                f'Margin="8,1,0,1" VerticalAlignment="Center"/>\n')
    for k in range(4):
        out += (f'{p2}<CheckBox x:Name="chkgrdValeursFresnel_{11 + k}" Grid.Row="{7 + k}" Content="" Height="24" '
                f'HorizontalAlignment="Right" VerticalAlignment="Center" Margin="0,0,6,0" '
                f'Style="{{StaticResource CheckBoxGrande}}"/>\n')
    out += (f'{p2}<Button x:Name="btngrdValeursFresnel_15" Grid.RowSpan="7" Opacity="0" '
            f'Style="{{StaticResource Button_DarkTheme}}"/>\n')
    for k in range(4):
        out += (f'{p2}<Button x:Name="btngrdValeursFresnel_{16 + k}" Grid.Row="{7 + k}" Width="225" '
                f'HorizontalAlignment="Left" Opacity="0" Style="{{StaticResource Button_DarkTheme}}"/>\n')
    return out + f'{pad}</Grid>\n'


def epa_logic(pad):
    p2, p3 = pad + "  ", pad + "    "
    out = f'{pad}<Grid x:Name="grdLogiqueEPA" Grid.Row="2" Background="#FFB8C4D0" VerticalAlignment="Top" Margin="0,4,0,0">\n'
    out += definitions(p2, ("Auto", "Auto"), ())
    out += f'{p2}<Grid Width="208" HorizontalAlignment="Left" Margin="4,2,0,0">\n'
    out += definitions(p3, (), ["*"] * 16)
    for i in range(16):
        n = i + 1
        label = f" &#10;{n}" if n < 10 else f"1&#10;{n - 10}"
        out += text(p3, f'Grid.Column="{i}"', label, 11, "#FF000000", ' HorizontalAlignment="Center"')
    out += f'{p2}</Grid>\n'
    out += f'{p2}<Grid x:Name="grdValeurLogiqueEPA" Grid.Row="1" Width="208" HorizontalAlignment="Left" Margin="4,0,0,4">\n'
    out += definitions(p3, (), ["*"] * 16)
    for i in range(16):
        out += text(p3, f'Grid.Column="{i}"', "1" if i % 3 == 0 else "0", 14, "#FFE6EBF0",
                    ' HorizontalAlignment="Center"')
    out += f'{p2}</Grid>\n'
    out += (f'{p2}<Button x:Name="btngrdLogiqueEPA_3" Grid.RowSpan="2" Width="216" HorizontalAlignment="Left" '
            f'Opacity="0" Style="{{StaticResource Button_DarkTheme}}"/>\n')
    out += (f'{p2}<CheckBox x:Name="chkgrdLogiqueEPA_4" Grid.RowSpan="2" Content="" Height="26" HorizontalAlignment="Right" '
            f'VerticalAlignment="Center" Margin="0,0,6,0" Style="{{StaticResource CheckBoxGrande}}"/>\n')
    return out + f'{pad}</Grid>\n'


def bargraph_epa():
    out = header(cls="BargraphEPA", w=261, h=541, font=EPA_FONT,
                                what="Phasor diagram, readings and logic inputs; the code reaches their children "
                                     "by index.")
    out += '  <Grid x:Name="grdBargraphEPA" Background="{StaticResource BackGroundBrush}">\n'
    out += definitions("    ", ("Auto", "Auto", "*"), ())
    out += epa_fresnel("    ") + epa_values("    ") + epa_logic("    ")
    return out + '  </Grid>\n</UserControl>\n'


# ---- the three meter classes no page shows ----

BAR_ROWS = ("A1", "A2", "A3", "A4", "PT1", "PT2", "FA", "FB", "FC", "FD")
BAR_LABELS = ("A1", "A2", "A3", "A4", "P1", "P2", "FA", "FB", "FC", "FD")


def logic_labels(pad, row, colour):
    """Sixteen two-line column labels."""
    p2 = pad + "  "
    out = f'{pad}<Grid Grid.Row="{row}" Margin="4,0,4,0">\n' + definitions(p2, (), ["*"] * 16)
    for i in range(16):
        n = i + 1
        label = f" &#10;{n}" if n < 10 else f"1&#10;{n - 10}"
        out += text(p2, f'Grid.Column="{i}"', label, 10, colour, ' HorizontalAlignment="Center"')
    return out + f'{pad}</Grid>\n'


def logic_digits(pad, name, row):
    p2 = pad + "  "
    out = f'{pad}<Grid x:Name="{name}" Grid.Row="{row}" Margin="4,0,4,0">\n' + definitions(p2, (), ["*"] * 16)
    for i in range(16):
        out += text(p2, f'Grid.Column="{i}"', "0", 13, "#FFE6EBF0", ' HorizontalAlignment="Center"')
    return out + f'{pad}</Grid>\n'


def bargraph():
    out = header(cls="Bargraph", w=263, h=541, font=METER_FONT,
                                what="Ten bar rows and the logic row.")
    pad, p2, p3 = "  ", "    ", "      "
    out += f'{pad}<Grid x:Name="grdBargraph" Background="#FF000000">\n'
    out += definitions(p2, ["44"] * 10 + ["*"], ())
    for r, (row, label) in enumerate(zip(BAR_ROWS, BAR_LABELS)):
        out += f'{p2}<Grid x:Name="grd{row}" Grid.Row="{r}" Margin="2,2,2,2" Background="#FF1F252C">\n'
        out += definitions(p3, (), ("40", "*", "40"))
        out += text(p3, '', label, 16, CAPTION, ' VerticalAlignment="Center" Margin="4,0,0,0"')
        out += f'{p3}<Rectangle Grid.Column="1" Height="16" Fill="{LAMP_FILL}" HorizontalAlignment="Left" Width="2"/>\n'
        out += (f'{p3}<CheckBox x:Name="chkgrd{row}_4" Grid.Column="2" Content="" Height="26" HorizontalAlignment="Center" '
                f'VerticalAlignment="Center" Style="{{StaticResource CheckBoxGrande}}"/>\n')
        out += (f'{p3}<Button x:Name="btngrd{row}_5" Grid.ColumnSpan="2" Opacity="0" '
                f'Style="{{StaticResource Button_DarkTheme}}"/>\n')
        out += f'{p2}</Grid>\n'
    out += f'{p2}<Grid x:Name="grdLogique" Grid.Row="10" Background="{LOGIC_BACK}" Margin="2,2,2,2">\n'
    out += definitions(p3, ("Auto", "Auto", "Auto"), ())
    out += text(p3, '', "Voies logiques", 14, CAPTION, ' Margin="4,0,0,0"')
    out += logic_labels(p3, 1, LOGIC_TEXT)
    out += logic_digits(p3, "grdValeurLogique", 2)
    out += (f'{p3}<Button x:Name="btngrdLogique_3" Grid.RowSpan="3" Opacity="0" '
            f'Style="{{StaticResource Button_DarkTheme}}"/>\n')
    out += (f'{p3}<CheckBox x:Name="chkgrdLogique_4" Content="" Height="26" HorizontalAlignment="Right" '
            f'Style="{{StaticResource CheckBoxGrande}}"/>\n')
    out += f'{p2}</Grid>\n'
    return out + f'{pad}</Grid>\n</UserControl>\n'


def bargraph_dmm_ft():
    out = header(cls="BargraphDMM_FT", w=263, h=541, font=METER_FONT,
                                what="Bar rows of twenty inputs and four function channels.")
    pad, p2, p3, p4 = "  ", "    ", "      ", "        "
    out += f'{pad}<Grid x:Name="grdBargraph" Background="#FF000000">\n'
    out += definitions(p2, ["32"] + ["36"] * 12 + ["*"], ())
    out += f'{p2}<Grid x:Name="grdPageNavigation" Grid.Row="0">\n'
    out += text(p3, '', "DMM", 16, CAPTION, ' HorizontalAlignment="Center" VerticalAlignment="Center"')
    out += f'{p2}</Grid>\n'
    pairs = [(f"A{2 * k + 1}", f"A{2 * k + 2}") for k in range(10)] + [("FA1", "FA2"), ("FA3", "FA4")]
    for r, (a, b) in enumerate(pairs):
        out += f'{p2}<Grid x:Name="grd{a}{b}" Grid.Row="{r + 1}">\n' + definitions(p3, (), ("*", "*"))
        for column, stem in ((0, a), (1, b)):
            out += f'{p3}<Grid x:Name="grd{stem}" Grid.Column="{column}" Margin="2,2,2,2" Background="#FF1F252C">\n'
            out += text(p4, '', stem, 13, CAPTION, ' VerticalAlignment="Center" Margin="4,0,0,0"')
            out += f'{p3}</Grid>\n'
            out += (f'{p3}<Button x:Name="btngrd{stem}_5" Grid.Column="{column}" Opacity="0" '
                    f'Style="{{StaticResource Button_DarkTheme}}"/>\n')
        out += f'{p2}</Grid>\n'
    out += f'{p2}<Grid x:Name="grdLogique" Grid.Row="13" Background="{LOGIC_BACK}" Margin="2,2,2,2">\n'
    out += definitions(p3, ("Auto", "Auto"), ())
    out += logic_labels(p3, 0, LOGIC_TEXT)
    out += logic_digits(p3, "grdValeurLogique", 1)
    out += (f'{p3}<Button x:Name="btngrdLogique_3" Grid.RowSpan="2" Opacity="0" '
            f'Style="{{StaticResource Button_DarkTheme}}"/>\n')
    out += f'{p2}</Grid>\n'
    return out + f'{pad}</Grid>\n</UserControl>\n'


def page_dmm():
    out = header(cls="Page_DMM", what="Ten channel rows, the logic row and the status bar.", font=FONT)
    pad, p2 = "  ", "    "
    out += f'{pad}<Grid x:Name="grdPgDMM" Background="{PAGE_BACK}">\n'
    out += definitions(p2, ["59"] + ["44"] * 11 + ["*"], ("*",))
    # Child 3r + 2 is the key of row r (0..9), its label and value before it;
    # then the logic row, the status bar and the logic key (child 32).
    for r, label in enumerate(BAR_ROWS):
        out += text(p2, f'Grid.Row="{r + 1}"', f"Voie {label}", 18, CAPTION,
                    ' VerticalAlignment="Center" Margin="12,0,0,0"')
        out += text(p2, f'Grid.Row="{r + 1}"', "-", 18, CAPTION,
                    ' HorizontalAlignment="Right" VerticalAlignment="Center" Margin="0,0,12,0"')
        out += (f'{p2}<Button x:Name="btngrdDMM_{3 * r + 2}" Grid.Row="{r + 1}" Opacity="0" '
                f'Style="{{StaticResource Button_DarkTheme}}"/>\n')
    out += f'{p2}<Grid x:Name="grdLogique" Grid.Row="11" Grid.RowSpan="2" Background="{LOGIC_BACK}">\n'
    out += definitions(p2 + "  ", ("Auto", "Auto"), ())
    out += text(p2 + "  ", 'x:Name="grdEtiquetteLogique"', "?Voies logiques", 16, CAPTION, ' Margin="12,0,0,0"')
    out += logic_digits(p2 + "  ", None, 1).replace(' x:Name="None"', '')
    out += f'{p2}</Grid>\n'
    out += f'{p2}<QAR:Status x:Name="usrStatusDMM" Grid.Row="0"/>\n'
    out += (f'{p2}<Button x:Name="btngrdDMM_31" Grid.Row="11" Grid.RowSpan="2" Opacity="0" '
            f'Style="{{StaticResource Button_DarkTheme}}"/>\n')
    return out + f'{pad}</Grid>\n</UserControl>\n'


METER_LAYOUTS = {
    "101_Bargraph.xaml": bargraph,
    "102_BargraphDMM.xaml": lambda: dmm_control("BargraphDMM"),
    "103_BargraphDMM10Channels.xaml": lambda: dmm_control("BargraphDMM10Channels"),
    "104_BargraphDMM_FT.xaml": bargraph_dmm_ft,
    "105_BargraphEPA.xaml": bargraph_epa,
    "115_Page_DMM.xaml": page_dmm,
}


LAYOUTS_WRITTEN = {
    "110_Page_DMM810.xaml": page_dmm810,
    "111_Page_DMM810_6channels.xaml": page_dmm810_6channels,
    **METER_LAYOUTS,
}


def main():
    files = ((os.path.join(LAYOUTS, name), make()) for name, make in LAYOUTS_WRITTEN.items())
    return run(files, ME)


if __name__ == "__main__":
    raise SystemExit(main())
