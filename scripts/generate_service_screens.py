#!/usr/bin/env python3
"""Writes the layouts of the service screens: the service adjustment page
(107_Page_Ajustage.xaml), the checkerboard test page (109_Page_Damier.xaml),
the calibration window (128_Wnd_Ajustage.xaml), the adjustment progress popup
(142_Wnd_Etalonnage.xaml) and the battery and backlight window
(164_Wnd_Reglage.xaml).

The code addresses children by index, so the child order is part of the
layout:

    grdAjust      0, 1 channel-mode radios, 2..5 kind radios, 6 battery box,
                  7..12 keys, 13, 14 range stepper, 15 range caption,
                  16 calibrator caption, 17..19 keys, 20, 21 channel stepper,
                  22 "Reset Sniffer", 23 channel caption, 24 grdVoiesA,
                  25 grdVoiesPt
    grdVoiesA     0 channel box, 1 channel radio, 2, 3 titles, 4, 5 row
                  labels, 6 range header, 7..23 the 17 range headers,
                  24..40 offset cells, 41..57 gain cells, 58 drawer header,
                  59..68 drawer numbers, 69 value header, 70..79 the drawer
                  value cells, then the rules
    grdVoiesPt    0..7 reference radios, 8 title, 9 row label, 10..17 value
                  cells, then the rules
    grdPageDamier 0 the checkerboard picture
    grdAjustage   0 recovery key, 1 its caption, 2 calibration key, 3 status,
                  4 demonstration box, 5 close key, 6 title
    grdEtalonnage 0 caption, 1 progress bar, 2 title
    grdReglage    0..2 pictures, 3 minus, 4 plus, 5 value, 6 OK

    python3 scripts/generate_service_screens.py          # writes the layouts
    python3 scripts/generate_service_screens.py --check  # fails when one is stale
"""
import os

from layout_files import (BOX, CLOSE_CROSS, KEY, LAYOUTS, OK_TICK, RADIO, REPEAT, TEXT, TEXT_FONT, TITLE_FONT,
                          arc, grid_at as at, grid_definitions, indent, run, titled_window, user_control,
                          window_title as title)

ME = "generate_service_screens.py"
WRITTEN_BY = ME + ", which lists the children the code addresses."
SHEET = "#FFF2F4F7"  # the tables' light sheet: their words are drawn in black
RULE = "#FF9AA8B6"

RANGES = ["1 mV", "2 mV", "5 mV", "10 mV", "20 mV", "50 mV", "100 mV", "200 mV", "500 mV",
          "1 V", "2 V", "5 V", "10 V", "20 V", "50 V", "100 V", "200 V"]
PT_RADIOS = ["rbtgrdVoies10", "rbtgrdVoies20", "rbtgrdVoies100", "rbtgrdVoies200",
             "rbtgrdVoies1000", "rbtgrdVoies2000", "rbtgrdVoies10000", "rbtgrdVoies20000"]
DRAWERS = 10


def cell(place, size=13, weight="", align="Center", colour="#FF000000", text=""):
    bold = ' FontWeight="Bold"' if weight else ""
    return (f'<TextBlock {place} Text="{text}" {TEXT_FONT} FontSize="{size}"{bold} Foreground="{colour}"'
            f' HorizontalAlignment="{align}" VerticalAlignment="Center"/>\n')


# ---- the service adjustment page ----

