#!/usr/bin/env python3
"""Writes the layout of the analog channel table, 121_Page_Voie.xaml, from the
tables below.

The page addresses the children of "grdVoies" by their index, so the child
order is part of the layout (12 columns, 12 rows; column 0 the row labels,
rows 0 and 11 the headers, rows 1..10 the ten channels):

    10 (c - 1) + r         text of setting column c (1..11), row r (0..9)
    110 + r                row label key btngrdVoies_60 + r
    120 + r                colour dot elpgrdVoies_70 + r
    130 + 10 (c - 1) + r   transparent key btngrdVoies_80 + ... over the text
    240                    previous page key btngrdLeft, then 11 header backgrounds
    252..262               headers of row 0
    263                    next page key btngrdRight, then 11 header backgrounds
    275..285               headers of row 11
    286..308               grid lines: 11 across, 12 down

    python3 scripts/generate_channel_table.py          # writes the layout
    python3 scripts/generate_channel_table.py --check  # fails when it is stale
"""
import os

from layout_files import LINE, TEXT_FONT, TOP, grid_definitions, page_grid, run, user_control, xml
ME = "generate_channel_table.py"
LAYOUT = os.path.join(TOP, "resources", "layouts", "121_Page_Voie.xaml")

ROWS = 10
# Column widths: the labels, then the eleven settings (name .. S2). Each
# header wraps between its words: the longest word of either language fits
# its column.
WIDTHS = [70, 122, 134, 80, 84, 104, 70, 70, 66, 66, 76, 50]
WIDTHS[-1] = 1012 - sum(WIDTHS[:-1])
HEADER_HEIGHT = 38
ROW_HEIGHT = 44
# Layout placeholders of the headers: the page writes them in the user's language.
HEADERS = ["Nom", "Type", "Filtre", "Tps. Moyennage", "Fonction", "Calibre", "Zéro", "Max.", "Min.",
           "Seuil S1", "Seuil S2 "]
CELL_TEXT = "#FFE6EBF0"
HEADER_TEXT = "#FF9FB3C8"
LABEL_STYLE = "Button_DarkTheme_Group"
PAGE_STYLE = "Button_DarkTheme"
LEFT_SIGN = "◄"
RIGHT_SIGN = "►"


def table():
    out = []
    add = out.append
    add(user_control("Page_Voie", written_by=ME + ". grdVoies: 309 children in the order the page addresses them."))
    add(page_grid("grdPgVoies"))
    add('    <Grid x:Name="grdVoies" Grid.Row="1" Margin="6,8,6,0" VerticalAlignment="Top" '
        'Background="{StaticResource BorderBackGroundBrush}">\n')
    add(grid_definitions("      ", [HEADER_HEIGHT] + [ROW_HEIGHT] * ROWS + [HEADER_HEIGHT], WIDTHS))
    add('      <!-- 0..109: the cell texts, column by column -->\n')
    for c in range(1, 12):
        for r in range(ROWS):
            add(f'      <TextBlock Grid.Row="{r + 1}" Grid.Column="{c}" {TEXT_FONT} FontSize="14" '
                f'Foreground="{CELL_TEXT}" Margin="5,0,3,0" VerticalAlignment="Center"/>\n')
    add('      <!-- 110..119: the row labels -->\n')
    for r in range(ROWS):
        add(f'      <Button x:Name="btngrdVoies_{60 + r}" Grid.Row="{r + 1}" Grid.Column="0" Margin="3,4,24,4" '
            f'FontSize="15" Style="{{StaticResource {LABEL_STYLE}}}"/>\n')
    add('      <!-- 120..129: the colour dots -->\n')
    for r in range(ROWS):
        add(f'      <Ellipse x:Name="elpgrdVoies_{70 + r}" Grid.Row="{r + 1}" Grid.Column="0" Width="15" Height="15" '
            f'HorizontalAlignment="Right" VerticalAlignment="Center" Margin="0,0,5,0" Fill="#FF808080"/>\n')
    add('      <!-- 130..239: the keys over the cells -->\n')
    for c in range(1, 12):
        for r in range(ROWS):
            add(f'      <Button x:Name="btngrdVoies_{80 + 10 * (c - 1) + r}" Grid.Row="{r + 1}" Grid.Column="{c}" '
                f'Background="#00000000" BorderThickness="0"/>\n')

    def header_row(row, key, sign, what):
        add(f'      <!-- the {what} header row: its page key, backgrounds, texts -->\n')
        add(f'      <Button x:Name="{key}" Grid.Row="{row}" Grid.Column="0" Margin="3,3,3,3" Content="{sign}" '
            f'FontSize="20" Style="{{StaticResource {PAGE_STYLE}}}"/>\n')
        for c in range(1, 12):
            add(f'      <Rectangle Grid.Row="{row}" Grid.Column="{c}" '
                f'Fill="{{StaticResource BackgroundEtiquetteBrush}}"/>\n')
        for c in range(1, 12):
            add(f'      <TextBlock Grid.Row="{row}" Grid.Column="{c}" Text="{xml(HEADERS[c - 1])}" {TEXT_FONT} '
                f'FontSize="13" Foreground="{HEADER_TEXT}" TextWrapping="Wrap" Margin="5,0,3,0" '
                f'VerticalAlignment="Center"/>\n')

    header_row(0, "btngrdLeft", LEFT_SIGN, "top")
    header_row(ROWS + 1, "btngrdRight", RIGHT_SIGN, "bottom")
    add('      <!-- 286..308: the lines, across at the top of rows 1..11, then down at the left of columns 1..11 '
        'and at the right of the last -->\n')
    for row in range(1, ROWS + 2):
        add(f'      <Line Grid.Row="{row}" Grid.ColumnSpan="12" X1="0" Y1="0" X2="1012" Y2="0" Stroke="{LINE}" '
            f'StrokeThickness="1" VerticalAlignment="Top"/>\n')
    for c in range(1, 12):
        add(f'      <Line Grid.Column="{c}" Grid.RowSpan="12" X1="0" Y1="0" X2="0" '
            f'Y2="{2 * HEADER_HEIGHT + ROWS * ROW_HEIGHT}" Stroke="{LINE}" StrokeThickness="1" '
            f'HorizontalAlignment="Left"/>\n')
    add(f'      <Line Grid.Column="11" Grid.RowSpan="12" X1="0" Y1="0" X2="0" '
        f'Y2="{2 * HEADER_HEIGHT + ROWS * ROW_HEIGHT}" Stroke="{LINE}" StrokeThickness="1" '
        f'HorizontalAlignment="Right"/>\n')
    add('    </Grid>\n')
    add('    <QAR:Status x:Name="usrStatusVoies" Grid.Row="0"/>\n')
    add('  </Grid>\n</UserControl>\n')
    return "".join(out)


def main():
    return run([(LAYOUT, table())], ME)


if __name__ == "__main__":
    raise SystemExit(main())
