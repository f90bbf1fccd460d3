#!/usr/bin/env python3
"""Writes the layouts of the period and speed choice popups:

    158_Wnd_Periode.xaml          sampling period of the acquisition
    165_Wnd_SamplingPeriod.xaml   averaging time of one input
    190_Wnd_VitessePapier.xaml    paper speed of the graphic plot
    191_Wnd_VitesseReticule.xaml  time per division of the screen chart
    192_Wnd_VitesseTexte.xaml     interval of the text plot

The windows address their buttons by index: the named grid holds the radio
buttons first, in value order (the child index of a button is its choice
number), then the exit key, and nothing else. The buttons fill the columns
one after the other, top to bottom; the captions written here are design
texts, replaced by the windows at load.

    python3 scripts/generate_choice_popups.py          # writes the layouts
    python3 scripts/generate_choice_popups.py --check  # fails when one is stale
"""
import os

from layout_files import KEY, LAYOUTS, RADIO, popup_control, run

ME = "generate_choice_popups.py"

TOP_SPACE = 14
EXIT_ROW = 84

# (resource, class, grid, radio names, exit key, design captions, columns, width, row height, comment)
POPUPS = [
    (158, "Wnd_Periode", "grdPeriode", [f"rbtgrdPeriode_{10 + i}" for i in range(20)], "btnPeriodeExit",
     ["1 ms", "2 ms", "5 ms", "10 ms", "20 ms", "50 ms", "100 ms", "200 ms", "500 ms", "1 s", "2 s", "5 s", "10 s",
      "20 s", "30 s", "1 min", "2 min", "5 min", "10 min", "20 min"], 2, 640, 44,
     "The sampling period of the acquisition: indexes 19 (1 ms) .. 38 (20 min) at children 0..19, the exit key at 20."),
    (165, "Wnd_SamplingPeriod", "grdSamplingPeriode", [f"rbtgrdSampPeriode_{10 + i}" for i in range(7)],
     "btnSamplingPeriodeExit", ["1 ms", "2 ms", "5 ms", "10 ms", "20 ms", "50 ms", "100 ms"], 1, 380, 52,
     "The averaging time of one input: indexes 0 (1 ms) .. 6 (100 ms) at children 0..6, the exit key at 7."),
    (190, "Wnd_VitessePapier", "grdVitessePapier", [f"rbtgrdVitessePapier_{i}" for i in range(11)],
     "btngrdVitessePapier_11",
     ["1 mm/min", "2 mm/min", "5 mm/min", "10 mm/min", "20 mm/min", "1 mm/s", "2 mm/s", "5 mm/s", "10 mm/s",
      "20 mm/s", "25 mm/s"], 2, 580, 72,
     "The paper speed of the graphic plot: indexes 5 (1 mm/min) .. 15 (25 mm/s) at children 0..10, the exit key at 11."),
    (191, "Wnd_VitesseReticule", "grdVitesseReticule", [f"rbtgrdVitesseReticule_{8 + i}" for i in range(14)],
     "btngrdVitesseReticule_22",
     ["100 ms/div.", "200 ms/div.", "500 ms/div.", "1 s/div.", "2 s/div.", "5 s/div.", "10 s/div.", "20 s/div.",
      "30 s/div.", "1 mn/div.", "2 mn/div.", "5 mn/div.", "10 mn/div.", "20 mn/div."], 2, 580, 52,
     "The time per division of the screen chart: indexes 25 (100 ms/div.) .. 38 (20 mn/div.) at children 0..13,"
     " the exit key at 14."),
    (192, "Wnd_VitesseTexte", "grdVitesseTexte", [f"rbtgrdVitesseTexte_{i}" for i in range(12)],
     "btngrdVitesseTexte_11",
     ["1 s", "2 s", "5 s", "10 s", "20 s", "30 s", "1 min", "2 min", "5 min", "10 min", "20 min", "1 heure"], 2, 620,
     52, "The interval of the text plot: indexes 28 (1 s) .. 39 (1 hour) at children 0..11, the exit key at 12."),
]


def popup(cls, grid, radios, exit_key, captions, columns, width, row_height, comment):
    rows = (len(radios) + columns - 1) // columns
    height = TOP_SPACE + rows * row_height + EXIT_ROW + 4
    group = "grp" + grid[3:]
    out = [popup_control(cls, width, height, f"{ME}. {comment}"),
           f'  <Grid x:Name="{grid}" Background="{{StaticResource BorderBackGroundBrush}}">\n',
           '    <Grid.RowDefinitions>\n',
           f'      <RowDefinition Height="{TOP_SPACE}"/>\n']
    out += [f'      <RowDefinition Height="{row_height}"/>\n'] * rows
    out += [f'      <RowDefinition Height="{EXIT_ROW}"/>\n', '    </Grid.RowDefinitions>\n']
    if columns > 1:
        out += ['    <Grid.ColumnDefinitions>\n'] + ['      <ColumnDefinition Width="*"/>\n'] * columns
        out += ['    </Grid.ColumnDefinitions>\n']
    for i, (name, caption) in enumerate(zip(radios, captions)):
        row, column = 1 + i % rows, i // rows
        out.append(f'    <RadioButton x:Name="{name}" Grid.Row="{row}" Grid.Column="{column}" GroupName="{group}"'
                   f' Content="?{caption}" Margin="32,0,8,0" VerticalAlignment="Center" {RADIO}/>\n')
    out.append(f'    <Button x:Name="{exit_key}" Grid.Row="{rows + 1}" Grid.Column="{columns - 1}" Width="140" Height="64"'
               f' HorizontalAlignment="Right" Margin="0,0,20,14" {KEY}>\n'
               '      <Image Source="#237" Width="40" Height="40"/>\n'
               '    </Button>\n')
    out.append('  </Grid>\n</UserControl>\n')
    return "".join(out)


def main():
    files = [(os.path.join(LAYOUTS, f"{resource}_{cls}.xaml"), popup(cls, *rest)) for resource, cls, *rest in POPUPS]
    return run(files, ME)


if __name__ == "__main__":
    raise SystemExit(main())
