#!/usr/bin/env python3
"""Writes the layouts of the power-analysis recording page (layout 119) and of
its parameter popup (layout 156) from their tables.

The page's code reaches its elements by their index among their parent's
children, so the order written here is the page's contract:

- grdFichierEPA: 0 the full path text, 1 the record-name key, 2 the samples
  per channel text, 3 the record-size key, 4 the sampling-period key, 5 and 6
  the period arrows (previous, next), 7 the "maximum size" box;
- grdParamEPA: 5r .. 5r + 4 row r (0..13) of the parameter table (colour
  square, caption, lower limit, upper limit, check box), 70 the header
  background, 71..76 the column headers, 77..96 the table lines, 97 + r the
  transparent key over the colour square of row r, 111 + r the transparent
  key over its caption and limits. Rows 0..6 fill columns 0..4 of table rows
  1..7, rows 7..13 columns 5..9.

The popup's groups hold their keys first, in the order of their names, then
their caption grid (grdEtiquette...) as the last child; the harmonic groups
have the rank text between the signal radios and the arrows.

    python3 scripts/generate_epa_record_page.py          # writes the layouts
    python3 scripts/generate_epa_record_page.py --check  # fails when one is stale
"""
import os

from layout_files import TEXT, TOP, grid_definitions as definitions, popup_control, run, user_control

ME = "generate_epa_record_page.py"
PAGE = os.path.join(TOP, "resources", "layouts", "119_Page_TriggerEPA.xaml")
POPUP = os.path.join(TOP, "resources", "layouts", "156_Wnd_ParamEPA.xaml")

FONT = 'FontFamily="Fonts/Fonts.zip#Tahoma"'
LINE_FILL = "{StaticResource WindowBorderBrush}"
ROWS = 14
HALF = 7
# One half of the table: colour, caption, lower limit, upper limit, check box.
HALF_COLUMNS = (30, 160, 70, 70, 42)
TABLE_ROW = 48
HEADER_ROW = 32
# grdFichierEPA
FILE_ROWS = (34, 52, 56)
FILE_COLUMNS = (186, 176, 223, 80, 80)


def text(pad, row, col, span, size, extra=""):
    return (f'{pad}<TextBlock Grid.Row="{row}" Grid.Column="{col}" Grid.ColumnSpan="{span}" Margin="8,0,4,0" Text="" '
            f'{FONT} FontSize="{size}" Foreground="{TEXT}" VerticalAlignment="Center" TextWrapping="Wrap"{extra}/>\n')


def file_panel(pad):
    p = pad + "  "
    out = (f'{pad}<Grid x:Name="grdFichierEPA" Grid.Row="1" HorizontalAlignment="Left" VerticalAlignment="Top" '
           f'Margin="8,6,0,0"\n{pad}      Width="{sum(FILE_COLUMNS)}" Height="{sum(FILE_ROWS)}" '
           f'Background="{{StaticResource BorderBackGroundBrush}}">\n')
    out += definitions(p, FILE_ROWS, FILE_COLUMNS)
    out += text(p, 0, 0, 5, 15)
    out += (f'{p}<Button x:Name="btngrdFichierEPA_1" Grid.Row="1" Grid.Column="0" Margin="3,3,3,3" Content="" '
            f'FontSize="15" Style="{{StaticResource Button_DarkTheme}}"/>\n')
    out += text(p, 1, 1, 4, 14)
    out += (f'{p}<Button x:Name="btngrdFichierEPA_3" Grid.Row="2" Grid.Column="0" Margin="3,3,3,3" Content="" '
            f'FontSize="13" Style="{{StaticResource Button_DarkTheme}}"/>\n')
    out += (f'{p}<Button x:Name="btngrdFichierEPA_4" Grid.Row="2" Grid.Column="2" Margin="3,3,3,3" Content="" '
            f'FontSize="15" Style="{{StaticResource Button_DarkTheme}}"/>\n')
    out += (f'{p}<RepeatButton x:Name="rbtngrdFichierEPA_5" Grid.Row="2" Grid.Column="3" Margin="3,3,3,3" '
            f'Content="&lt;" Style="{{StaticResource RepeatButtonStyleDark}}"/>\n')
    out += (f'{p}<RepeatButton x:Name="rbtngrdFichierEPA_6" Grid.Row="2" Grid.Column="4" Margin="3,3,3,3" '
            f'Content="&gt;" Style="{{StaticResource RepeatButtonStyleDark}}"/>\n')
    # As wide as its box and caption and a little more: its dark ground
    # stays behind them, inside the cell.
    out += (f'{p}<CheckBox x:Name="chkgrdFichierEPA_7" Grid.Row="2" Grid.Column="1" Margin="8,0,0,0" Padding="0,0,8,0" '
            f'Content="" FontSize="15" HorizontalAlignment="Left" VerticalAlignment="Center" '
            f'Style="{{StaticResource CheckBoxGrandeDark}}"/>\n')
    return out + f"{pad}</Grid>\n"


