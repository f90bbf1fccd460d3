#!/usr/bin/env python3
"""Writes the layouts of the configuration page (114_Page_Config.xaml) and of
its four small popups: the language choice (149_Wnd_Langue.xaml), the screen
brightness (150_Wnd_Lumin.xaml), the supplementary options
(172_Wnd_Suppl.xaml) and the lock screen (188_Wnd_Verrouillage.xaml).

The code addresses children by index, so the child order is part of the
layout:

    grdMisc            0 "Langue", 1 language key (its content: a stack panel
                       of the six flags, French to Swedish), 2 screen-off
                       text, 3 shorter, 4 longer, 5 clock key, 6 VNC key,
                       7 options key, 8 update key
    grdConfig          0 factory reset, 1 load, 2 save, 3 grdEtiquetteConfig
    grdReseau          0 network summary key, 1 grdEtiquetteReseau
    grdAlarme          0..3 summaries of alarms A..D, 4..11 two keys per
                       alarm (idle, active), 12 grdEtiquetteAlarme
    grdEtiquette...    0 background, 1 caption
    grdLangue          0..5 flag keys, 6 exit, 7 title
    grdWndLumin        0 slider, 1 caption, 2 OK
    grdSuppl           0 key-beep box, 1 lock key, 2 its caption,
                       3 adjustment key, 4 its caption, 5 exit, 6 brightness
                       key, 7 its caption, 8 start-screen key, 9 its caption,
                       10 Modbus key, 11 its caption, 12 title
    grdVerrouillage    0 the unlock key (top right)

Keys with an icon hold a grid: the icon (child 0) and the caption (child 1).

    python3 scripts/generate_config_page.py          # writes the layouts
    python3 scripts/generate_config_page.py --check  # fails when one is stale
"""
import os
import re

from layout_files import (BOX, CLOSE_CROSS, KEY, LAYOUTS, OK_TICK, REPEAT, TEXT, TEXT_FONT, arc, grid_at as at,
                          grid_definitions, indent, legend_column_end, page_grid, run, titled_window, user_control,
                          window_title as title)

ME = "generate_config_page.py"
WRITTEN_BY = ME + ", which lists the children the code addresses."
STROKE = ('StrokeThickness="3" StrokeLineJoin="Round" StrokeStartLineCap="Round" StrokeEndLineCap="Round"')

# The flag pictures (scripts/generate_images.py), by language 0..5.
FLAGS = ["#350", "#351", "#352", "#353", "#354", "#355"]
LANGUAGE_NAMES = ["Français", "English", "Deutsch", "Español", "Italiano", "Svenska"]

def scaled(data, k):
    """The path data with every coordinate multiplied by k."""
    return re.sub(r"-?\d+(?:\.\d+)?", lambda m: f"{float(m.group()) * k:g}", data)


# Icons: path data drawn in a 44 x 40 box.
ICON_CLOCK = arc(22, 20, 16, 0, 360, 24) + " M 22,10 L 22,20 L 30,26"
ICON_VNC = "M 4,6 L 40,6 L 40,30 L 4,30 Z M 16,36 L 28,36 M 22,30 L 22,36 M 12,20 L 20,14 L 28,20 L 34,12"
ICON_OPTIONS = "M 6,10 L 38,10 M 6,20 L 38,20 M 6,30 L 38,30 M 14,6 L 14,14 M 30,16 L 30,24 M 20,26 L 20,34"
ICON_UPDATE = "M 22,4 L 22,26 M 12,16 L 22,26 L 32,16 M 6,30 L 6,36 L 38,36 L 38,30"
ICON_RESET = arc(22, 20, 14, -60, 240, 18) + " M 29,8 L 29,15 L 36,15"
ICON_LOAD = "M 6,34 L 38,34 L 38,20 L 6,20 Z M 22,4 L 22,16 M 16,10 L 22,16 L 28,10"
ICON_SAVE = "M 6,34 L 38,34 L 38,20 L 6,20 Z M 22,16 L 22,4 M 16,10 L 22,4 L 28,10"
ICON_NETWORK = "M 16,4 L 28,4 L 28,14 L 16,14 Z M 22,14 L 22,22 M 8,22 L 36,22 M 8,22 L 8,28 M 36,22 L 36,28 M 2,28 L 14,28 L 14,36 L 2,36 Z M 30,28 L 42,28 L 42,36 L 30,36 Z"
ICON_BELL = "M 12,28 L 12,18 " + arc(22, 18, 10, 180, 360, 10).replace("M ", "L ") + " L 32,28 L 36,32 L 8,32 Z M 19,36 L 25,36"
ICON_LOCK = ("M 10,18 L 34,18 L 34,38 L 10,38 Z M 15,18 L 15,12 " + arc(22, 12, 7, 180, 360, 8).replace("M ", "L ") +
             " L 29,18 M 22,25 L 22,31")
