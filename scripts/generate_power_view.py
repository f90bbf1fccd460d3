#!/usr/bin/env python3
"""Writes the layout of the power-analysis view page (layout 120) from its tables.

The page's code reaches most of its elements by their index among their
parent's children, so the order written here is the page's contract:

- grdFresnelEPA / grdGdFresnelEPA: 0..4 the circles, 5..7 the axes at 0, -120
  and +120 degrees, 8..13 the arrows U1, I1, U2, I2, U3, I3, 14 the key;
- grdFresnelBottom / grdFresnelRight: 0..10 the value texts, 11 the key;
- grdParametresTop / grdParametresLeft: 2i the background and 2i + 1 the text
  of entry i (0..13), 28 the background of the fifteenth cell, 29 the logic
  grid (16 texts, bit 0 first), 30 the key;
- grdReticuleScope: child k - 1 the graticule of k screens;
- grdLegendeScope: six legend texts;
- grdLegendeHarmonique: 0 the series caption, 1 the harmonic caption;
- grdReticuleHarmonique: 0..7 the lines, 8 + k the scale label at k fifths
  of the height, 14 grdHistogramme: 49s + c the bar of series s in column c,
  196 the cursor.

    python3 scripts/generate_power_view.py          # writes the layout
    python3 scripts/generate_power_view.py --check  # fails when it is stale
"""
import os

from layout_files import TEXT, TOP, grid_definitions as definitions, run, user_control
ME = "generate_power_view.py"
PATH = os.path.join(TOP, "resources", "layouts", "120_Page_VisualisationEPA.xaml")

PANEL = "#FF000000"
LINE = "#FFFFFFFF"
KEY = 'Opacity="0" Style="{StaticResource Button_DarkTheme}"'

# The two diagrams: (name, key, placement, size, centre, circle diameters,
# axis length, voltage shaft, current shaft, tip length, tip half-width).
DIAGRAMS = (
    ("grdFresnelEPA", "btngrdFresnel_14", 'Grid.Row="0" Grid.Column="0" Margin="4,4,4,4"', 240, 120,
     (225, 175, 125, 75, 25), 112.5, 100, 90, 6, 3, False),
    ("grdGdFresnelEPA", "btngrdGrdFresnel_14", 'Grid.Row="0" Grid.Column="0" Margin="200,15,150,15"', 500, 250,
     (500, 400, 300, 200, 100), 250, 225, 200, 15, 6, True),
)
# The arrows in the layout: angle and colour of U1, I1, U2, I2, U3, I3.
ARROWS = ((0, "#FFFF0000"), (10, "#FF505050"), (120, "#FFFFFF00"), (130, "#FF808080"), (-120, "#FFFFA500"),
          (-110, "#FFD3D3D3"))
# The value texts of both panels, children 0..10.
VALUE_TEXTS = ("U1 =", "I1 =", "U2 =", "I2 =", "U3 =", "I3 =", "Fr =", "A3", "A4", "PT1", "PT2")
# The graticule of k screens: its rows and the rows per screen.
SCREEN_ROWS = ((10, 10), (16, 8), (24, 8), (16, 4), (10, 2), (12, 2))
LEGEND_TEXTS = ("U1", "I1", "U2", "I2", "Pt1", "Pt2")
PARAM_ENTRIES = 14
HARMONIC_COLUMNS = 49
HARMONIC_SERIES = 4
RANK_LABELS = (2, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50)
# The column of the scale labels right of the graph (the rank labels stop before it).
SCALE_LABEL_WIDTH = 34


def turned(pad, tag, attrs, angle):
    if not angle:
        return f"{pad}<{tag} {attrs}/>\n"
    return (f"{pad}<{tag} {attrs}>\n{pad}  <{tag}.RenderTransform><RotateTransform Angle=\"{angle}\"/>"
            f"</{tag}.RenderTransform>\n{pad}</{tag}>\n")


def arrow_points(shaft, tip, half):
    return f"0,0 {shaft},0 {shaft},{half} {shaft + tip},0 {shaft},-{half} {shaft},0"


