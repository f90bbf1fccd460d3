#!/usr/bin/env python3
"""Writes the layout of the logic channel page, 123_Page_VoieLogique.xaml.

The page addresses children by index, so the child order is part of the
layout:

    grdPersoVoieLogique    0 header, 1 previous, 2 next, 3 colour key, 4 name
                           box, 5 name key
    grdValidVoiesLogiques  0 validity box, 1 count text, 2 minus, 3 plus
    grdVoiesLogiques       0 the connector's shell, 1..25 the numbers of pins
                           1..25, 26 the wiring text, 27..51 the pins
    grdLogique             0..11 the names of inputs 1..12, 12..23 their pin
                           captions, 24..33 the table's frames, 34..45 the
                           input keys btngrdLogique_42..53

    python3 scripts/generate_logic_page.py          # writes the layout
    python3 scripts/generate_logic_page.py --check  # fails when it is stale
"""
import os

from layout_files import DIM_TEXT, TEXT, TEXT_FONT, TITLE_FONT, TOP, legend_column_end, page_grid, run, user_control
ME = "generate_logic_page.py"
LAYOUT = os.path.join(TOP, "resources", "layouts", "123_Page_VoieLogique.xaml")

# Connector pin of logic inputs 1..12.
INPUT_PINS = [13, 25, 12, 24, 11, 23, 10, 22, 9, 21, 8, 20]
PANEL = "{StaticResource BorderBackGroundBrush}"

# The connector, seen from its face: pins 1..13 on the top row, 14..25 below,
# half a pitch in.
PITCH = 30
PIN = 24
TOP_ROW_Y = 46
BOTTOM_ROW_Y = 94
FIRST_X = 44


def pin_centre(pin):
    if pin <= 13:
        return FIRST_X + PITCH * (pin - 1), TOP_ROW_Y
    return FIRST_X + PITCH // 2 + PITCH * (pin - 14), BOTTOM_ROW_Y


def margin(x, y):
    return f'Margin="{x},{y},0,0" HorizontalAlignment="Left" VerticalAlignment="Top"'