ICON_ADJUST = "M 6,36 L 24,18 M 20,10 L 28,2 L 38,12 L 30,20 Z M 4,4 L 14,4 M 30,36 L 40,36"
ICON_SUN = (arc(22, 22, 8, 0, 360, 16) + " M 22,2 L 22,7 M 22,37 L 22,42 M 4,22 L 9,22 M 35,22 L 40,22"
            " M 9,9 L 12,12 M 32,32 L 35,35 M 9,35 L 12,32 M 32,12 L 35,9")
ICON_SCREEN = "M 4,6 L 40,6 L 40,30 L 4,30 Z M 4,18 L 40,18 M 16,6 L 16,30 M 28,6 L 28,30 M 16,36 L 28,36"
ICON_MODBUS = "M 4,12 L 40,12 M 30,4 L 40,12 L 30,20 M 40,30 L 4,30 M 14,22 L 4,30 L 14,38"
def text(place, size=15, align="Left", extra="", valign="Center"):
    return (f'<TextBlock {place} Text="" {TEXT_FONT} FontSize="{size}" Foreground="{TEXT}"'
            f' HorizontalAlignment="{align}" VerticalAlignment="{valign}"{extra}/>\n')


def icon_key(name, place, icon, colour, size=15, margin="6", visible=True, kind="Button", style=KEY):
    """A key holding a grid: the icon (child 0) and its caption (child 1)."""
    hidden = "" if visible else ' Visibility="Collapsed"'
    return (f'<{kind} x:Name="{name}" {place} Margin="{margin}"{hidden} {style}>\n'
            '  <Grid>\n'
            '    <Grid.ColumnDefinitions>\n      <ColumnDefinition Width="50"/>\n'
            '      <ColumnDefinition Width="*"/>\n    </Grid.ColumnDefinitions>\n'
            f'    <Path Data="{icon}" Stroke="{colour}" {STROKE} Width="44" Height="40"'
            ' HorizontalAlignment="Center" VerticalAlignment="Center"/>\n'
            f'    <TextBlock Grid.Column="1" Text="" {TEXT_FONT} FontSize="{size}" Foreground="{TEXT}"'
            ' TextWrapping="Wrap" HorizontalAlignment="Left" VerticalAlignment="Center" Margin="2,0,4,0"/>\n'
            '  </Grid>\n'
            f'</{kind}>\n')


def caption_grid(name, place):
    """A group's caption: background (child 0) and caption text (child 1)."""
    return (f'<Grid x:Name="{name}" {place} Margin="6,0,6,2" Background="{{StaticResource BackgroundEtiquetteBrush}}">\n'
            '  <Rectangle Fill="{StaticResource BorderBrushBlue}" Width="4" HorizontalAlignment="Left"/>\n'
            f'  <TextBlock Margin="12,0,0,0" Text="" {TEXT_FONT} Foreground="{TEXT}" FontSize="16"'
            ' VerticalAlignment="Center"/>\n'
            '</Grid>\n')


def flag_stack(width, height):
    out = ['<StackPanel Orientation="Horizontal" HorizontalAlignment="Center" VerticalAlignment="Center">\n']
    for i, source in enumerate(FLAGS):
        hidden = "" if i == 0 else ' Visibility="Collapsed"'
        out.append(f'  <Image Source="{source}" Width="{width}" Height="{height}"{hidden}/>\n')
    out.append("</StackPanel>\n")
    return "".join(out)


# ---- the configuration page ----

