#!/usr/bin/env python3
"""Writes the layout of the function channels page, 112_Page_Fonction.xaml,
from the tables below.

The page addresses the children of "grdFonctions" by their index, so the
child order is part of the layout (9 columns, 5 rows; column 0 the row
labels, row 0 the headers, rows 1..4 the four function channels):

    4 c + r          text of setting column c (0 name .. 7 S2), row r (0..3)
    32..35           row backgrounds across the settings, 36..39 under the labels
    40..47           column headers
    48 + r           row label key btngrdFonction_48 + r
    52 + r           colour dot elpgrdFonction_52 + r
    56..69           grid lines: 5 across, 9 down
    70 + 4 c + r     transparent key btngrdFonction_70 + ... over the text

"grdTab" above it: 0 the previous module key btngrdLeft, 1 the caption,
2 the next module key btngrdRight.

    python3 scripts/generate_function_page.py          # writes the layout
    python3 scripts/generate_function_page.py --check  # fails when it is stale
"""
import os

from layout_files import LINE, TEXT_FONT, TOP, grid_definitions, legend_column_end, page_grid, run, user_control, xml
ME = "generate_function_page.py"
LAYOUT = os.path.join(TOP, "resources", "layouts", "112_Page_Fonction.xaml")

ROWS = 4
COLUMNS = 8
# Column widths: the labels, then name, function, range, zero, max, min, S1, S2.
WIDTHS = [72, 104, 164, 64, 64, 64, 64, 74, 74]
TABLE_WIDTH = sum(WIDTHS)
HEADER_HEIGHT = 40
ROW_HEIGHT = 84
# Layout placeholders of the headers: the page writes them in the user's language.
HEADERS = ["Nom", "Fonction", "Calibre", "Zéro", "Max.", "Min.", "Seuil S1", "Seuil S2 "]
CELL_TEXT = "#FFE6EBF0"
HEADER_TEXT = "#FF9FB3C8"
# A light tint: the backgrounds come after the texts in the child order, so they lie over them.
ROW_BACKGROUND = "#12FFFFFF"
LABEL_STYLE = "Button_DarkTheme_Group"
PAGE_STYLE = "Button_DarkTheme"