def offset_gain_table():
    """grdVoiesA: the words of the 17 ranges over the module lines."""
    # Columns: 0 box, 1 radio, 2 row labels, 3..19 the ranges.
    cols = ["30", "30", "66"] + ["*"] * len(RANGES)
    rows = ["28", "26", "30", "30", "28", "24"] + ["24"] * (DRAWERS // 2)
    out = [f'<Grid x:Name="grdVoiesA" {at(0, 1, 6, 10)} Margin="6,0,0,0" Background="{SHEET}">\n',
           grid_definitions("    ", rows, cols)]
    add = out.append
    add(f'  <CheckBox x:Name="chkgrdVoiesA_0" {at(2, 0)} Content="" Width="24" Height="24" Foreground="#FF000000"'
        ' HorizontalAlignment="Center" VerticalAlignment="Center"/>\n')
    add(f'  <RadioButton x:Name="rbtgrdVoiesA_4" {at(2, 1)} Content="" GroupName="grpAjustVoiesA" Width="24" Height="24"'
        ' Foreground="#FF000000" HorizontalAlignment="Center" VerticalAlignment="Center"/>\n')
    add("  " + cell(at(0, 0, None, 20) + ' Margin="8,0,0,0"', 15, "b", "Left"))          # 2
    add("  " + cell(at(4, 0, None, 20) + ' Margin="8,0,0,0"', 15, "b", "Left"))          # 3
    add("  " + cell(at(2, 2) + ' Margin="4,0,0,0"', 13, "b", "Left"))                    # 4
    add("  " + cell(at(3, 2) + ' Margin="4,0,0,0"', 13, "b", "Left"))                    # 5
    add("  " + cell(at(1, 0, None, 3) + ' Margin="8,0,0,0"', 13, "b", "Left"))           # 6
    for k, name in enumerate(RANGES):                                                    # 7..23
        add("  " + cell(at(1, 3 + k), 10, "b", text=name))
    for row in (2, 3):                                                                   # 24..57
        for k in range(len(RANGES)):
            add("  " + cell(at(row, 3 + k), 12))
    half = DRAWERS // 2
    add("  " + cell(at(5, 0, None, 3) + ' Margin="8,0,0,0"', 13, "b", "Left"))           # 58
    for i in range(DRAWERS):                                                             # 59..68
        add("  " + cell(at(6 + i % half, 0 if i < half else 11, None, 3 if i < half else 1), 13,
                        text=str(i + 1)))
    add("  " + cell(at(5, 3, None, 8) + ' Margin="4,0,0,0"', 13, "b", "Left"))           # 69
    for i in range(DRAWERS):                                                             # 70..79
        add("  " + cell(at(6 + i % half, 3 if i < half else 12, None, 8), 12, align="Left"))
    # Rules.
    add(f'  <Rectangle {at(1, 0, 3, 20)} Stroke="{RULE}" StrokeThickness="1"/>\n')
    add(f'  <Rectangle {at(2, 0, 1, 20)} Stroke="{RULE}" StrokeThickness="1"/>\n')
    add(f'  <Rectangle {at(5, 0, 6, 20)} Stroke="{RULE}" StrokeThickness="1"/>\n')
    add(f'  <Rectangle {at(5, 0, 6, 11)} Stroke="{RULE}" StrokeThickness="1"/>\n')
    add("</Grid>\n")
    return "".join(out)


def pt_table():
    """grdVoiesPt: the eight reference words."""
    cols = ["76"] + ["*"] * len(PT_RADIOS)
    rows = ["40", "60", "44", "*"]
    out = [f'<Grid x:Name="grdVoiesPt" {at(0, 1, 6, 10)} Margin="6,0,0,0" Background="{SHEET}"'
           ' Visibility="Collapsed">\n', grid_definitions("    ", rows, cols)]
    add = out.append
    for i, name in enumerate(PT_RADIOS):                                                 # 0..7
        add(f'  <RadioButton x:Name="{name}" {at(1, 1 + i)} Content="" GroupName="grpPTRes" FontSize="11"'
            ' Foreground="#FF000000" Margin="2,0,0,0" VerticalAlignment="Center"/>\n')
    add("  " + cell(at(0, 0, None, 9) + ' Margin="8,0,0,0"', 15, "b", "Left"))           # 8
    add("  " + cell(at(2, 0) + ' Margin="8,0,0,0"', 13, "b", "Left"))                    # 9
    for i in range(len(PT_RADIOS)):                                                      # 10..17
        add("  " + cell(at(2, 1 + i), 14))
    add(f'  <Rectangle {at(1, 0, 2, 9)} Stroke="{RULE}" StrokeThickness="1"/>\n')
    add(f'  <Rectangle {at(2, 0, 1, 9)} Stroke="{RULE}" StrokeThickness="1"/>\n')
    add("</Grid>\n")
    return "".join(out)


def key(name, place, margin="3"):
    return (f'<Button x:Name="{name}" {place} Content="" FontSize="15" Margin="{margin}" {KEY}/>\n')


def page_ajustage():
    out = [user_control("Page_Ajustage", written_by=WRITTEN_BY)]
    add = out.append
    add('  <Grid x:Name="grdAjust" Margin="8,8,8,8" Background="{StaticResource BackGroundBrush}">\n')
    rows = ["60"] * 6 + ["56", "60", "56"]
    cols = ["150"] + ["*"] * 10
    add(indent(grid_definitions("    ", rows, cols), 2))
    radio = (lambda name, r, group, label="": f'    <RadioButton x:Name="{name}" {at(r, 0)} Content="{label}" GroupName="{group}"'
             f' FontSize="15" Foreground="{TEXT}" Margin="6,2,2,2" {RADIO}/>\n')
    add(radio("rbtgrdAjust_0", 0, "grpAjustVoie"))                                       # 0
    add(radio("rbtgrdAjust_1", 1, "grpAjustVoie"))                                       # 1
    for i in range(2, 6):                                                                # 2..5
        line = radio(f"rbtgrdAjust_{i}", i, "grpAjustType")
        if i == 4:  # the shift is chosen by the remote commands only
            line = line.replace(f" {RADIO}", f' IsEnabled="False" {RADIO}')
        add(line)
    add(f'    <CheckBox x:Name="chkgrdAjust_6" {at(6, 0)} Content="" FontSize="16" Margin="6,0,0,0"'
        f' VerticalAlignment="Center" {BOX}/>\n')                                         # 6
    add("    " + key("btngrdAjust_7", at(6, 1, None, 2)))                                # 7
    add("    " + key("btngrdAjust_8", at(6, 3, None, 2)))                                # 8
    add("    " + key("btngrdAjust_9", at(6, 5, None, 2)))                                # 9
    add("    " + key("btngrdAjust_10", at(6, 7, None, 2)))                               # 10
    add("    " + key("btngrdAjust_11", at(6, 9, None, 2)))                               # 11
    add("    " + key("btngrdAjust_12", at(6, 9, None, 2)))                               # 12
    add(f'    <RepeatButton x:Name="rbtngrdAjust_13" {at(7, 0)} Content="-" Width="66" FontSize="24"'
        f' HorizontalAlignment="Left" Margin="4" {REPEAT}/>\n')                            # 13
    add(f'    <RepeatButton x:Name="rbtngrdAjust_14" {at(7, 0)} Content="+" Width="66" FontSize="24"'
        f' HorizontalAlignment="Right" Margin="4" {REPEAT}/>\n')                           # 14
    add("    " + cell(at(8, 0), 15, colour=TEXT))                                        # 15
    add("    " + cell(at(7, 1, 2, 2), 16, colour=TEXT))                                  # 16
    add("    " + key("btngrdAjust_17", at(7, 3, 2, 2), "3,6,3,6"))                       # 17
    add(f'    <Button x:Name="btngrdAjust_18" {at(7, 5, 2, 2)} Margin="3,6,3,6" {KEY}>\n'
        f'      <StackPanel Orientation="Horizontal">\n'
        f'        <Grid Width="30" Height="30">\n'
        f'          <Ellipse Width="28" Height="28" Stroke="#FF3C9FFF" StrokeThickness="3"/>\n'
        f'          <Path Data="M 15,8 L 15,9 M 15,13 L 15,22" Stroke="#FF3C9FFF" StrokeThickness="3"'
        ' StrokeStartLineCap="Round" StrokeEndLineCap="Round" Width="30" Height="30"/>\n'
        f'        </Grid>\n'
        f'        <TextBlock Text="Service" {TEXT_FONT} FontSize="15" Foreground="{TEXT}" Margin="8,0,0,0"'
        ' VerticalAlignment="Center"/>\n'
        '      </StackPanel>\n'
        '    </Button>\n')                                                                # 18
    add(f'    <Button x:Name="btngrdAjust_19" {at(8, 7, None, 2)} Margin="3" {KEY}>\n'
        '      <Path Data="M 22,3 L 3,16 L 22,29 M 3,16 L 44,16" Stroke="#FFE6EBF0" StrokeThickness="4"'
        ' StrokeStartLineCap="Round" StrokeEndLineCap="Round" StrokeLineJoin="Round" Width="48" Height="32"/>\n'
        '    </Button>\n')                                                                # 19
    add(f'    <RepeatButton x:Name="rbtngrdAjust_20" {at(7, 9)} Content="◄" FontSize="20" Margin="4" {REPEAT}/>\n')
    add(f'    <RepeatButton x:Name="rbtngrdAjust_21" {at(7, 10)} Content="►" FontSize="20" Margin="4" {REPEAT}/>\n')
    add(f'    <Button x:Name="btngrdAjust_22" {at(7, 7, None, 2)} Content="Reset Sniffer" FontSize="13"'
        f' Margin="14,10,14,10" {KEY}/>\n')                                                # 22
    add("    " + cell(at(8, 9, None, 2), 16, colour=TEXT))                               # 23
    add(indent(offset_gain_table(), 4))                                                  # 24
    add(indent(pt_table(), 4))                                                           # 25
    add("  </Grid>\n</UserControl>\n")
    return "".join(out)


# ---- the checkerboard page ----

def page_damier():
    out = [user_control("Page_Damier", written_by=WRITTEN_BY)]
    out.append('  <Grid x:Name="grdPageDamier" Background="#FF000000">\n'
               '    <Image Source="#340" Width="1024" Height="600" Stretch="Fill"/>\n'
               '  </Grid>\n</UserControl>\n')
    return "".join(out)


# ---- the windows ----

def wnd_ajustage():
    out = []
    add = out.append
    add(f'      <Button x:Name="btngrdAjustage_0" {at(1, 0)} Margin="14,10,6,10" {KEY}>\n'
        f'        <Path Data="{arc(22, 21, 15, 0, 270, 12)} M 22,6 L 15,0 M 22,6 L 15,12" Stroke="#FF3C9FFF"'
        ' StrokeThickness="4" StrokeStartLineCap="Round" StrokeEndLineCap="Round" StrokeLineJoin="Round"'
        ' Width="44" Height="40"/>\n'
        '      </Button>\n')                                                              # 0
    add("      " + cell(at(1, 1) + ' Margin="10,0,10,0" TextWrapping="Wrap"', 19, colour=TEXT, align="Left"))  # 1
    add(f'      <Button x:Name="btngrdAjustage_2" {at(2, 0)} Margin="14,12,6,12" {KEY}>\n'
        '        <Path Data="M 6,36 L 24,18 M 20,10 L 28,2 L 38,12 L 30,20 Z M 4,4 L 14,4 M 30,36 L 40,36"'
        ' Stroke="#FFE6EBF0" StrokeThickness="3" StrokeStartLineCap="Round" StrokeEndLineCap="Round"'
        ' StrokeLineJoin="Round" Width="44" Height="40"/>\n'
        '      </Button>\n')                                                              # 2
    add("      " + cell(at(2, 1) + ' Margin="10,0,10,0" TextWrapping="Wrap"', 17, colour=TEXT, align="Left"))  # 3
    add(f'      <CheckBox x:Name="chkgrdSuppl_0" {at(3, 0, None, 2)} Content="" FontSize="19" Margin="24,0,0,0"'
        f' VerticalAlignment="Center" {BOX}/>\n')                                          # 4
    add(f'      <Button x:Name="btngrdAjustage_4" {at(4, 1)} Width="140" Height="64" HorizontalAlignment="Right"'
        f' Margin="0,0,20,14" {KEY}>\n        {CLOSE_CROSS}\n      </Button>\n')          # 5
    add("      " + title('Grid.Row="0" Grid.ColumnSpan="2"'))                                         # 6
    return titled_window("Wnd_Ajustage", 620, 420, WRITTEN_BY, "grdAjustage",
                         grid_definitions("    ", ["56", "96", "104", "60", "*"], ["130", "*"]), out)


def wnd_etalonnage():
    out = []
    add = out.append
    add(f'      <TextBlock Grid.Row="1" Text="" {TITLE_FONT} FontSize="24" Foreground="{TEXT}"'
        ' HorizontalAlignment="Center" VerticalAlignment="Center"/>\n')                    # 0
    add('      <ProgressBar Grid.Row="2" Height="22" Margin="30,0,30,24" Minimum="0" Maximum="20" Value="0"'
        ' Foreground="#FF3C9FFF" Background="#FF10141A" BorderBrush="#FF9AA8B6" BorderThickness="1"/>\n')  # 1
    add("      " + title('Grid.Row="0"'))                                                               # 2
    return titled_window("Wnd_Etalonnage", 520, 200, WRITTEN_BY, "grdEtalonnage",
                         grid_definitions("    ", ["56", "*", "70"], None), out)


def wnd_reglage():
    out = []
    add = out.append
    add(f'      <Path {at(1, 0)} Data="M 4,10 L 40,10 L 40,38 L 4,38 Z M 40,18 L 46,18 L 46,30 L 40,30 M 9,15 L 9,33'
        ' M 15,15 L 15,33 M 21,15 L 21,33" Stroke="#FF4FC26A" StrokeThickness="3" StrokeLineJoin="Round"'
        ' Width="50" Height="46" HorizontalAlignment="Center" VerticalAlignment="Center"/>\n')   # 0
    add(f'      <Grid {at(1, 0)} Width="50" Height="50">\n'
        '        <Ellipse Width="22" Height="22" Stroke="#FFF2C030" StrokeThickness="3"/>\n'
        '        <Path Data="M 25,2 L 25,8 M 25,42 L 25,48 M 2,25 L 8,25 M 42,25 L 48,25 M 9,9 L 13,13 M 37,37 L 41,41'
        ' M 9,41 L 13,37 M 37,13 L 41,9" Stroke="#FFF2C030" StrokeThickness="3" StrokeStartLineCap="Round"'
        ' StrokeEndLineCap="Round" Width="50" Height="50"/>\n'
        '      </Grid>\n')                                                                # 1
    add(f'      <Path {at(1, 0)} Data="M 4,4 L 44,44" Stroke="#FF9AA8B6" StrokeThickness="3" Width="50" Height="50"'
        ' Visibility="Collapsed"/>\n')                                                    # 2
    add(f'      <RepeatButton x:Name="rbtngrdReglage_3" {at(1, 2)} Content="-" FontSize="30" Height="70" Margin="6"'
        f' {REPEAT}/>\n')                                                                 # 3
    add(f'      <RepeatButton x:Name="rbtngrdReglage_4" {at(1, 3)} Content="+" FontSize="30" Height="70"'
        f' Margin="6,6,16,6" {REPEAT}/>\n')                                               # 4
    add(f'      <TextBlock {at(1, 1)} Text="" {TEXT_FONT} FontSize="21" Foreground="{TEXT}" Margin="6,0,6,0"'
        ' VerticalAlignment="Center"/>\n')                                                 # 5
    add(f'      <Button x:Name="btngrdReglage_5" {at(2, 2, None, 2)} Width="140" Height="64" HorizontalAlignment="Right"'
        f' Margin="0,0,20,14" {KEY}>\n        {OK_TICK}\n      </Button>\n')               # 6
    return titled_window("Wnd_Reglage", 560, 300, WRITTEN_BY, "grdReglage",
                         grid_definitions("    ", ["56", "*", "84"], ["110", "*", "96", "96"]), out)


def main():
    files = [
        (os.path.join(LAYOUTS, "107_Page_Ajustage.xaml"), page_ajustage()),
        (os.path.join(LAYOUTS, "109_Page_Damier.xaml"), page_damier()),
        (os.path.join(LAYOUTS, "128_Wnd_Ajustage.xaml"), wnd_ajustage()),
        (os.path.join(LAYOUTS, "142_Wnd_Etalonnage.xaml"), wnd_etalonnage()),
        (os.path.join(LAYOUTS, "164_Wnd_Reglage.xaml"), wnd_reglage()),
    ]
    return run(files, ME)


if __name__ == "__main__":
    raise SystemExit(main())