def diagram(pad, spec):
    name, key, place, size, centre, circles, axis, volt, cur, tip, half, collapsed = spec
    p2 = pad + "  "
    vis = ' Visibility="Collapsed"' if collapsed else ""
    out = (f'{pad}<Grid x:Name="{name}" {place} Width="{size}" Height="{size}" HorizontalAlignment="Left" '
           f'VerticalAlignment="Top" Background="{PANEL}"{vis}>\n')
    for d in circles:
        out += (f'{p2}<Ellipse Width="{d}" Height="{d}" HorizontalAlignment="Center" VerticalAlignment="Center" '
                f'Stroke="{LINE}" StrokeThickness="2"/>\n')
    at_centre = f'HorizontalAlignment="Left" VerticalAlignment="Top" Margin="{centre},{centre},0,0"'
    for angle in (0, -120, 120):
        out += turned(p2, "Line", f'X1="0" Y1="0" X2="{axis}" Y2="0" {at_centre} Stroke="{LINE}" StrokeThickness="2"',
                      angle)
    for k, (angle, colour) in enumerate(ARROWS):
        shaft = volt if k % 2 == 0 else cur
        out += turned(p2, "Polyline", f'Points="{arrow_points(shaft, tip, half)}" {at_centre} Stroke="{colour}" '
                      f'Fill="{colour}" StrokeThickness="2"', angle)
    out += f'{p2}<Button x:Name="{key}" {KEY}/>\n'
    return out + f"{pad}</Grid>\n"


def value_panel(pad, name, key, place, collapsed):
    p2 = pad + "  "
    vis = ' Visibility="Collapsed"' if collapsed else ""
    out = f'{pad}<Grid x:Name="{name}" {place} Background="{PANEL}"{vis}>\n'
    out += definitions(p2, ["22"] * len(VALUE_TEXTS), ())
    for row, text in enumerate(VALUE_TEXTS):
        out += (f'{p2}<TextBlock Grid.Row="{row}" Text="{text}" FontSize="16" Foreground="{TEXT}" Margin="8,0,8,0" '
                f'VerticalAlignment="Center"/>\n')
    out += f'{p2}<Button x:Name="{key}" Grid.RowSpan="{len(VALUE_TEXTS)}" {KEY}/>\n'
    return out + f"{pad}</Grid>\n"


def logic_grid(pad, name, place):
    p2 = pad + "  "
    out = f'{pad}<Grid x:Name="{name}" {place} Background="{PANEL}">\n'
    out += definitions(p2, (), ["*"] * 16)
    for b in range(16):
        out += (f'{p2}<TextBlock Grid.Column="{b}" Text="0" FontSize="12" Foreground="{TEXT}" '
                f'HorizontalAlignment="Center" VerticalAlignment="Center"/>\n')
    return out + f"{pad}</Grid>\n"


def parameter_grid(pad, name, logic, key, place, left, collapsed):
    """Top: 5 rows of 3 cells (cell i in row i / 3, column i % 3); left: one
    cell a row."""
    p2 = pad + "  "
    vis = ' Visibility="Collapsed"' if collapsed else ""
    out = f'{pad}<Grid x:Name="{name}" {place} Background="{PANEL}"{vis}>\n'
    out += definitions(p2, ["19"] * 15, ()) if left else definitions(p2, ["34"] * 5, ["*"] * 3)

    def cell(i):
        return f'Grid.Row="{i}"' if left else f'Grid.Row="{i // 3}" Grid.Column="{i % 3}"'

    for i in range(PARAM_ENTRIES):
        out += f'{p2}<Rectangle {cell(i)} Fill="{PANEL}" Margin="1"/>\n'
        size = 13 if left else 14
        out += (f'{p2}<TextBlock {cell(i)} Text="" FontSize="{size}" Foreground="{TEXT}" Margin="6,0,4,0" '
                f'VerticalAlignment="Center"/>\n')
    out += f'{p2}<Rectangle {cell(PARAM_ENTRIES)} Fill="{PANEL}" Margin="1"/>\n'
    out += logic_grid(p2, logic, cell(PARAM_ENTRIES) + ' Margin="2"')
    span = 'Grid.RowSpan="15"' if left else 'Grid.RowSpan="5" Grid.ColumnSpan="3"'
    out += f'{p2}<Button x:Name="{key}" {span} {KEY}/>\n'
    return out + f"{pad}</Grid>\n"


def dotted(pad, place, vertical, dense=False):
    dash = "1 1" if dense else "1 4"
    size = 'Width="1" HorizontalAlignment="Left"' if vertical else 'Height="1" VerticalAlignment="Top"'
    return f'{pad}<Rectangle {place} {size} Stroke="{LINE}" StrokeThickness="1" StrokeDashArray="{dash}"/>\n'


