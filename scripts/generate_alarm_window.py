#!/usr/bin/env python3
"""Writes the layout of the alarm window, 129_Wnd_Alarme.xaml.

The window addresses children by index, so the child order is part of the
layout:

    grdAlarmeType          0..3 the alarm modes (radio group grpAlarme)
    grdAlarmeVoie          0..2 the condition's sources (grpAlarmeVoie)
    grdAlarmeSeuil         0 summary, 1 channel key, 2/3 S1/S2 (grpSeuilAlarme),
                           4/5 above/below (grpSensAlarme), 6 value key,
                           7 warning picture, 8 warning text
    grdStartSeuilPente     0/1 the combination rules (grpCombinaison)
    grdTab                 0 previous tab, 1 caption, 2 next tab
    grdStartTableauSeuil   0 header band, 1 frame, 2..4 headers, 5..14 labels,
                           15..24 / 25..34 S1 direction / value, 35..44 /
                           45..54 S2 direction / value, 55..64 the row keys
                           btngrdAlarmeCombinaison_57..66, then the lines
    grdAlarmeLogique       0 name under the cursor, 1 brdLogique (holding
                           grdTrigLogique, one cell per input), 2..6 cursor
                           left, cursor right, keys "0", "1", "X", 7/8 AND/OR
                           (grpLogiqueAlarme), 9 the inputs' numbers

    python3 scripts/generate_alarm_window.py          # writes the layout
    python3 scripts/generate_alarm_window.py --check  # fails when it is stale
"""
import os

from layout_files import (DIM_TEXT, KEY, LINE, RADIO, TEXT, TEXT_FONT, TITLE_FONT, TOP,
                          columns, popup_control, rows, run)

ME = "generate_alarm_window.py"
LAYOUT = os.path.join(TOP, "resources", "layouts", "129_Wnd_Alarme.xaml")

WIDTH, HEIGHT = 940, 540
ROWS = 10
ROW_HEIGHT = 30
HEADER_HEIGHT = 32
TABLE_COLUMNS = ["84", "44", "*", "44", "*"]
CELLS = 12


def key_with_caption(name, row, col, span, icon):
    """A key whose caption is child 1 of its content panel (written by the window)."""
    return (f'        <Button x:Name="{name}" Grid.Row="{row}" Grid.Column="{col}" Grid.ColumnSpan="{span}" Height="56"'
            f' Margin="4,4,4,4" {KEY}>\n'
            '          <StackPanel Orientation="Horizontal">\n'
            f'            {icon}\n'
            f'            <TextBlock Text="" {TEXT_FONT} FontSize="20" Foreground="{TEXT}" VerticalAlignment="Center"/>\n'
            '          </StackPanel>\n'
            '        </Button>\n')


def logic_pattern(pad, row):
    """The heading of a logic pattern and its framed row of the inputs' states
    (grdTrigLogique, one cell an input), in the pattern's grid of five columns."""
    return (f'{pad}<TextBlock Grid.Row="0" Grid.ColumnSpan="5" Text="" {TITLE_FONT} FontSize="22"'
            ' VerticalAlignment="Center"/>\n'
            f'{pad}<Border x:Name="brdLogique" Grid.Row="{row}" Grid.ColumnSpan="5" Background="#FF10141A"'
            ' BorderBrush="#FF2F8FE0" BorderThickness="2" CornerRadius="4">\n'
            f'{pad}  <Grid x:Name="grdTrigLogique">\n'
            + columns(["*"] * CELLS, pad + "    ")
            + "".join(f'{pad}    <TextBlock Grid.Column="{i}" Text="0" {TEXT_FONT} FontSize="30"'
                      ' HorizontalAlignment="Center" VerticalAlignment="Center"/>\n' for i in range(CELLS))
            + f'{pad}  </Grid>\n{pad}</Border>\n')


def group_tab(pad, extra=""):
    """The group tab over a combination's table: the previous group key, the
    group's caption and the next group key."""
    return (f'{pad}<Grid x:Name="grdTab" Grid.Row="0" Grid.Column="1"{extra}>\n'
            + columns(["60", "*", "60"], pad + "  ")
            + f'{pad}  <Button x:Name="btngrdLeft" Grid.Column="0" Content="◄" Margin="2,4,2,4" {KEY}/>\n'
            f'{pad}  <TextBlock Grid.Column="1" Text="A1-A10" {TITLE_FONT} FontSize="20" Foreground="{TEXT}"'
            ' TextAlignment="Center" HorizontalAlignment="Center" VerticalAlignment="Center"/>\n'
            f'{pad}  <Button x:Name="btngrdRight" Grid.Column="2" Content="►" Margin="2,4,2,4" {KEY}/>\n'
            f'{pad}</Grid>\n')


def choice_column(grid, margin, count, group):
    """A grid of count radio buttons rbt<grid>_0.., one a row."""
    return (f'    <Grid x:Name="{grid}" Margin="{margin}" VerticalAlignment="Top">\n'
            + rows(["46"] * count, "      ")
            + "".join(f'      <RadioButton x:Name="rbt{grid}_{i}" Grid.Row="{i}" GroupName="{group}" Content=""'
                      f' FontSize="18" VerticalAlignment="Center" {RADIO}/>\n' for i in range(count))
            + '    </Grid>\n')