def place(r):
    return r % HALF + 1, (r // HALF) * len(HALF_COLUMNS)


def parameter_table(pad):
    p = pad + "  "
    columns = HALF_COLUMNS * 2
    rows = (HEADER_ROW,) + (TABLE_ROW,) * HALF
    top = 6 + sum(FILE_ROWS) + 6
    out = (f'{pad}<Grid x:Name="grdParamEPA" Grid.Row="1" HorizontalAlignment="Left" VerticalAlignment="Top" '
           f'Margin="8,{top},0,0"\n{pad}      Width="{sum(columns)}" Height="{sum(rows)}" '
           f'Background="{{StaticResource BorderBackGroundBrush}}">\n')
    out += definitions(p, rows, columns)
    for r in range(ROWS):
        row, col = place(r)
        out += (f'{p}<Rectangle Grid.Row="{row}" Grid.Column="{col}" Width="18" Height="18" Fill="#FFFFFFFF" '
                f'HorizontalAlignment="Center" VerticalAlignment="Center"/>\n')
        out += text(p, row, col + 1, 1, 13)
        for k in (2, 3):
            out += (f'{p}<TextBlock Grid.Row="{row}" Grid.Column="{col + k}" Margin="2,0,2,0" Text="" {FONT} '
                    f'FontSize="13" Foreground="{TEXT}" HorizontalAlignment="Center" VerticalAlignment="Center" '
                    f'TextWrapping="Wrap"/>\n')
        out += (f'{p}<CheckBox x:Name="chkgrdParamEPA_{5 * r + 4}" Grid.Row="{row}" Grid.Column="{col + 4}" '
                f'Content="" Height="26" HorizontalAlignment="Center" VerticalAlignment="Center" '
                f'Style="{{StaticResource CheckBoxGrande}}"/>\n')
    out += (f'{p}<Rectangle Grid.Row="0" Grid.Column="0" Grid.ColumnSpan="{len(columns)}" '
            f'Fill="{{StaticResource BackgroundEtiquetteBrush}}"/>\n')
    for half in range(2):
        for k in (1, 2, 3):
            out += (f'{p}<TextBlock Grid.Row="0" Grid.Column="{half * len(HALF_COLUMNS) + k}" Margin="4,0,2,0" '
                    f'Text="" {FONT} FontSize="14" Foreground="{TEXT}" HorizontalAlignment="Center" '
                    f'VerticalAlignment="Center"/>\n')
    # 20 lines: 7 across (below the header and between the table rows), the
    # 9 between columns, then the four sides.
    for row in range(1, HALF + 1):
        out += (f'{p}<Rectangle Grid.Row="{row}" Grid.Column="0" Grid.ColumnSpan="{len(columns)}" Height="1" '
                f'VerticalAlignment="Top" Fill="{LINE_FILL}"/>\n')
    for col in range(1, len(columns)):
        width = 3 if col == len(HALF_COLUMNS) else 1
        out += (f'{p}<Rectangle Grid.Row="0" Grid.Column="{col}" Grid.RowSpan="{len(rows)}" Width="{width}" '
                f'HorizontalAlignment="Left" Fill="{LINE_FILL}"/>\n')
    for side in ('Height="1" VerticalAlignment="Top"', 'Height="1" VerticalAlignment="Bottom"',
                 'Width="1" HorizontalAlignment="Left"', 'Width="1" HorizontalAlignment="Right"'):
        out += (f'{p}<Rectangle Grid.Row="0" Grid.Column="0" Grid.RowSpan="{len(rows)}" '
                f'Grid.ColumnSpan="{len(columns)}" {side} Fill="{LINE_FILL}"/>\n')
    for r in range(ROWS):
        row, col = place(r)
        out += (f'{p}<Button x:Name="btngrdParamEPA_{97 + r}" Grid.Row="{row}" Grid.Column="{col}" Content="" '
                f'Opacity="0" Style="{{StaticResource Button_DarkTheme}}"/>\n')
    for r in range(ROWS):
        row, col = place(r)
        out += (f'{p}<Button x:Name="btngrdParamEPA_{111 + r}" Grid.Row="{row}" Grid.Column="{col + 1}" '
                f'Grid.ColumnSpan="3" Content="" Opacity="0" Style="{{StaticResource Button_DarkTheme}}"/>\n')
    return out + f"{pad}</Grid>\n"


def page():
    pad = "  "
    out = user_control("Page_TriggerEPA", written_by=ME + ": the child order is the page's contract.")
    out += f'{pad}<Grid x:Name="grdPgTriggerEPA" Background="{{StaticResource BackGroundBrush}}">\n'
    out += definitions(pad + "  ", (59, "*"), ("*", 263))
    out += file_panel(pad + "  ")
    out += parameter_table(pad + "  ")
    out += (f'{pad}  <QAR:BargraphEPA x:Name="usrBargraphTriggerEPA" Grid.Row="1" Grid.Column="1" '
            f'VerticalAlignment="Top"/>\n')
    out += f'{pad}  <QAR:Status x:Name="usrStatusTriggerEPA" Grid.Row="0" Grid.ColumnSpan="2"/>\n'
    out += f"{pad}</Grid>\n</UserControl>\n"
    return out


# ---- the parameter popup ----
POPUP_WIDTH, POPUP_HEIGHT = 940, 548
CAPTION_ROW = 32
KEY_ROW = 46
# The groups: (name, x, y, width, columns, keys). A key is (kind, name or
# None, row, column, span, caption); kinds: radio, label, repeat, button.
RADIO, LABEL, REPEAT, BUTTON = "radio", "label", "repeat", "button"


def radios(prefix, captions, columns=1, span=1):
    return [(RADIO, f"rbt{prefix}_{i}", i // columns, (i % columns) * span, span, c) for i, c in enumerate(captions)]


GROUPS = (
    ("GrandeurEPA", 8, 8, 300, 1, radios("grdGrandeurEPA", [""] * 9)),
    ("TypeEPATension", 318, 8, 330, 1, radios("grdTypeEPATension", [""] * 7)),
    ("TypeEPAPuissance", 318, 8, 330, 1, radios("grdTypeEPAPuissance", [""] * 3)),
    ("HarmoniqueMono", 318, 8, 330, 4,
     radios("grdHarmoniqueMono", ["U", "I"], 2, 2)
     + [(LABEL, None, 1, 0, 2, ""), (REPEAT, "rbtngrdHarmoniqueMono_3", 1, 2, 1, "-"),
        (REPEAT, "rbtngrdHarmoniqueMono_4", 1, 3, 1, "+")]),
    ("HarmoniqueTri", 318, 8, 330, 4,
     radios("grdHarmoniqueTri", ["U1", "I1", "U2", "I2", "U3", "I3"], 2, 2)
     + [(LABEL, None, 3, 0, 2, ""), (REPEAT, "rbtngrdHarmoniqueTri_7", 3, 2, 1, "-"),
        (REPEAT, "rbtngrdHarmoniqueTri_8", 3, 3, 1, "+")]),
    ("VoieTension", 658, 8, 274, 2, radios("grdVoieTension", ["U1", "U2", "U3", "U"], 2)),
    ("VoieCourant", 658, 8, 274, 2, radios("grdVoieCourant", ["I1", "I2", "I3", "I"], 2)),
    ("VoiesSuppl", 318, 8, 330, 2, radios("grdVoiesSuppl", ["A3", "A4", "PT1", "PT2"], 2)),
    ("CalibreEPA", 658, 146, 274, 1,
     [(BUTTON, "btngrdCalibreEPA_0", 0, 0, 1, ""), (BUTTON, "btngrdCalibreEPA_1", 1, 0, 1, ""),
      (BUTTON, "btngrdCalibreEPA_2", 2, 0, 1, "")]),
)


def group(pad, spec):
    subject, x, y, width, columns, keys = spec
    rows = max(k[2] for k in keys) + 1
    height = CAPTION_ROW + rows * KEY_ROW + 6
    p = pad + "  "
    name = "grdCalibreEPA" if subject == "CalibreEPA" else f"grd{subject}"
    out = (f'{pad}<Grid x:Name="{name}" HorizontalAlignment="Left" VerticalAlignment="Top" Margin="{x},{y},0,0" '
           f'Width="{width}" Height="{height}" Background="{{StaticResource BorderBackGroundBrush}}">\n')
    out += definitions(p, (CAPTION_ROW,) + (KEY_ROW,) * rows + ("*",), ("*",) * columns)
    for kind, key, row, col, span, caption in keys:
        where = f'Grid.Row="{row + 1}" Grid.Column="{col}" Grid.ColumnSpan="{span}"'
        if kind == RADIO:
            out += (f'{p}<RadioButton x:Name="{key}" {where} Margin="8,2,2,2" GroupName="grp{subject}" '
                    f'Content="{caption}" FontSize="15" VerticalAlignment="Center" '
                    f'Style="{{StaticResource RadioButtonGros}}"/>\n')
        elif kind == LABEL:
            out += (f'{p}<TextBlock {where} Margin="10,0,4,0" Text="{caption}" {FONT} FontSize="15" '
                    f'Foreground="{TEXT}" VerticalAlignment="Center"/>\n')
        elif kind == REPEAT:
            out += (f'{p}<RepeatButton x:Name="{key}" {where} Margin="3,3,3,3" Content="{caption}" '
                    f'Style="{{StaticResource RepeatButtonStyleDark}}"/>\n')
        else:
            out += (f'{p}<Button x:Name="{key}" {where} Margin="3,3,3,3" Content="{caption}" FontSize="15" '
                    f'Style="{{StaticResource Button_DarkTheme}}"/>\n')
    out += (f'{p}<Grid x:Name="grdEtiquette{subject}" Grid.Row="0" Grid.ColumnSpan="{columns}" '
            f'Background="{{StaticResource BackgroundEtiquetteBrush}}">\n'
            f'{p}  <Rectangle Fill="{{StaticResource BorderBrushBlue}}" Width="4" HorizontalAlignment="Left"/>\n'
            f'{p}  <TextBlock Margin="12,0,0,0" Text="" {FONT} Foreground="{TEXT}" FontSize="16" '
            f'VerticalAlignment="Center"/>\n{p}</Grid>\n')
    return out + f"{pad}</Grid>\n"


def popup():
    out = popup_control("Wnd_ParamEPA", POPUP_WIDTH, POPUP_HEIGHT, ME + ": the child order is the popup's contract.")
    out += '  <Grid x:Name="grdParamEPA" Background="{StaticResource BackGroundBrush}">\n'
    for spec in GROUPS:
        out += group("    ", spec)
    out += ('    <Button x:Name="btnParamEPAExit" Width="140" Height="60" HorizontalAlignment="Right" '
            'VerticalAlignment="Bottom"\n            Margin="0,0,12,10" Style="{StaticResource Button_DarkTheme}">\n'
            '      <Path Data="M 4,4 L 36,36 M 36,4 L 4,36" Stroke="#FFE05050" StrokeThickness="6" '
            'StrokeStartLineCap="Round"\n            StrokeEndLineCap="Round" Width="40" Height="40"/>\n'
            '    </Button>\n')
    return out + "  </Grid>\n</UserControl>\n"


def main():
    return run([(PAGE, page()), (POPUP, popup())], ME)


if __name__ == "__main__":
    raise SystemExit(main())
