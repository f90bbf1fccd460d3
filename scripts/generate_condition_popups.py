#!/usr/bin/env python3
"""Writes the layouts of the start and stop condition popups, 170_Wnd_Start.xaml
and 171_Wnd_Stop.xaml, from one table of their shared panels.

The popups address children by position, so the child order is part of the
layouts (the stop layout's one-channel names carry suffixes one below their
positions):

    mode panel       0..3 the modes; Wnd_Start 4 the exit key (grid row 4)
    source panel     0 one channel, 1 combination, 2 logic inputs,
                     3 glitch (Wnd_Stop only, collapsed)
    one channel      0 status grid (0 text, 1 sign, 2 value, 3 rising image,
                     4 falling image), 1 channel key, 2/3 S1/S2, 4/5 above/
                     below, 6/7 rising/falling edge, 8 value key, 9 warning
                     image, 10 warning text
    combination      0 any/all grid, 1..4 decorations, 5 grdTab, 6 threshold
                     table (123 children), 7 slope table (61 children)
    logic            0 name, 1 brdLogique (grdTrigLogique: twelve cells),
                     2..6 left, right, "0", "1", "X", 7/8 AND/OR, 9/10 edge/level
    glitch           0 channel key
    wait kind        0 delay, 1 date
    wait values      0 time grid, 1 date grid (each: text, down, up three
                     times); Wnd_Start 2 the date warning (image, text)
    pre-trigger      0 inhibit box, 1 pre-trigger key (Wnd_Start)
    chart length     0 text, 1 shorter, 2 longer (Wnd_Stop)

    python3 scripts/generate_condition_popups.py          # writes the layouts
    python3 scripts/generate_condition_popups.py --check  # fails when one is stale
"""
import os

from generate_alarm_window import group_tab, logic_pattern
from layout_files import (DIM_TEXT, KEY, LAYOUTS, LINE, RADIO, REPEAT, TEXT, TEXT_FONT, TITLE_FONT, TOP,
                          columns, popup_control, rows, run)

ME = "generate_condition_popups.py"

WIDTH, HEIGHT = 980, 560
WARN = "#FFFFC040"
ROWS = 10
ROW_HEIGHT = 28
HEADER_HEIGHT = 30
CELLS = 12
COLLAPSED = ' Visibility="Collapsed"'

# What differs between the two layouts.
POPUPS = {
    "Wnd_Start": dict(resource=170, root="grdDepart", word="Start", logic="Start", modes=4,
                      single=lambda pos: pos, glitch_button=False, tables_shown=False),
    "Wnd_Stop": dict(resource=171, root="grdArret", word="Stop", logic="Stopt", modes=4,
                     single=lambda pos: pos - 1, glitch_button=True, tables_shown=True),
}


def text(indent, value, size=18, extra="", colour=TEXT, font=TEXT_FONT):
    return (f'{indent}<TextBlock Text="{value}" {font} FontSize="{size}" Foreground="{colour}"{extra}'
            ' VerticalAlignment="Center"/>\n')


def radio(indent, name, group, extra="", size=18):
    return (f'{indent}<RadioButton x:Name="{name}" GroupName="{group}" Content="" FontSize="{size}"{extra}'
            f' Margin="6,0,6,0" VerticalAlignment="Center" {RADIO}/>\n')


def exit_key(indent, name, extra):
    return (f'{indent}<Button x:Name="{name}"{extra} Width="140" Height="56" HorizontalAlignment="Right"'
            f' VerticalAlignment="Center" Margin="0,0,18,0" {KEY}>\n'
            f'{indent}  <Image Source="#237" Width="40" Height="40"/>\n'
            f'{indent}</Button>\n')


TABLE_PAD = "          "


def table_start(name, widths, shown):
    """The start of a condition table's grid: its heading row over ROWS rows
    in the columns widths, the heading's ground and the frame."""
    i, n = TABLE_PAD, len(widths)
    return [f'        <Grid x:Name="{name}" Grid.Row="2" Grid.ColumnSpan="2" Background="#FF1C2228"'
            f'{"" if shown else COLLAPSED}>\n',
            rows([str(HEADER_HEIGHT)] + [str(ROW_HEIGHT)] * ROWS, i),
            columns(widths, i),
            f'{i}<Rectangle Grid.Row="0" Grid.ColumnSpan="{n}" Fill="{{StaticResource BackgroundEtiquetteBrush}}"/>\n',
            f'{i}<Rectangle Grid.RowSpan="{ROWS + 1}" Grid.ColumnSpan="{n}" Stroke="#FF4C5968" StrokeThickness="1"/>\n']