def page():
    out = []
    add = out.append
    add(user_control("Page_VoieLogique", written_by=ME + ", which lists the children the page addresses."))
    add(page_grid("grdPgLogique", ["*", "263"]))

    # The input being edited.
    add(f'    <Grid x:Name="grdPersoVoieLogique" Grid.Row="1" Height="64" Margin="10,10,10,0" VerticalAlignment="Top"'
        f' Background="{PANEL}">\n')
    add('      <Grid.ColumnDefinitions>\n')
    for w in ["196", "60", "60", "68", "*", "68"]:
        add(f'        <ColumnDefinition Width="{w}"/>\n')
    add('      </Grid.ColumnDefinitions>\n')
    add(f'      <TextBlock Grid.Column="0" Text="" {TITLE_FONT} FontSize="22" Foreground="{TEXT}" Margin="14,0,4,0"'
        ' VerticalAlignment="Center"/>\n')
    add('      <RepeatButton x:Name="rbtngrdPersoVoieLogique_1" Grid.Column="1" Content="◄" Margin="4,6,4,6"'
        ' Style="{StaticResource RepeatButtonStyleDark}"/>\n')
    add('      <RepeatButton x:Name="rbtngrdPersoVoieLogique_2" Grid.Column="2" Content="►" Margin="4,6,4,6"'
        ' Style="{StaticResource RepeatButtonStyleDark}"/>\n')
    add('      <Button x:Name="btngrdPersoVoieLogique_3" Grid.Column="3" Margin="4,6,4,6" Style="{StaticResource Button_DarkTheme}">\n'
        '        <StackPanel Orientation="Horizontal">\n'
        '          <Rectangle Width="10" Height="30" Fill="#FFE04040" Margin="1,0,1,0"/>\n'
        '          <Rectangle Width="10" Height="30" Fill="#FF40C040" Margin="1,0,1,0"/>\n'
        '          <Rectangle Width="10" Height="30" Fill="#FF4080F0" Margin="1,0,1,0"/>\n'
        '        </StackPanel>\n'
        '      </Button>\n')
    add('      <TextBox Grid.Column="4" Text="" IsReadOnly="True" IsHitTestVisible="False" FontSize="22" Height="48"'
        ' Margin="6,0,6,0" VerticalAlignment="Center" Style="{StaticResource TextBoxSpecial}"/>\n')
    add('      <Button x:Name="btngrdPersoVoieLogique_5" Grid.Column="5" Margin="4,6,10,6" Style="{StaticResource Button_DarkTheme}">\n'
        '        <Path Data="M 4,26 L 8,16 L 24,0 L 30,6 L 14,22 Z M 4,26 L 14,22 M 20,4 L 26,10" Stroke="#FFE6EBF0"'
        ' StrokeThickness="2" Width="32" Height="28"/>\n'
        '      </Button>\n')
    add('    </Grid>\n')

    # Validity and count.
    add(f'    <Grid x:Name="grdValidVoiesLogiques" Grid.Row="1" Height="56" Margin="10,82,10,0" VerticalAlignment="Top"'
        f' Background="{PANEL}">\n')
    add('      <Grid.ColumnDefinitions>\n')
    for w in ["*", "150", "64", "64"]:
        add(f'        <ColumnDefinition Width="{w}"/>\n')
    add('      </Grid.ColumnDefinitions>\n')
    add('      <CheckBox x:Name="chkgrdValidVoiesLogiques_0" Grid.Column="0" Content="" Margin="14,0,8,0"'
        ' VerticalAlignment="Center" Style="{StaticResource CheckBoxGrande}"/>\n')
    add(f'      <TextBlock Grid.Column="1" Text="" {TEXT_FONT} FontSize="20" Foreground="{TEXT}" Margin="6,0,6,0"'
        ' VerticalAlignment="Center" HorizontalAlignment="Right"/>\n')
    add('      <RepeatButton x:Name="rbtngrdValidVoiesLogiques_2" Grid.Column="2" Content="-" Margin="4,5,4,5"'
        ' Style="{StaticResource RepeatButtonStyleDark}"/>\n')
    add('      <RepeatButton x:Name="rbtngrdValidVoiesLogiques_3" Grid.Column="3" Content="+" Margin="4,5,10,5"'
        ' Style="{StaticResource RepeatButtonStyleDark}"/>\n')
    add('    </Grid>\n')

    # The logic connector.
    add(f'    <Grid x:Name="grdVoiesLogiques" Grid.Row="1" Height="146" Margin="10,146,10,0" VerticalAlignment="Top"'
        f' Background="{PANEL}">\n')
    left, right = FIRST_X - 28, FIRST_X + PITCH * 12 + 28
    top, bottom = TOP_ROW_Y - 28, BOTTOM_ROW_Y + 28
    inset = 18
    add(f'      <Path Data="M {left},{top} L {right},{top} L {right - inset},{bottom} L {left + inset},{bottom} Z"'
        ' Fill="#FF10141A" Stroke="#FF8A96A3" StrokeThickness="3" StrokeLineJoin="Round"'
        ' HorizontalAlignment="Left" VerticalAlignment="Top"/>\n')
    for pin in range(1, 26):
        x, y = pin_centre(pin)
        add(f'      <TextBlock Text="{pin}" {TEXT_FONT} FontSize="13" Foreground="#FFFFFFFF" Width="{PIN}"'
            f' TextAlignment="Center" {margin(x - PIN // 2, y - 9)}/>\n')
    text_x = right + 14
    add(f'      <TextBlock Text="" {TEXT_FONT} FontSize="14" Foreground="{TEXT}"'
        f' {margin(text_x, 24)}/>\n')
    for pin in range(1, 26):
        x, y = pin_centre(pin)
        add(f'      <Ellipse Width="{PIN}" Height="{PIN}" Stroke="#FF5B6B7C" StrokeThickness="2"'
            f' {margin(x - PIN // 2, y - PIN // 2)}/>\n')
    add('    </Grid>\n')

    # The input table: inputs 1..6 on the left, 7..12 on the right.
    add('    <Grid x:Name="grdLogique" Grid.Row="1" Margin="10,300,10,10">\n')
    add('      <Grid.RowDefinitions>\n')
    for _ in range(6):
        add('        <RowDefinition Height="*"/>\n')
    add('      </Grid.RowDefinitions>\n')
    add('      <Grid.ColumnDefinitions>\n')
    for w in ["104", "*", "14", "104", "*"]:
        add(f'        <ColumnDefinition Width="{w}"/>\n')
    add('      </Grid.ColumnDefinitions>\n')

    def place(i):
        return i % 6, 3 * (i // 6)  # row, caption column

    for i in range(12):
        r, c = place(i)
        add(f'      <TextBlock Grid.Row="{r}" Grid.Column="{c + 1}" Text="" {TEXT_FONT} FontSize="18" Margin="10,0,6,0"'
            ' VerticalAlignment="Center"/>\n')
    for i in range(12):
        r, c = place(i)
        add(f'      <TextBlock Grid.Row="{r}" Grid.Column="{c}" Text="DI{i + 1}  ({INPUT_PINS[i]})" {TEXT_FONT}'
            f' FontSize="15" Foreground="{DIM_TEXT}" Margin="10,0,4,0" VerticalAlignment="Center"/>\n')
    for c in (0, 3):
        add(f'      <Rectangle Grid.Row="0" Grid.RowSpan="6" Grid.Column="{c}" Grid.ColumnSpan="2" Stroke="#FF5B6B7C"'
            ' StrokeThickness="1"/>\n')
        add(f'      <Rectangle Grid.Row="0" Grid.RowSpan="6" Grid.Column="{c}" Stroke="#FF5B6B7C" StrokeThickness="1"/>\n')
        for r in (1, 3, 5):
            add(f'      <Rectangle Grid.Row="{r}" Grid.Column="{c}" Grid.ColumnSpan="2" Stroke="#FF5B6B7C"'
                ' StrokeThickness="1"/>\n')
    for i in range(12):
        r, c = place(i)
        add(f'      <Button x:Name="btngrdLogique_{42 + i}" Grid.Row="{r}" Grid.Column="{c}" Grid.ColumnSpan="2"'
            ' Background="#00000000" BorderThickness="0"/>\n')
    add('    </Grid>\n')

    add(legend_column_end("usrBargraphLogique", "usrVoieLogique", epa="usrBargraphEPALogique"))
    return "".join(out)


def main():
    return run([(LAYOUT, page())], ME)


if __name__ == "__main__":
    raise SystemExit(main())
