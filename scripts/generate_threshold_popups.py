#!/usr/bin/env python3
"""Writes the layouts of the popups that the condition tables' rows open:

    157_Wnd_Pente.xaml        the slope of one channel in a slope combination
    167_Wnd_Seuil.xaml        thresholds S1 and S2 of one channel in the start
                              or stop condition
    168_Wnd_SeuilAlarme.xaml  thresholds S1 and S2 of one channel in an alarm

The popups address children by position, so the child order is part of the
layouts:

    grdPente            0 rectangle, 1 the enable box, 2 the value key,
                        3 rectangle, 4 grdEtiquettePeriode (1 its caption),
                        5..22 the periods 10 ms .. 1 hour, 23 the exit key
    grdSeuil            0 grdSeuilS1, 1 grdSeuilS2, 2 the exit key
    grdSeuilS1/S2       0 the enable box, 1 the value key, 2..5 above, below,
                        rising edge, falling edge, 6 warning image, 7 its text
    grdSeuilAlarme      0 grdAlarmeS1, 1 grdAlarmeS2, 2 the exit key
    grdAlarmeS1/S2      0 the enable box, 1 the value key, 2 below, 3 above,
                        4 warning image, 5 its text

The captions written here are design texts, replaced by the popups at load.

    python3 scripts/generate_threshold_popups.py          # writes the layouts
    python3 scripts/generate_threshold_popups.py --check  # fails when one is stale
"""
import os

from layout_files import KEY, LAYOUTS, RADIO, TEXT, TEXT_FONT, TITLE_FONT, popup_control, run
from layout_files import columns as column_definitions, rows as row_definitions

ME = "generate_threshold_popups.py"

WARN = "#FFFFC040"
PANEL = "#FF1C2228"
BOX = 'Style="{StaticResource CheckBoxGeante}"'
EXIT_ROW = 80
PERIODS = ["10 ms", "20 ms", "50 ms", "100 ms", "200 ms", "500 ms", "1 s", "2 s", "5 s", "10 s", "20 s", "30 s",
           "1 min", "2 min", "5 min", "10 min", "20 min", "1 heure"]


def head(cls, width, height, comment):
    return popup_control(cls, width, height, f"{ME}. {comment}")


def exit_key(indent, name, where):
    return (f'{indent}<Button x:Name="{name}" {where} Width="140" Height="60" HorizontalAlignment="Right"'
            f' VerticalAlignment="Center" Margin="0,0,20,4" {KEY}>\n'
            f'{indent}  <Image Source="#237" Width="40" Height="40"/>\n'
            f'{indent}</Button>\n')


def threshold_panel(name, prefix, n, directions, column):
    """One threshold's panel: the box, the value key, the direction buttons
    (two to a row), the warning image and text."""
    i = "      "
    direction_rows = (len(directions) + 1) // 2
    out = [f'    <Grid x:Name="{name}" Grid.Column="{column}" Margin="{14 if column == 0 else 7},14,'
           f'{7 if column == 0 else 14},0" Background="{PANEL}">\n']
    out.append(row_definitions(["70"] + ["54"] * direction_rows + ["56"], i))
    out.append(column_definitions(["*", "*"], i))
    out.append(f'{i}<CheckBox x:Name="chk{prefix}_0" Grid.Row="0" Grid.Column="0" Content="Seuil S{n}" FontSize="20"'
               f' Margin="12,0,4,0" VerticalAlignment="Center" {BOX}/>\n')
    sample = "2.500 V" if n == 1 else "- 2.500 V"
    out.append(f'{i}<Button x:Name="btn{prefix}_1" Grid.Row="0" Grid.Column="1" Content="{sample}" FontSize="20"'
               f' Height="56" Margin="4,4,10,4" {KEY}/>\n')
    for k, caption in enumerate(directions):
        out.append(f'{i}<RadioButton x:Name="rbt{prefix}_{2 + k}" Grid.Row="{1 + k // 2}" Grid.Column="{k % 2}"'
                   f' GroupName="grpSensS{n}" Content="{caption}" FontSize="18" Margin="12,0,4,0"'
                   f' VerticalAlignment="Center" {RADIO}/>\n')
    warning_row = 1 + direction_rows
    out.append(f'{i}<Image Grid.Row="{warning_row}" Grid.Column="0" Source="#218" Width="36" Height="36"'
               ' Margin="12,0,0,0" HorizontalAlignment="Left" VerticalAlignment="Center" Visibility="Collapsed"/>\n')
    out.append(f'{i}<TextBlock Grid.Row="{warning_row}" Grid.ColumnSpan="2" Text="Seuil S{n} en dehors du calibre"'
               f' {TEXT_FONT} FontSize="16" Foreground="{WARN}" TextWrapping="Wrap" Margin="58,0,8,0"'
               ' VerticalAlignment="Center" Visibility="Collapsed"/>\n')
    out.append('    </Grid>\n')
    return "".join(out)