def row_keys(name, first, span):
    """The transparent key over each row of a table, name_first.. down."""
    return [f'{TABLE_PAD}<Button x:Name="{name}_{first + r}" Grid.Row="{r + 1}" Grid.ColumnSpan="{span}"'
            ' Background="#00000000" BorderThickness="0"/>\n' for r in range(ROWS)]


def row_lines(span):
    """The line at the top of each row of a table."""
    return [f'{TABLE_PAD}<Rectangle Grid.Row="{r}" Grid.ColumnSpan="{span}" Height="1" VerticalAlignment="Top"'
            f' Fill="{LINE}"/>\n' for r in range(1, ROWS + 1)]


def threshold_table(name, w, shown):
    i = TABLE_PAD
    out = table_start(name, ["84", "40", "*", "40", "*"], shown)
    for col, span in ((0, 1), (1, 2), (3, 2)):
        out.append(f'{i}<TextBlock Grid.Row="0" Grid.Column="{col}" Grid.ColumnSpan="{span}" Text="" {TEXT_FONT}'
                   f' FontSize="16" Foreground="{DIM_TEXT}" Margin="10,0,4,0" VerticalAlignment="Center"/>\n')
    # cell (c, r) at 5 + 10c + r: label, then sign, rising, falling, value of S1 and of S2
    kinds = [("label", 0), ("sign", 1), ("rise", 1), ("fall", 1), ("value", 2),
             ("sign", 3), ("rise", 3), ("fall", 3), ("value", 4)]
    for kind, col in kinds:
        for r in range(ROWS):
            where = f'Grid.Row="{r + 1}" Grid.Column="{col}"'
            if kind == "label":
                out.append(f'{i}<TextBlock {where} Text="A{r + 1}" {TEXT_FONT} FontSize="16" Foreground="{TEXT}"'
                           ' Margin="10,0,4,0" VerticalAlignment="Center"/>\n')
            elif kind in ("rise", "fall"):
                out.append(f'{i}<Image {where} Source="#{254 if kind == "rise" else 253}" Width="22" Height="22"'
                           f'{COLLAPSED}/>\n')
            else:
                align = "Center" if kind == "sign" else "Left"
                margin = "0" if kind == "sign" else "10,0,4,0"
                out.append(f'{i}<TextBlock {where} Text="" {TEXT_FONT} FontSize="16" Foreground="{TEXT}"'
                           f' Margin="{margin}" HorizontalAlignment="{align}" VerticalAlignment="Center"/>\n')
    out += row_keys(f"btngrd{w}TableauSeuil", 95, 5)
    lines = row_lines(5)
    # A threshold's heading spans its edge and value columns: the line between
    # these two starts below the heading row.
    def rule(c, side, extra=""):
        span = ROWS + 1 if c in (1, 3) else ROWS
        where = f'Grid.RowSpan="{span}"' if c in (1, 3) else f'Grid.Row="1" Grid.RowSpan="{span}"'
        col = c if side == "Left" else c - 1
        return (f'{i}<Rectangle {where} Grid.Column="{col}" Width="1" HorizontalAlignment="{side}"'
                f' Fill="{LINE}"{extra}/>\n')
    lines += [rule(c, "Left") for c in (1, 2, 3, 4)]
    lines += [rule(c, "Right", ' Opacity="0.4"') for c in (1, 2, 3, 4)]
    out += lines
    out.append('        </Grid>\n')
    assert len(lines) == 18
    return "".join(out)


def slope_table(name, w):
    i = TABLE_PAD
    out = table_start(name, ["84", "*", "*"], False)
    for col in range(3):
        out.append(f'{i}<TextBlock Grid.Row="0" Grid.Column="{col}" Text="" {TEXT_FONT} FontSize="16"'
                   f' Foreground="{DIM_TEXT}" Margin="10,0,4,0" VerticalAlignment="Center"/>\n')
    for col in range(3):
        for r in range(ROWS):
            value = f"A{r + 1}" if col == 0 else ""
            out.append(f'{i}<TextBlock Grid.Row="{r + 1}" Grid.Column="{col}" Text="{value}" {TEXT_FONT} FontSize="16"'
                       f' Foreground="{TEXT}" Margin="10,0,4,0" VerticalAlignment="Center"/>\n')
    out += row_keys(f"btngrd{w}TableauPente", 35, 3)
    lines = row_lines(3)
    lines += [f'{i}<Rectangle Grid.RowSpan="{ROWS + 1}" Grid.Column="{c}" Width="1" HorizontalAlignment="Left"'
              f' Fill="{LINE}"/>\n' for c in (1, 2)]
    lines += [f'{i}<Rectangle Grid.RowSpan="{ROWS + 1}" Grid.Column="{c}" Width="1" HorizontalAlignment="Right"'
              f' Fill="{LINE}" Opacity="0.4"/>\n' for c in (0, 1, 2, 0)]
    out += lines
    out.append('        </Grid>\n')
    assert len(lines) == 16
    return "".join(out)