def grd_misc():
    out = ['<Grid x:Name="grdMisc" Grid.Row="1" Margin="8,8,4,0" Height="180" VerticalAlignment="Top">\n',
           grid_definitions("  ", ["96", "84"], ["*"] * 6)]
    add = out.append
    add("  " + text(at(0, 0, None, 2), 15, extra=' Margin="8,4,0,0"', valign="Top"))          # 0
    add(f'  <Button x:Name="btngrdMisc_1" {at(0, 0)} Margin="6,28,6,4" {KEY}>\n')           # 1
    add(indent(flag_stack(54, 36), 4))
    add("  </Button>\n")
    add("  " + text(at(0, 1, None, 3), 15, extra=' Margin="10,4,0,0"', valign="Top"))         # 2
    add(f'  <RepeatButton x:Name="rbtngrdMisc_3" {at(0, 1)} Content="-" FontSize="30" Margin="6,28,6,4" {REPEAT}/>\n')  # 3
    add(f'  <RepeatButton x:Name="rbtngrdMisc_4" {at(0, 3)} Content="+" FontSize="30" Margin="6,28,6,4" {REPEAT}/>\n')  # 4
    add(indent(icon_key("btngrdMisc_5", at(0, 4, None, 2), ICON_CLOCK, "#FF3C9FFF", 16, "6,6,6,4"), 2))  # 5
    add(indent(icon_key("btngrdMisc_6", at(1, 0, None, 2), ICON_VNC, "#FF4FC26A"), 2))        # 6
    add(indent(icon_key("btngrdMisc_7", at(1, 2, None, 2), ICON_OPTIONS, "#FFE6EBF0"), 2))    # 7
    add(indent(icon_key("btngrdMisc_8", at(1, 4, None, 2), ICON_UPDATE, "#FFF2C030"), 2))     # 8
    # The backlight picture between the two delay keys.
    add(f'  <Path {at(0, 2)} Data="{ICON_SUN}" Stroke="#FFF2C030" {STROKE} Width="44" Height="44"'
        ' Margin="0,28,0,0" HorizontalAlignment="Center" VerticalAlignment="Center"/>\n')
    add("</Grid>\n")
    return "".join(out)


def grd_config():
    out = ['<Grid x:Name="grdConfig" Grid.Row="1" Margin="8,194,0,0" Width="498" Height="118"'
           ' HorizontalAlignment="Left" VerticalAlignment="Top">\n',
           grid_definitions("  ", ["32", "*"], ["*", "*", "*"])]
    add = out.append
    add(indent(icon_key("btngrdConfig_0", at(1, 0), ICON_RESET, "#FFE05050", 14), 2))    # 0
    add(indent(icon_key("btngrdConfig_1", at(1, 1), ICON_LOAD, "#FF3C9FFF", 14), 2))     # 1
    add(indent(icon_key("btngrdConfig_2", at(1, 2), ICON_SAVE, "#FF4FC26A", 14), 2))     # 2
    add(indent(caption_grid("grdEtiquetteConfig", at(0, 0, None, 3)), 2))                  # 3
    add("</Grid>\n")
    return "".join(out)


def grd_reseau():
    out = ['<Grid x:Name="grdReseau" Grid.Row="1" Margin="506,194,4,0" Height="118" VerticalAlignment="Top">\n',
           grid_definitions("  ", ["32", "*"], None)]
    add = out.append
    add(indent(icon_key("btngrdReseau_0", at(1), ICON_NETWORK, "#FF3C9FFF", 14), 2))      # 0
    add(indent(caption_grid("grdEtiquetteReseau", at(0)), 2))                               # 1
    add("</Grid>\n")
    return "".join(out)


