#!/usr/bin/env python3
"""Writes the layouts of the popups of the trace screens:

    130_Wnd_BlocFichier.xaml  read a memory block or a record file, write the data shown
    131_Wnd_Calcul.xaml       the automatic measurements: count, channel and kind of each
    132_Wnd_Calibre.xaml      range, zero and position of the cursors' channel
    134_Wnd_ChoixParam.xaml   one power-analysis parameter
    135_Wnd_ChoixVoie.xaml    one of the first channels
    143_Wnd_FctMath.xaml      the kind of one automatic measurement

The windows address their keys by their index in the named grid, so the
children of each grid stand in the order the comment of the layout gives.
Captions are left empty: the windows write them at load.

    python3 scripts/generate_trace_popups.py          # writes the layouts
    python3 scripts/generate_trace_popups.py --check  # fails when one is stale
"""
import os

from layout_files import KEY, LAYOUTS, RADIO, REPEAT, columns, grid_at, popup_control, rows, run

ME = "generate_trace_popups.py"

TEXT = 'FontFamily="Fonts/Fonts.zip#Tahoma" Foreground="#FFE6EBF0"'
ARROW = ('<Path Data="{}" Stroke="#FFE6EBF0" StrokeThickness="4" StrokeStartLineCap="Round" StrokeEndLineCap="Round"'
         ' StrokeLineJoin="Round" Width="32" Height="24"/>')
DOWN = ARROW.format("M 4,6 L 16,18 L 28,6")
UP = ARROW.format("M 4,18 L 16,6 L 28,18")
# The keypad picture of the keys that open the numeric keypad: nine keys.
KEYPAD = ('<Path Data="' + " ".join(f"M {x},{y} L {x + 8},{y} L {x + 8},{y + 8} L {x},{y + 8} Z"
                                    for y in (2, 14, 26) for x in (2, 14, 26))
          + '" Fill="#FFE6EBF0" Width="36" Height="36"/>')


def header(cls, width, height, comment):
    return popup_control(cls, width, height, f"{ME}. {comment}")


def place(row=None, column=None, row_span=None, column_span=None):
    where = grid_at(row, column, row_span, column_span)
    return f" {where}" if where else ""


def exit_key(name, where, indent="    "):
    return (f'{indent}<Button x:Name="{name}"{where} Width="140" Height="64" HorizontalAlignment="Right"'
            f' VerticalAlignment="Bottom" Margin="0,0,20,14" {KEY}>\n'
            f'{indent}  <Image Source="#237" Width="40" Height="40"/>\n'
            f'{indent}</Button>\n')


def repeat_key(name, where, picture, extra="", indent="    "):
    return (f'{indent}<RepeatButton x:Name="{name}"{where}{extra} Margin="4,6,4,6" {REPEAT}>\n'
            f'{indent}  {picture}\n'
            f'{indent}</RepeatButton>\n')


def picture_key(name, where, source, indent="    "):
    """A key with a picture at child 0 of its content and the caption at child 1."""
    return (f'{indent}<Button x:Name="{name}"{where} Margin="8,6,8,6" {KEY}>\n'
            f'{indent}  <Grid Width="180" Height="112">\n'
            f'{indent}    <Image Source="{source}" Width="44" Height="44" VerticalAlignment="Top" Margin="0,6,0,0"/>\n'
            f'{indent}    <TextBlock Text="" {TEXT} FontSize="18" TextAlignment="Center" HorizontalAlignment="Center"'
             ' VerticalAlignment="Bottom" Margin="4,0,4,4"/>\n'
            f'{indent}  </Grid>\n'
            f'{indent}</Button>\n')


def text_block(where, size=22, align="Center", indent="    "):
    return (f'{indent}<TextBlock{where} Text="" {TEXT} FontSize="{size}" HorizontalAlignment="{align}"'
            ' VerticalAlignment="Center" Margin="12,0,12,0"/>\n')


def window(cls, width, height, comment, grid, body, exit_name, exit_where):
    """A popup: its root grid, named grid, holds body's children, then the
    exit key."""
    return (header(cls, width, height, comment)
            + f'  <Grid x:Name="{grid}" Background="{{StaticResource BorderBackGroundBrush}}">\n' + "".join(body)
            + exit_key(exit_name, exit_where) + "  </Grid>\n</UserControl>\n")


def bloc_fichier():
    body = [rows([16, 130, 130, "*"]) + columns([210, 210, 180])]
    body.append(picture_key("btngrdBlocFichier_0", place(1, 0), "#202"))
    body.append(text_block(place(1, 1)))
    body.append(repeat_key("rbtngrdBlocFichier_2", place(1, 2), DOWN, ' Width="78" Height="78" HorizontalAlignment="Left"'))
    body.append(repeat_key("rbtngrdBlocFichier_3", place(1, 2), UP, ' Width="78" Height="78" HorizontalAlignment="Right"'))
    body.append(picture_key("btngrdBlocFichier_4", place(2, 0), "#203"))
    body.append(picture_key("btngrdBlocFichier_5", place(2, 1), "#203"))
    return window("Wnd_BlocFichier", 604, 380,
                  "0 read the block, 1 the block number, 2 and 3 its keys, 4 read a file, 5 write the data into a"
                  " file, 6 the exit key.", "grdBlocFichier", body,
                  "btngrdBlocFichier_6", place(3, 0, None, 3))