def threshold_popup(cls, root, panel, exit_name, directions, comment):
    rows = (len(directions) + 1) // 2
    height = 14 + 70 + 54 * rows + 56 + EXIT_ROW + 4
    out = [head(cls, 960, height, comment)]
    out.append(f'  <Grid x:Name="{root}" Background="{{StaticResource BorderBackGroundBrush}}">\n')
    out.append(row_definitions(["*", str(EXIT_ROW)], "    "))
    out.append(column_definitions(["*", "*"], "    "))
    for n in (1, 2):
        out.append(threshold_panel(f"grd{panel}S{n}", f"grd{panel}S{n}", n, directions, n - 1))
    out.append(exit_key("    ", exit_name, 'Grid.Row="1" Grid.Column="1"'))
    out.append('  </Grid>\n</UserControl>\n')
    return "".join(out)


def slope_popup():
    columns, rows = 3, 6
    period_row = 60
    height = 12 + 76 + 12 + 44 + rows * period_row + EXIT_ROW
    out = [head("Wnd_Pente", 780, height, "The slope of one channel: whether it is tested, its value (threshold S1)"
                " and the slope period, indexes 22 (10 ms) .. 39 (1 hour) at children 5..22.")]
    out.append('  <Border Background="{StaticResource BorderBackGroundBrush}">\n')
    out.append('    <Grid x:Name="grdPente">\n')
    out.append(row_definitions(["12", "76", "12", "44"] + [str(period_row)] * rows + [str(EXIT_ROW)], "      "))
    out.append(column_definitions(["*"] * columns, "      "))
    i = "      "
    out.append(f'{i}<Rectangle Grid.Row="1" Grid.ColumnSpan="{columns}" Margin="14,0,14,0" Fill="{PANEL}"/>\n')
    out.append(f'{i}<CheckBox x:Name="chkgrdPente_1" Grid.Row="1" Grid.ColumnSpan="2" Content="?Pente active"'
               f' FontSize="20" Margin="28,0,4,0" VerticalAlignment="Center" {BOX}/>\n')
    out.append(f'{i}<Button x:Name="btngrdPente_2" Grid.Row="1" Grid.Column="2" Content="2.500 V" FontSize="20"'
               f' Height="60" Margin="4,0,24,0" {KEY}/>\n')
    out.append(f'{i}<Rectangle Grid.Row="2" Grid.ColumnSpan="{columns}" Height="2" Margin="14,0,14,0"'
               ' VerticalAlignment="Bottom" Fill="{StaticResource BorderBrushBlue}"/>\n')
    out.append(f'{i}<Grid x:Name="grdEtiquettePeriode" Grid.Row="3" Grid.ColumnSpan="{columns}" Margin="14,0,14,0">\n')
    out.append(f'{i}  <Rectangle Fill="{{StaticResource BackgroundEtiquetteBrush}}"/>\n')
    out.append(f'{i}  <TextBlock Text="?Période" {TITLE_FONT} FontSize="20" Foreground="{TEXT}" Margin="14,0,0,0"'
               ' VerticalAlignment="Center"/>\n')
    out.append(f'{i}</Grid>\n')
    for k, caption in enumerate(PERIODS):
        row, column = 4 + k % rows, k // rows
        out.append(f'{i}<RadioButton x:Name="rbtgrdPente_{5 + k}" Grid.Row="{row}" Grid.Column="{column}"'
                   f' GroupName="grpPente" Content="?{caption}" FontSize="17" Margin="28,0,4,0"'
                   f' VerticalAlignment="Center" {RADIO}/>\n')
    out.append(exit_key(i, "btngrdPente_22", f'Grid.Row="{4 + rows}" Grid.Column="{columns - 1}"'))
    out.append('    </Grid>\n  </Border>\n</UserControl>\n')
    return "".join(out)


def main():
    files = [
        (os.path.join(LAYOUTS, "157_Wnd_Pente.xaml"), slope_popup()),
        (os.path.join(LAYOUTS, "167_Wnd_Seuil.xaml"),
         threshold_popup("Wnd_Seuil", "grdSeuil", "Seuil", "btngrdSeuil_2",
                         ["&gt; supérieur", "&lt; inférieur", "Front montant", "Front descendant"],
                         "Thresholds S1 and S2 of one channel in the start or stop condition.")),
        (os.path.join(LAYOUTS, "168_Wnd_SeuilAlarme.xaml"),
         threshold_popup("Wnd_SeuilAlarme", "grdSeuilAlarme", "Alarme", "btngrdSeuilAlarme_2",
                         ["&gt; supérieur", "&lt; inférieur"],
                         "Thresholds S1 and S2 of one channel in an alarm; radio button 2 is below, 3 above.")),
    ]
    return run(files, ME)


if __name__ == "__main__":
    raise SystemExit(main())