def grd_alarme():
    out = ['<Grid x:Name="grdAlarme" Grid.Row="1" Margin="8,318,4,0" Height="216" VerticalAlignment="Top">\n',
           grid_definitions("  ", ["32"] + ["46"] * 4, ["*", "150"])]
    add = out.append
    for i in range(4):                                                                      # 0..3
        add(f'  <TextBlock {at(1 + i, 0)} Text="" {TEXT_FONT} FontSize="13" Foreground="{TEXT}" TextWrapping="Wrap"'
            ' Margin="12,0,8,0" VerticalAlignment="Center"/>\n')
    for i in range(4):                                                                      # 4..11
        add(indent(icon_key(f"btngrdAlarme_{2 + 2 * i}", at(1 + i, 1), ICON_BELL, "#FF9AA8B6", 15, "4,3,4,3"), 2))
        add(indent(icon_key(f"btngrdAlarme_{3 + 2 * i}", at(1 + i, 1), ICON_BELL, "#FFE05050", 15, "4,3,4,3",
                            visible=False), 2))
    add(indent(caption_grid("grdEtiquetteAlarme", at(0, 0, None, 2)), 2))                   # 12
    # Rules between the alarms.
    for i in range(4):
        add(f'  <Rectangle {at(1 + i, 0)} Height="1" VerticalAlignment="Bottom" Margin="6,0,0,0" Fill="#FF3A4654"/>\n')
    add("</Grid>\n")
    return "".join(out)


def page_config():
    out = [user_control("Page_Config", written_by=WRITTEN_BY)]
    add = out.append
    add(page_grid("grdPgConfig", ["*", "263"]))
    for part in (grd_misc(), grd_config(), grd_reseau(), grd_alarme()):
        add(indent(part, 4))
    add(legend_column_end("usrBargraphConfig", "usrStatusConfig", epa="usrBargraphEPAConfig"))
    return "".join(out)


# ---- the popups ----

def wnd_langue():
    out = []
    add = out.append
    for i, name in enumerate(LANGUAGE_NAMES):                                               # 0..5
        add(f'      <Button x:Name="btngrdLangue_{i}" {at(1 + i // 3, i % 3)} Margin="10,8,10,8" {KEY}>\n'
            '        <StackPanel Orientation="Vertical" HorizontalAlignment="Center" VerticalAlignment="Center">\n'
            f'          <Image Source="{FLAGS[i]}" Width="72" Height="48"/>\n'
            f'          <TextBlock Text="{name}" {TEXT_FONT} FontSize="15" Foreground="{TEXT}"'
            ' HorizontalAlignment="Center" Margin="0,4,0,0"/>\n'
            '        </StackPanel>\n'
            '      </Button>\n')
    add(f'      <Button x:Name="btngrdLangue_6" {at(3, 2)} Width="140" Height="64" HorizontalAlignment="Right"'
        f' Margin="0,0,20,14" {KEY}>\n        {CLOSE_CROSS}\n      </Button>\n')            # 6
    add("      " + title(at(0, 0, None, 3)))                                                # 7
    return titled_window("Wnd_Langue", 560, 380, WRITTEN_BY, "grdLangue",
                         grid_definitions("  ", ["56", "112", "112", "*"], ["*", "*", "*"]), out)


def wnd_lumin():
    out = []
    add = out.append
    add(f'      <Slider x:Name="sldLumin" {at(1, 1)} Minimum="1" Maximum="63" Value="63" Margin="4,0,4,0"'
        ' VerticalAlignment="Center" Style="{StaticResource SliderGrand}"/>\n')           # 0
    add("      " + title(at(0, 0, None, 3)))                                                # 1
    add(f'      <Button x:Name="btngrdNetwork_2" {at(2, 1, None, 2)} Width="140" Height="64" HorizontalAlignment="Right"'
        f' Margin="0,0,20,14" {KEY}>\n        {OK_TICK}\n      </Button>\n')                # 2
    # The dim and bright ends of the slider.
    add(f'      <Path {at(1, 0)} Data="{ICON_SUN}" Stroke="#FF8A7A40" {STROKE} Width="44" Height="44"'
        ' Margin="14,0,0,0" HorizontalAlignment="Center" VerticalAlignment="Center"/>\n')
    add(f'      <Path {at(1, 2)} Data="{ICON_SUN}" Stroke="#FFF2C030" {STROKE} Width="44" Height="44"'
        ' Margin="0,0,14,0" HorizontalAlignment="Center" VerticalAlignment="Center"/>\n')
    return titled_window("Wnd_Lumin", 580, 260, WRITTEN_BY, "grdWndLumin",
                         grid_definitions("  ", ["56", "*", "84"], ["64", "*", "64"]), out)