def calcul():
    body = [rows([16, 80, 340, "*"]) + columns([240, "*"])]
    body.append('    <!-- 0 the count, 1 and 2 its keys. -->\n')
    body.append(f'    <Grid x:Name="grdCalculNb"{place(1, 0, None, 2)} Margin="8,0,8,0">\n')
    body.append(columns(["*", 86, 86], "      "))
    body.append(text_block(place(None, 0), 24, "Left", "      "))
    body.append(repeat_key("rbtngrdCalculNb_1", place(None, 1), DOWN, indent="      "))
    body.append(repeat_key("rbtngrdCalculNb_2", place(None, 2), UP, indent="      "))
    body.append("    </Grid>\n")
    for grid, key, column in (("grdCalculVoie", "btngrdCalculVoie", 0), ("grdCalculFonction", "btngrdCalculFonction", 1)):
        body.append(f'    <!-- 0..4 the {"channel" if column == 0 else "kind"} keys of measurements 1..5. -->\n')
        body.append(f'    <Grid x:Name="{grid}"{place(2, column)} Margin="8,0,8,0">\n')
        body.append(rows([68] * 5, "      "))
        for k in range(5):
            body.append(f'      <Button x:Name="{key}_{k}" Grid.Row="{k}" Content="" FontSize="20" Margin="4,4,4,4" {KEY}/>\n')
        body.append("    </Grid>\n")
    body.append('    <!-- All the measurements on one channel: 0 the channel, 1 and 2 the keys. -->\n')
    body.append(f'    <Grid x:Name="grdVoieFonction"{place(3, 0, None, 2)} Width="420" HorizontalAlignment="Left"'
                ' Margin="8,0,0,8">\n')
    body.append(columns(["*", 86, 86], "      "))
    body.append(text_block(place(None, 0), 22, "Left", "      "))
    body.append(repeat_key("rbtngrdVoieNb_1", place(None, 1), DOWN, indent="      "))
    body.append(repeat_key("rbtngrdVoieNb_2", place(None, 2), UP, indent="      "))
    body.append("    </Grid>\n")
    return window("Wnd_Calcul", 664, 524, "The count of measurements, the channel and the kind key of each, the"
                  " common channel and the exit key.", "grdCalcul", body,
                  "btnCalculExit", place(3, 0, None, 2))


def calibre():
    body = [rows([16, 104, 84, 84, 84, "*"]) + columns([88, 88, "*", 104])]
    body.append(f'    <Button x:Name="btngrdFtCalibre_0"{place(1, 0, None, 4)} Content="" FontSize="20" Width="280"'
                f' HorizontalAlignment="Left" Margin="12,8,0,8" {KEY}/>\n')
    for row, first in ((2, 1), (3, 5), (4, 9)):
        body.append(repeat_key(f"rbtngrdFtCalibre_{first}", place(row, 0), DOWN))
        body.append(repeat_key(f"rbtngrdFtCalibre_{first + 1}", place(row, 1), UP))
        body.append(text_block(place(row, 2), 24, "Left"))
        body.append(f'    <Button x:Name="btngrdFtCalibre_{first + 3}"{place(row, 3)} Margin="8,6,12,6" {KEY}>\n'
                    f'      {KEYPAD}\n'
                    '    </Button>\n')
    return window("Wnd_Calibre", 684, 460, "0 the channel key; 1..4 range down, up, its text, the keypad; 5..8 the"
                  " same for the zero, 9..12 for the position (its window); 13 the exit key.", "grdCalibre", body,
                  "btngrdFtCalibre_13", place(5, 0, None, 4))


def radio_columns(cls, width, height, comment, name, count, per_column, row_height, exit_name):
    """A popup of count radio buttons, per_column to a column in two columns,
    and the exit key across the last row."""
    body = [rows([row_height] * per_column + ["*"]) + columns(["*", "*"])]
    for k in range(count):
        body.append(f'    <RadioButton x:Name="rbtgrd{name}_{k}" Grid.Row="{k % per_column}"'
                    f' Grid.Column="{k // per_column}" GroupName="grp{name}" Content="" Margin="32,0,8,0"'
                    f' VerticalAlignment="Center" {RADIO}/>\n')
    return window(cls, width, height, comment, f"grd{name}", body, exit_name, place(per_column, 0, None, 2))


def choix_param():
    return radio_columns("Wnd_ChoixParam", 564, 500, "0..13 the parameters (placed in their rows and columns at"
                         " load), 14 the exit key.", "ChoixParam", 14, 7, 56, "btnChoixParamExit")


def choix_voie():
    body = [rows(["Auto"] * 10 + ["*"])]
    for r in range(10):
        hidden = ' Visibility="Collapsed"' if r >= 4 else ""
        body.append(f'    <RadioButton x:Name="rbtgrdChoixVoie_{r}" Grid.Row="{r}" GroupName="grpChoixVoie" Content=""'
                    f' Height="56" Margin="32,0,16,0" VerticalAlignment="Center"{hidden} {RADIO}/>\n')
    return window("Wnd_ChoixVoie", 524, 332, "0..9 the channels A1..A6 and FA1..FA4, 10 the exit key.",
                  "grdChoixVoie", body, "btnChoixVoieExit", place(10))


def fct_math():
    return radio_columns("Wnd_FctMath", 644, 590, "0..19 the kinds of measurement (19 never shown), 20 the exit"
                         " key.", "FctMath", 20, 10, 48, "btngrdFctMath_20")


def main():
    files = [(os.path.join(LAYOUTS, name), text) for name, text in (
        ("130_Wnd_BlocFichier.xaml", bloc_fichier()), ("131_Wnd_Calcul.xaml", calcul()),
        ("132_Wnd_Calibre.xaml", calibre()), ("134_Wnd_ChoixParam.xaml", choix_param()),
        ("135_Wnd_ChoixVoie.xaml", choix_voie()), ("143_Wnd_FctMath.xaml", fct_math()))]
    return run(files, ME)


if __name__ == "__main__":
    raise SystemExit(main())