def stepper_grid(name, w, kind, shown, texts):
    i = "          "
    out = [f'        <Grid x:Name="{name}" Grid.Row="{0 if kind == "Heure" else 1}"{"" if shown else COLLAPSED}>\n']
    # A date's month takes its longest name whole ("septiembre"); its day and
    # year need less than the time's fields.
    widths = ["100", "56", "56"] * 3 if kind == "Heure" else ["80", "56", "56", "140", "56", "56", "80", "56", "56"]
    out.append(columns(widths, i))
    for field, value in enumerate(texts):
        col = 3 * field
        out.append(f'{i}<TextBlock Grid.Column="{col}" Text="{value}" {TITLE_FONT} FontSize="24" Foreground="{TEXT}"'
                   ' HorizontalAlignment="Center" VerticalAlignment="Center"/>\n')
        for step, caption in ((1, "-"), (2, "+")):
            out.append(f'{i}<RepeatButton x:Name="rbtngrd{w}{kind}_{col + step}" Grid.Column="{col + step}"'
                       f' Content="{caption}" FontSize="26" Height="52" Margin="3,3,3,3" {REPEAT}/>\n')
    out.append('        </Grid>\n')
    return "".join(out)


def popup(cls, p):
    w, r = p["word"], p["root"]
    stop = cls == "Wnd_Stop"
    one = p["single"]
    out = []
    add = out.append
    add(popup_control(cls, WIDTH, HEIGHT, ME + ", which lists the children the popup addresses."))
    add(f'  <Grid x:Name="{r}" Background="{{StaticResource BorderBackGroundBrush}}">\n')
    add(rows(["*", "0", "70", "0", "70"] if stop else ["*"], "    "))
    add(columns(["300", "*"], "    "))
    span = ' Grid.RowSpan="5"' if stop else ""
    add(f'    <Rectangle{span} Fill="{{StaticResource BackgroundEtiquetteBrush}}"/>\n')

    # The first grid: the modes and the sources (Wnd_Stop also the chart length).
    add(f'    <Grid Margin="14,12,10,0"{span}>\n')
    add(rows(["Auto", "14", "Auto"], "      "))
    add(f'      <Grid x:Name="grd{w}" Grid.Row="0">\n')
    add(rows(["46"] * 4 + ([] if stop else ["70"]), "        "))
    for m in range(4):
        add(radio("        ", f"rbtgrd{w}_{m}", "grpStart", f' Grid.Row="{m}"'))
    if not stop:
        add(exit_key("        ", "btnStartExit", ' Grid.Row="4"'))
    add('      </Grid>\n')
    add('      <Rectangle Grid.Row="1" Height="2" VerticalAlignment="Center" Fill="{StaticResource BorderBrushBlue}"/>\n')
    add(f'      <Grid x:Name="grd{w}Voie" Grid.Row="2"{COLLAPSED}>\n')
    add(rows(["58"] * (4 if stop else 3), "        "))
    for s in range(4 if stop else 3):
        extra = f' Grid.Row="{s}"' + (COLLAPSED if s == 3 else "")
        add(radio("        ", f"rbtgrd{w}Voie_{s}", "grpVoieStop" if stop else "grpVoieStart", extra, 17)
            .replace('Content=""', 'Content="Parasite"' if s == 3 else 'Content=""'))
    add('      </Grid>\n')
    if stop:
        add(f'      <Grid x:Name="grdStopPapier" Grid.Row="2"{COLLAPSED}>\n')
        add(columns(["*", "64", "64"], "        "))
        add(f'        <TextBlock Grid.Column="0" Text="500 mm" {TITLE_FONT} FontSize="24" Foreground="{TEXT}"'
            ' HorizontalAlignment="Center" VerticalAlignment="Center"/>\n')
        for step, caption in ((1, "-"), (2, "+")):
            add(f'        <RepeatButton x:Name="rbtngrdStopPapier_{step}" Grid.Column="{step}" Content="{caption}"'
                f' FontSize="26" Height="52" Margin="3,3,3,3" {REPEAT}/>\n')
        add('      </Grid>\n')
    add('    </Grid>\n')

    # The second grid: the condition's panels.
    add('    <Grid Grid.Column="1" Margin="18,12,18,0">\n')
    add(rows(["*", "Auto"], "      "))
    if not stop:
        add(f'      <Grid x:Name="grdPreDecl" Grid.Row="1" Margin="0,0,0,10"{COLLAPSED}>\n')
        add(columns(["Auto", "*"], "        "))
        add('        <CheckBox x:Name="chkgrdPreDecl_0" Grid.Column="0" Content="" FontSize="18" VerticalAlignment="Center"'
            ' Style="{StaticResource CheckBoxGeante}"/>\n')
        add(f'        <Button x:Name="btngrdPreDecl_1" Grid.Column="1" Content="Pré-déclenchement 25 %" FontSize="18"'
            f' Height="56" Margin="4,0,0,0" {KEY}/>\n')
        add('      </Grid>\n')

    # One channel.
    add(f'      <Grid x:Name="grd{w}UnSeuil" VerticalAlignment="Top"{COLLAPSED}>\n')
    add(rows(["64", "68", "50", "50", "50", "64"], "        "))
    add(columns(["*", "*"], "        "))
    add(f'        <Grid x:Name="grd{w}StatusSeuil" Grid.Row="0" Grid.ColumnSpan="2" Background="#FF10141A">\n')
    add(columns(["Auto", "Auto", "Auto", "*"], "          "))
    add(text("          ", "Déclenchement sur voie 1, seuil S1 ", 19, ' Grid.Column="0" Margin="12,0,0,0"', TEXT, TITLE_FONT))
    add(text("          ", "&gt;", 19, ' Grid.Column="1" Margin="4,0,0,0"', TEXT, TITLE_FONT))
    add(text("          ", " 0.50 V", 19, ' Grid.Column="2"', TEXT, TITLE_FONT))
    add('          <Image Grid.Column="1" Source="#254" Width="26" Height="26" Visibility="Collapsed"/>\n')
    add('          <Image Grid.Column="1" Source="#253" Width="26" Height="26" Visibility="Collapsed"/>\n')
    add('        </Grid>\n')
    add(f'        <Button x:Name="btngrd{w}UnSeuil_{one(1)}" Grid.Row="1" Grid.Column="0" Content="Voie A1" FontSize="20"'
        f' Height="56" Margin="4,4,4,4" {KEY}/>\n')
    for pos, (row, col, group) in zip(range(2, 8), [(2, 0, "S"), (2, 1, "S"), (3, 0, "D"), (3, 1, "D"),
                                                     (4, 0, "D"), (4, 1, "D")]):
        add(radio("        ", f"rbtgrd{w}UnSeuil_{one(pos)}", f"grp{w}Seuil{group}",
                  f' Grid.Row="{row}" Grid.Column="{col}"'))
    add(f'        <Button x:Name="btngrd{w}UnSeuil_{one(8)}" Grid.Row="1" Grid.Column="1" Content="2.500 V" FontSize="20"'
        f' Height="56" Margin="4,4,4,4" {KEY}/>\n')
    add('        <Image Grid.Row="5" Grid.Column="0" Source="#218" Width="40" Height="40" Margin="8,0,0,0"'
        ' HorizontalAlignment="Left" VerticalAlignment="Center" Visibility="Collapsed"/>\n')
    add(f'        <TextBlock Grid.Row="5" Grid.ColumnSpan="2" Text="Seuil S1 en dehors du calibre" {TEXT_FONT} FontSize="17"'
        f' Foreground="{WARN}" TextWrapping="Wrap" Margin="60,0,0,0" VerticalAlignment="Center" Visibility="Collapsed"/>\n')
    add('      </Grid>\n')

    # A combination of channels.
    table_height = HEADER_HEIGHT + ROWS * ROW_HEIGHT
    add(f'      <Grid x:Name="grd{w}Combinaison" VerticalAlignment="Top"{COLLAPSED}>\n')
    add(rows(["60", "8", str(table_height)], "        "))
    add(columns(["*", "230"], "        "))
    shown = "" if p["tables_shown"] else COLLAPSED
    add(f'        <Grid x:Name="grd{w}SeuilPente" Grid.Row="0" Grid.Column="0"{shown}>\n')
    add(columns(["*", "*"], "          "))
    for k in range(2):
        add(radio("          ", f"rbtgrdStartSeuilPente_{k}", f"grp{w}Combinaison", f' Grid.Column="{k}"', 15))
    add('        </Grid>\n')
    add('        <Rectangle Grid.Row="1" Grid.ColumnSpan="2" Height="2" VerticalAlignment="Center"'
        ' Fill="{StaticResource BorderBrushBlue}"/>\n')
    add(f'        <Rectangle Grid.Row="0" Grid.Column="1" Width="2" HorizontalAlignment="Left" Fill="{LINE}"/>\n')
    add(f'        <Rectangle Grid.Row="2" Grid.ColumnSpan="2" Margin="-2" Stroke="{LINE}" StrokeThickness="1"/>\n')
    add('        <Rectangle Grid.Row="0" Grid.ColumnSpan="2" Opacity="0"/>\n')
    add(group_tab("        ", shown))
    add(threshold_table(f"grd{w}TableauSeuil", w, p["tables_shown"]))
    add(slope_table(f"grd{w}TableauPente", w))
    add('      </Grid>\n')

    # The logic inputs.
    lg = p["logic"]
    add(f'      <Grid x:Name="grd{w}Logique" VerticalAlignment="Top"{COLLAPSED}>\n')
    add(rows(["48", "70", "16", "64", "16", "52", "52"], "        "))
    add(columns(["*"] * 5, "        "))
    add(logic_pattern("        ", 1))
    for k, caption in enumerate(["◄", "►", "0", "1", "X"]):
        add(f'        <Button x:Name="btngrd{lg}Logique_{2 + k}" Grid.Row="3" Grid.Column="{k}" Content="{caption}"'
            f' FontSize="24" Margin="4,0,4,0" {KEY}/>\n')
    for k, (row, col, group) in enumerate([(5, 0, "Op"), (5, 2, "Op"), (6, 0, "Edge"), (6, 2, "Edge")]):
        add(radio("        ", f"rbtgrd{lg}Logique_{7 + k}", f"grp{w}Logique{group}",
                  f' Grid.Row="{row}" Grid.Column="{col}" Grid.ColumnSpan="2"'))
    add('      </Grid>\n')

    # A glitch on one channel.
    add(f'      <Grid x:Name="grd{w}Parasite" VerticalAlignment="Top" Margin="0,68,0,0"{COLLAPSED}>\n')
    add(f'        <Button x:Name="btngrd{w}Parasite_0" Content="Voie A1" FontSize="20" Width="300" Height="56"'
        f' HorizontalAlignment="Left" Margin="4,4,4,4" {KEY}/>\n')
    add('      </Grid>\n')

    # The wait.
    add(f'      <Grid x:Name="grd{w}Attente" VerticalAlignment="Top"{COLLAPSED}>\n')
    add(columns(["*", "*"], "        "))
    for k in range(2):
        add(radio("        ", f"rbtgrd{w}Attente_{k}", f"grp{w}Attente", f' Grid.Column="{k}" Height="50"'))
    add('      </Grid>\n')
    add(f'      <Grid x:Name="grd{w}HeureDate" VerticalAlignment="Top" Margin="0,72,0,0"{COLLAPSED}>\n')
    add(rows(["64", "64", "64"], "        "))
    add(stepper_grid(f"grd{w}Heure", w, "Heure", True, ["23", "59", "59"]))
    add(stepper_grid(f"grd{w}Date", w, "Date", True, ["31", "Décembre", "2013"]))
    if not stop:
        add('        <Grid x:Name="grdStartDatebefore" Grid.Row="2">\n')
        add(columns(["56", "*"], "          "))
        add('          <Image Grid.Column="0" Source="#218" Width="40" Height="40"/>\n')
        add(text("          ", "La date saisie est dans le passé", 18, ' Grid.Column="1"', WARN))
        add('        </Grid>\n')
    add('      </Grid>\n')
    add('    </Grid>\n')
    if stop:
        add(exit_key("    ", "btnStopExit", ' Grid.Row="2" Grid.Column="1"'))
    add('  </Grid>\n</UserControl>\n')
    return "".join(out)


def main():
    files = [(os.path.join(LAYOUTS, f"{p['resource']}_{cls}.xaml"), popup(cls, p)) for cls, p in POPUPS.items()]
    return run(files, ME)


if __name__ == "__main__":
    raise SystemExit(main())