def window():
    out = []
    add = out.append
    add(popup_control("Wnd_Alarme", WIDTH, HEIGHT, ME + ", which lists the children the window addresses."))
    add('  <Grid x:Name="grdAlarme" Background="{StaticResource BorderBackGroundBrush}">\n')
    add(rows(["*", "76"], "    "))
    add(columns(["300", "*"], "    "))
    add('    <Rectangle Grid.RowSpan="2" Fill="{StaticResource BackgroundEtiquetteBrush}"/>\n')

    # The modes and the sources.
    add(choice_column("grdAlarmeType", "18,14,10,0", 4, "grpAlarme"))
    add('    <Rectangle Height="2" Margin="14,204,14,0" VerticalAlignment="Top" Fill="{StaticResource BorderBrushBlue}"/>\n')
    add(choice_column("grdAlarmeVoie", "18,218,10,0", 3, "grpAlarmeVoie"))

    # One channel against one of its thresholds.
    add('    <Grid x:Name="grdAlarmeSeuil" Grid.Column="1" Margin="18,14,18,0" VerticalAlignment="Top">\n')
    add(rows(["56", "68", "52", "52", "76"], "      "))
    add(columns(["*", "*"], "      "))
    add(f'      <TextBlock Grid.Row="0" Grid.ColumnSpan="2" Text="" {TITLE_FONT} FontSize="21" Foreground="{TEXT}"'
        ' VerticalAlignment="Center"/>\n')
    add(key_with_caption("btngrdAlarmeSeuil_1", 1, 0, 1,
                         '<Path Data="M 2,26 L 10,8 L 18,20 L 26,2 L 34,14" Stroke="#FF3C9FFF" StrokeThickness="3"'
                         ' Width="38" Height="30" Margin="0,0,12,0" VerticalAlignment="Center"/>'))
    add(f'      <RadioButton x:Name="rbtgrdAlarmeSeuil_2" Grid.Row="2" Grid.Column="0" GroupName="grpSeuilAlarme"'
        f' Content="" Margin="8,0,8,0" VerticalAlignment="Center" {RADIO}/>\n')
    add(f'      <RadioButton x:Name="rbtgrdAlarmeSeuil_3" Grid.Row="2" Grid.Column="1" GroupName="grpSeuilAlarme"'
        f' Content="" Margin="8,0,8,0" VerticalAlignment="Center" {RADIO}/>\n')
    add(f'      <RadioButton x:Name="rbtgrdAlarmeSeuil_4" Grid.Row="3" Grid.Column="0" GroupName="grpSensAlarme"'
        f' Content="" Margin="8,0,8,0" VerticalAlignment="Center" {RADIO}/>\n')
    add(f'      <RadioButton x:Name="rbtgrdAlarmeSeuil_5" Grid.Row="3" Grid.Column="1" GroupName="grpSensAlarme"'
        f' Content="" Margin="8,0,8,0" VerticalAlignment="Center" {RADIO}/>\n')
    add(key_with_caption("btngrdAlarmeSeuil_6", 1, 1, 1,
                         '<Path Data="M 2,30 L 34,30 M 2,16 L 34,16 M 18,2 L 18,30" Stroke="#FF3C9FFF"'
                         ' StrokeThickness="3" Width="38" Height="32" Margin="0,0,12,0" VerticalAlignment="Center"/>'))
    add('      <Image Grid.Row="4" Grid.Column="0" Source="#208" Width="40" Height="40" Margin="8,0,0,0"'
        ' HorizontalAlignment="Left" VerticalAlignment="Center" Visibility="Collapsed"/>\n')
    add(f'      <TextBlock Grid.Row="4" Grid.ColumnSpan="2" Text="" {TEXT_FONT} FontSize="17" Foreground="#FFFFC040"'
        ' TextWrapping="Wrap" Margin="60,0,0,0" VerticalAlignment="Center"/>\n')
    add('    </Grid>\n')

    # A combination of thresholds of several channels.
    table_height = HEADER_HEIGHT + ROWS * ROW_HEIGHT
    add('    <Grid x:Name="grdAlarmeCombinaison" Grid.Column="1" Margin="18,14,18,0" VerticalAlignment="Top"'
        ' Visibility="Collapsed">\n')
    add(rows(["64", "10", str(table_height)], "      "))
    add(columns(["*", "250"], "      "))
    add('      <Grid x:Name="grdStartSeuilPente" Grid.Row="0" Grid.Column="0">\n')
    add(columns(["*", "*"], "        "))
    for i in range(2):
        add(f'        <RadioButton x:Name="rbtgrdAlarmeCombinaison_{i}" Grid.Column="{i}" GroupName="grpCombinaison"'
            f' Content="" FontSize="16" Margin="4,0,4,0" VerticalAlignment="Center" {RADIO}/>\n')
    add('      </Grid>\n')
    add(group_tab("      "))
    add('      <Grid x:Name="grdStartTableauSeuil" Grid.Row="2" Grid.ColumnSpan="2" Background="#FF1C2228">\n')
    add(rows([str(HEADER_HEIGHT)] + [str(ROW_HEIGHT)] * ROWS, "        "))
    add(columns(TABLE_COLUMNS, "        "))
    add('        <Rectangle Grid.Row="0" Grid.ColumnSpan="5" Fill="{StaticResource BackgroundEtiquetteBrush}"/>\n')
    add(f'        <Rectangle Grid.RowSpan="{ROWS + 1}" Grid.ColumnSpan="5" Stroke="#FF4C5968" StrokeThickness="1"/>\n')
    for col, span in ((0, 1), (1, 2), (3, 2)):
        add(f'        <TextBlock Grid.Row="0" Grid.Column="{col}" Grid.ColumnSpan="{span}" Text="" {TEXT_FONT}'
            f' FontSize="16" Foreground="{DIM_TEXT}" Margin="10,0,4,0" VerticalAlignment="Center"/>\n')
    for col, align in ((0, "Left"), (1, "Center"), (2, "Left"), (3, "Center"), (4, "Left")):
        margin = "10,0,4,0" if align == "Left" else "0"
        for r in range(ROWS):
            add(f'        <TextBlock Grid.Row="{r + 1}" Grid.Column="{col}" Text="" {TEXT_FONT} FontSize="16"'
                f' Foreground="{TEXT}" Margin="{margin}" HorizontalAlignment="{align}" VerticalAlignment="Center"/>\n')
    for r in range(ROWS):
        add(f'        <Button x:Name="btngrdAlarmeCombinaison_{57 + r}" Grid.Row="{r + 1}" Grid.ColumnSpan="5"'
            ' Background="#00000000" BorderThickness="0"/>\n')
    for r in range(1, ROWS + 1):
        add(f'        <Rectangle Grid.Row="{r}" Grid.ColumnSpan="5" Height="1" VerticalAlignment="Top" Fill="{LINE}"/>\n')
    for col in (1, 3):
        add(f'        <Rectangle Grid.RowSpan="{ROWS + 1}" Grid.Column="{col}" Width="1" HorizontalAlignment="Left"'
            f' Fill="{LINE}"/>\n')
    add('      </Grid>\n')
    add('    </Grid>\n')

    # A pattern of the logic inputs.
    add('    <Grid x:Name="grdAlarmeLogique" Grid.Column="1" Margin="18,14,18,0" VerticalAlignment="Top"'
        ' Visibility="Collapsed">\n')
    add(rows(["48", "26", "66", "18", "64", "18", "52"], "      "))
    add(columns(["*"] * 5, "      "))
    add(logic_pattern("      ", 2))
    keys = [("◄", 0), ("►", 1), ("0", 2), ("1", 3), ("X", 4)]
    for i, (caption, col) in enumerate(keys):
        add(f'      <Button x:Name="btngrdAlarmeLogique_{2 + i}" Grid.Row="4" Grid.Column="{col}" Content="{caption}"'
            f' FontSize="24" Margin="4,0,4,0" {KEY}/>\n')
    add(f'      <RadioButton x:Name="rbtgrdAlarmeLogique_7" Grid.Row="6" Grid.ColumnSpan="2" GroupName="grpLogiqueAlarme"'
        f' Content="" Margin="8,0,4,0" VerticalAlignment="Center" {RADIO}/>\n')
    add(f'      <RadioButton x:Name="rbtgrdAlarmeLogique_8" Grid.Row="6" Grid.Column="2" Grid.ColumnSpan="2"'
        f' GroupName="grpLogiqueAlarme" Content="" Margin="8,0,4,0" VerticalAlignment="Center" {RADIO}/>\n')
    add('      <Grid Grid.Row="1" Grid.ColumnSpan="5" Margin="2,0,2,0">\n')
    add(columns(["*"] * CELLS, "        "))
    for i in range(CELLS):
        add(f'        <TextBlock Grid.Column="{i}" Text="{i + 1}" {TEXT_FONT} FontSize="14" Foreground="{DIM_TEXT}"'
            ' HorizontalAlignment="Center" VerticalAlignment="Bottom"/>\n')
    add('      </Grid>\n')
    add('    </Grid>\n')

    add(f'    <Button x:Name="btnAlarmeExit" Grid.Row="1" Grid.Column="1" Width="140" Height="56" HorizontalAlignment="Right"'
        f' Margin="0,0,18,14" {KEY}>\n'
        '      <Path Data="M 4,4 L 36,36 M 36,4 L 4,36" Stroke="#FFE05050" StrokeThickness="6" StrokeStartLineCap="Round"'
        ' StrokeEndLineCap="Round" Width="40" Height="40"/>\n'
        '    </Button>\n')
    add('  </Grid>\n</UserControl>\n')
    return "".join(out)


def main():
    return run([(LAYOUT, window())], ME)


if __name__ == "__main__":
    raise SystemExit(main())