def suppl_key(name, place, icon, colour):
    return (f'<Button x:Name="{name}" {place} Margin="10,6,6,6" {KEY}>\n'
            f'  <Path Data="{icon}" Stroke="{colour}" {STROKE} Width="44" Height="40"/>\n'
            '</Button>\n')


def wnd_suppl():
    out = []
    add = out.append
    add(f'      <CheckBox x:Name="chkgrdSuppl_0" {at(1, 0, None, 4)} Content="" FontSize="19" Margin="24,0,0,0"'
        f' VerticalAlignment="Center" {BOX}/>\n')                                          # 0
    caption = lambda r, c: "      " + text(at(r, c), 15, extra=' TextWrapping="Wrap" Margin="4,0,8,0"')
    add(indent(suppl_key("btngrdSuppl_1", at(2, 0), ICON_LOCK, "#FFF2C030"), 6))              # 1
    add(caption(2, 1))                                                                      # 2
    add(indent(suppl_key("btngrdSuppl_3", at(2, 2), ICON_ADJUST, "#FFE6EBF0"), 6))            # 3
    add(caption(2, 3))                                                                      # 4
    add(f'      <Button x:Name="btngrdSuppl_5" {at(5, 2, None, 2)} Width="140" Height="64" HorizontalAlignment="Right"'
        f' Margin="0,0,20,14" {KEY}>\n        {CLOSE_CROSS}\n      </Button>\n')            # 5
    add(indent(suppl_key("btngrdSuppl_6", at(3, 0), ICON_SUN, "#FFF2C030"), 6))               # 6
    add(caption(3, 1))                                                                      # 7
    add(indent(suppl_key("btngrdSuppl_7", at(3, 2), ICON_SCREEN, "#FF3C9FFF"), 6))            # 8
    add(caption(3, 3))                                                                      # 9
    add(indent(suppl_key("btngrdSuppl_8", at(4, 0), ICON_MODBUS, "#FF4FC26A"), 6))            # 10
    add(caption(4, 1))                                                                      # 11
    add("      " + title(at(0, 0, None, 4)))                                                # 12
    return titled_window("Wnd_Suppl", 660, 460, WRITTEN_BY, "grdSuppl",
                         grid_definitions("  ", ["56", "60", "78", "78", "78", "*"], ["96", "*", "96", "*"]), out)


def wnd_verrouillage():
    out = [user_control("Wnd_Verrouillage", written_by=WRITTEN_BY)]
    add = out.append
    add('  <Grid x:Name="grdVerrouillage" Background="{StaticResource BackGroundBrush}">\n')
    add(f'    <Button x:Name="btngrdVerrouillage_0" Width="110" Height="80" HorizontalAlignment="Right"'
        f' VerticalAlignment="Top" Margin="0,10,10,0" {KEY}>\n'
        f'      <Path Data="{ICON_LOCK}" Stroke="#FFF2C030" {STROKE} Width="44" Height="40"/>\n'
        '    </Button>\n')                                                                  # 0
    # A large padlock in the middle of the screen.
    add(f'    <Path Data="{scaled(ICON_LOCK, 5)}" Stroke="#FF3A4654" StrokeThickness="12" StrokeLineJoin="Round"'
        ' StrokeStartLineCap="Round" StrokeEndLineCap="Round" Width="220" Height="200"'
        ' HorizontalAlignment="Center" VerticalAlignment="Center"/>\n')
    add("  </Grid>\n</UserControl>\n")
    return "".join(out)


def main():
    files = [
        (os.path.join(LAYOUTS, "114_Page_Config.xaml"), page_config()),
        (os.path.join(LAYOUTS, "149_Wnd_Langue.xaml"), wnd_langue()),
        (os.path.join(LAYOUTS, "150_Wnd_Lumin.xaml"), wnd_lumin()),
        (os.path.join(LAYOUTS, "172_Wnd_Suppl.xaml"), wnd_suppl()),
        (os.path.join(LAYOUTS, "188_Wnd_Verrouillage.xaml"), wnd_verrouillage()),
    ]
    return run(files, ME)


if __name__ == "__main__":
    raise SystemExit(main())