def page():
    out = []
    add = out.append
    add(user_control("Page_Fonction", written_by=ME + ". grdFonctions: 102 children in the order the page addresses them."))
    add(page_grid("grdPgFonctions", ["*", "263"]))
    add(f'    <Grid x:Name="grdTab" Grid.Row="1" Width="{TABLE_WIDTH}" Height="60" HorizontalAlignment="Left" '
        'VerticalAlignment="Top" Margin="8,10,0,0" Background="{StaticResource BorderBackGroundBrush}">\n'
        '      <Grid.ColumnDefinitions>\n        <ColumnDefinition Width="84"/>\n'
        '        <ColumnDefinition Width="*"/>\n        <ColumnDefinition Width="84"/>\n'
        '      </Grid.ColumnDefinitions>\n')
    add(f'      <Button x:Name="btngrdLeft" Grid.Column="0" Width="72" Height="50" '
        f'Style="{{StaticResource {PAGE_STYLE}}}">\n'
        '        <Image Source="#273" Width="32" Height="32"/>\n      </Button>\n')
    add(f'      <TextBlock Grid.Column="1" Text="" {TEXT_FONT} FontSize="24" Foreground="{CELL_TEXT}" '
        'TextAlignment="Center" HorizontalAlignment="Center" VerticalAlignment="Center"/>\n')
    add(f'      <Button x:Name="btngrdRight" Grid.Column="2" Width="72" Height="50" '
        f'Style="{{StaticResource {PAGE_STYLE}}}">\n'
        '        <Image Source="#309" Width="32" Height="32"/>\n      </Button>\n')
    add('    </Grid>\n')
    add(f'    <Grid x:Name="grdFonctions" Grid.Row="1" Width="{TABLE_WIDTH}" HorizontalAlignment="Left" '
        'VerticalAlignment="Top" Margin="8,80,0,0" Background="{StaticResource BorderBackGroundBrush}">\n')
    add(grid_definitions("      ", [HEADER_HEIGHT] + [ROW_HEIGHT] * ROWS, WIDTHS))
    add('      <!-- 0..31: the cell texts, column by column -->\n')
    for c in range(COLUMNS):
        for r in range(ROWS):
            add(f'      <TextBlock Grid.Row="{r + 1}" Grid.Column="{c + 1}" {TEXT_FONT} FontSize="14" '
                f'Foreground="{CELL_TEXT}" TextWrapping="Wrap" Margin="5,0,3,0" VerticalAlignment="Center"/>\n')
    add('      <!-- 32..39: the row backgrounds, across the settings and under the labels -->\n')
    for r in range(ROWS):
        fill = ROW_BACKGROUND if r % 2 else "#00000000"
        add(f'      <Rectangle Grid.Row="{r + 1}" Grid.Column="1" Grid.ColumnSpan="{COLUMNS}" Fill="{fill}"/>\n')
    for r in range(ROWS):
        fill = ROW_BACKGROUND if r % 2 else "#00000000"
        add(f'      <Rectangle Grid.Row="{r + 1}" Grid.Column="0" Fill="{fill}"/>\n')
    add('      <!-- 40..47: the column headers -->\n')
    for c in range(COLUMNS):
        add(f'      <TextBlock Grid.Row="0" Grid.Column="{c + 1}" Text="{xml(HEADERS[c])}" {TEXT_FONT} '
            f'FontSize="13" Foreground="{HEADER_TEXT}" TextWrapping="Wrap" Margin="5,0,3,0" '
            f'VerticalAlignment="Center"/>\n')
    add('      <!-- 48..51: the row labels -->\n')
    for r in range(ROWS):
        add(f'      <Button x:Name="btngrdFonction_{48 + r}" Grid.Row="{r + 1}" Grid.Column="0" Height="48" '
            f'Margin="3,0,24,0" FontSize="15" Style="{{StaticResource {LABEL_STYLE}}}"/>\n')
    add('      <!-- 52..55: the colour dots -->\n')
    for r in range(ROWS):
        add(f'      <Ellipse x:Name="elpgrdFonction_{52 + r}" Grid.Row="{r + 1}" Grid.Column="0" Width="16" '
            'Height="16" HorizontalAlignment="Right" VerticalAlignment="Center" Margin="0,0,4,0" Fill="#FF808080"/>\n')
    height = HEADER_HEIGHT + ROWS * ROW_HEIGHT
    add('      <!-- 56..69: the lines, across at the top of rows 1..4 and at the bottom, then down at the left of '
        'columns 1..8 and at the right of the last -->\n')
    for row in range(1, ROWS + 1):
        add(f'      <Line Grid.Row="{row}" Grid.ColumnSpan="{COLUMNS + 1}" X1="0" Y1="0" X2="{TABLE_WIDTH}" Y2="0" '
            f'Stroke="{LINE}" StrokeThickness="1" VerticalAlignment="Top"/>\n')
    add(f'      <Line Grid.Row="{ROWS}" Grid.ColumnSpan="{COLUMNS + 1}" X1="0" Y1="0" X2="{TABLE_WIDTH}" Y2="0" '
        f'Stroke="{LINE}" StrokeThickness="1" VerticalAlignment="Bottom"/>\n')
    for c in range(1, COLUMNS + 1):
        add(f'      <Line Grid.Column="{c}" Grid.RowSpan="{ROWS + 1}" X1="0" Y1="0" X2="0" Y2="{height}" '
            f'Stroke="{LINE}" StrokeThickness="1" HorizontalAlignment="Left"/>\n')
    add(f'      <Line Grid.Column="{COLUMNS}" Grid.RowSpan="{ROWS + 1}" X1="0" Y1="0" X2="0" Y2="{height}" '
        f'Stroke="{LINE}" StrokeThickness="1" HorizontalAlignment="Right"/>\n')
    add('      <!-- 70..101: the keys over the cells -->\n')
    for c in range(COLUMNS):
        for r in range(ROWS):
            add(f'      <Button x:Name="btngrdFonction_{70 + 4 * c + r}" Grid.Row="{r + 1}" Grid.Column="{c + 1}" '
                f'Background="#00000000" BorderThickness="0"/>\n')
    add('    </Grid>\n')
    add(legend_column_end("usrBargraphFonction", "usrStatusFonction"))
    return "".join(out)


def main():
    return run([(LAYOUT, page())], ME)


if __name__ == "__main__":
    raise SystemExit(main())