def screen_graticule(pad, k):
    rows, per_screen = SCREEN_ROWS[k - 1]
    p2 = pad + "  "
    vis = "" if k == 1 else ' Visibility="Collapsed"'
    out = f'{pad}<Grid x:Name="grd{k}ReticuleScope"{vis}>\n'
    out += definitions(p2, ["*"] * rows, ["*"] * 10)
    for c in range(10):
        out += dotted(p2, f'Grid.Column="{c}" Grid.RowSpan="{rows}"', True)
    out += dotted(p2, f'Grid.Column="9" Grid.RowSpan="{rows}" HorizontalAlignment="Right"', True).replace(
        ' HorizontalAlignment="Left"', "", 1)
    for r in range(rows):
        out += dotted(p2, f'Grid.Row="{r}" Grid.ColumnSpan="10"', False, r > 0 and r % per_screen == 0)
    out += dotted(p2, f'Grid.Row="{rows - 1}" Grid.ColumnSpan="10" VerticalAlignment="Bottom"', False).replace(
        ' VerticalAlignment="Top"', "", 1)
    return out + f"{pad}</Grid>\n"


def scope(pad):
    p2, p3 = pad + "  ", pad + "    "
    out = f'{pad}<Grid x:Name="grdScope" Grid.Row="1" Margin="2">\n'
    out += f'{p2}<Rectangle x:Name="recgrdScope" Fill="{PANEL}"/>\n'
    out += (f'{p2}<Image x:Name="imgScope" Margin="6" HorizontalAlignment="Left" VerticalAlignment="Top" '
            f'Stretch="None"/>\n')
    out += f'{p2}<Grid x:Name="grdReticuleScope" Margin="6">\n'
    for k in range(1, 7):
        out += screen_graticule(p3, k)
    out += f"{p2}</Grid>\n"
    out += f'{p2}<Grid x:Name="grdVoieScope" Margin="6"/>\n'
    out += (f'{p2}<Grid x:Name="grdLegendeScope" Margin="10,10,0,0" HorizontalAlignment="Left" '
            f'VerticalAlignment="Top" Opacity="0.75" Background="{PANEL}">\n')
    out += definitions(p3, ["Auto"] * 6, ())
    for i, text in enumerate(LEGEND_TEXTS):
        out += (f'{p3}<TextBlock Grid.Row="{i}" Text="{text}" FontSize="14" Foreground="{TEXT}" '
                f'Margin="6,1,6,1"/>\n')
    out += f"{p2}</Grid>\n"
    return out + f"{pad}</Grid>\n"


def harmonics(pad):
    """The captions, the graticule with its scale labels, the 49 x 4 bars (bar
    of series s in column c: child 49s + c of grdHistogramme), the cursor
    (child 196) and the rank labels. Only the background, the bars and the
    cursor take touches: the lines and texts let them through."""
    p2, p3, p4 = pad + "  ", pad + "    ", pad + "      "
    quiet = ' IsHitTestVisible="False"'
    out = f'{pad}<Grid x:Name="grdHarmonique" Grid.Row="2" Margin="2">\n'
    out += definitions(p2, ("Auto", "*", "Auto"), ("*", "Auto"))
    out += f'{p2}<Rectangle x:Name="recgrdHarmonique" Grid.RowSpan="3" Grid.ColumnSpan="2" Fill="{PANEL}"/>\n'
    out += f'{p2}<Grid x:Name="grdLegendeHarmonique" Grid.Row="0" Grid.ColumnSpan="2"{quiet}>\n'
    out += definitions(p3, (), ("Auto", "*"))
    out += f'{p3}<TextBlock Grid.Column="0" Text="" FontSize="14" Foreground="{TEXT}" Margin="8,2,0,2"/>\n'
    out += f'{p3}<TextBlock Grid.Column="1" Text="" FontSize="14" Foreground="{TEXT}" Margin="16,2,0,2"/>\n'
    out += f"{p2}</Grid>\n"
    out += f'{p2}<Grid x:Name="grdReticuleHarmonique" Grid.Row="1" Grid.ColumnSpan="2" Margin="6,8,0,0">\n'
    out += definitions(p3, ["*"] * 5, ("*", str(SCALE_LABEL_WIDTH)))
    lines = ""
    for r in range(5):
        lines += dotted(p3, f'Grid.Row="{r}"', False)
    lines += dotted(p3, 'Grid.Row="4" VerticalAlignment="Bottom"', False).replace(' VerticalAlignment="Top"', "", 1)
    lines += dotted(p3, 'Grid.RowSpan="5"', True)
    lines += dotted(p3, 'Grid.RowSpan="5" HorizontalAlignment="Right"', True).replace(
        ' HorizontalAlignment="Left"', "", 1)
    out += lines.replace("/>\n", f"{quiet}/>\n")
    for k in range(6):
        row = max(0, 4 - k) if k < 5 else 0
        align = "Bottom" if k < 5 else "Top"
        out += (f'{p3}<TextBlock Grid.Row="{row}" Grid.Column="1" Text="" FontSize="11" Foreground="{TEXT}" '
                f'VerticalAlignment="{align}" Margin="4,0,0,0"{quiet}/>\n')
    out += f'{p3}<Grid x:Name="grdHistogramme" Grid.RowSpan="5">\n'
    out += definitions(p4, (), ["*"] * HARMONIC_COLUMNS)
    for s in range(HARMONIC_SERIES):
        for c in range(HARMONIC_COLUMNS):
            out += (f'{p4}<Rectangle Grid.Column="{c}" Height="0" Width="3" HorizontalAlignment="Left" '
                    f'VerticalAlignment="Bottom" Margin="{s},0,0,0" Fill="{LINE}"/>\n')
    out += (f'{p4}<Polyline x:Name="plnCurseurHarmonique" Grid.Column="0" Points="0,0 0,100" Stretch="Fill" '
            f'Stroke="{LINE}" StrokeThickness="1" StrokeDashArray="1 1" HorizontalAlignment="Center"/>\n')
    out += f"{p3}</Grid>\n"
    out += f"{p2}</Grid>\n"
    out += (f'{p2}<Grid x:Name="grdEchelleXHarmonique" Grid.Row="2" Grid.ColumnSpan="2" '
            f'Margin="6,0,{SCALE_LABEL_WIDTH},2"{quiet}>\n')
    out += definitions(p3, (), ["*"] * HARMONIC_COLUMNS)
    for rank in RANK_LABELS:
        out += (f'{p3}<TextBlock Grid.Column="{rank - 2}" Grid.ColumnSpan="3" Text="{rank}" FontSize="11" '
                f'Foreground="{TEXT}"/>\n')
    out += f"{p2}</Grid>\n"
    return out + f"{pad}</Grid>\n"


def layout():
    p1, p2, p3 = "  ", "    ", "      "
    out = user_control("Page_VisualisationEPA")
    out += f'{p1}<Grid x:Name="grdVisuEPA" Background="{{StaticResource BackGroundBrush}}">\n'
    out += definitions(p2, ("Auto", "*"), ("Auto", "*"))
    out += f'{p2}<QAR:Status x:Name="usrStatusVisuEPA" Grid.Row="0" Grid.ColumnSpan="2"/>\n'
    # The left block.
    out += f'{p2}<Grid x:Name="grdVisuGauche" Grid.Row="1" Grid.Column="0" Margin="2" VerticalAlignment="Top">\n'
    out += definitions(p3, ("Auto", "Auto"), ("Auto", "Auto"))
    for spec in DIAGRAMS:
        out += diagram(p3, spec)
    out += value_panel(p3, "grdFresnelBottom", "btngrdFresnelBottom_7",
                       'Grid.Row="1" Grid.ColumnSpan="2" Margin="4,0,4,4" HorizontalAlignment="Left" Width="240"', True)
    out += value_panel(p3, "grdFresnelRight", "btngrdFresnelRight_7",
                       'Grid.Row="0" Grid.Column="1" Grid.RowSpan="3" Margin="0,4,4,4" Width="170" '
                       'VerticalAlignment="Top"', False)
    out += parameter_grid(p3, "grdParametresLeft", "grdValeurLogiqueEPALeft", "btngrdParametreLeft_30",
                          'Grid.Row="1" Grid.ColumnSpan="2" Margin="4,0,4,4" Width="320" HorizontalAlignment="Left"',
                          True, False)
    out += f"{p2}</Grid>\n"
    # The right block.
    out += f'{p2}<Grid x:Name="grdVisuDroite" Grid.Row="1" Grid.Column="1" Margin="2">\n'
    out += definitions(p3, ("Auto", "*", "*"), ())
    out += parameter_grid(p3, "grdParametresTop", "grdValeurLogiqueEPATop", "btngrdParametreTop_30",
                          'Grid.Row="0" Margin="2"', False, False)
    out += scope(p3)
    out += harmonics(p3)
    out += f"{p2}</Grid>\n"
    out += (f'{p2}<Button x:Name="btnPleinEcranVisuEPA" Grid.RowSpan="2" Grid.ColumnSpan="2" {KEY} '
            f'Visibility="Collapsed"/>\n')
    out += f"{p1}</Grid>\n</UserControl>\n"
    return out


def main():
    return run([(PATH, layout())], ME)


if __name__ == "__main__":
    raise SystemExit(main())
