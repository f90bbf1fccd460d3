#!/usr/bin/env python3
"""Writes the layouts of the channel pickers from the tables below:

    179_Wnd_ValidationVoie.xaml                             the six-input channel boxes
    184_Wnd_ValidationVoieSingle.xaml                       one input, 20-input model
    185_Wnd_ValidationVoieSingle10Channels.xaml             one input, 10-input model
    186_Wnd_ValidationVoieSingleAndFunction.xaml            one channel or function channel
    187_Wnd_ValidationVoieSingleAndFunction10Channels.xaml  the same, 10-input model

The code finds the elements by these names and addresses the children of
"grdValidVoie", "grdGroupeOngletVoie", "grdVoieSelection" and
"grdFonctionSelection" by their index, so the child order is part of the
layouts: the tables list each grid's children in order (the function grid's
separator line comes after its four cells).

    python3 scripts/generate_channel_pickers.py          # writes the layouts
    python3 scripts/generate_channel_pickers.py --check  # fails when one is stale
"""
import os
import sys

from layout_files import write_or_check

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYOUTS = os.path.join(TOP, "resources", "layouts")

RADIO_GROUP = "grpVoie"
EXIT_IMAGE = "#237"
TAB_STYLE = "Button_DarkTheme_Group"
CELL_STYLE = "RadioButtonGros"
BOX_STYLE = "CheckBoxGeante"
EXIT_STYLE = "Button_DarkTheme"
TEXT_FONT = 'FontFamily="Fonts/Fonts.zip#Tahoma"'

HEADER = '''<UserControl x:Class="QAR.{cls}"
    xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation"
    xmlns:x="http://schemas.microsoft.com/winfx/2006/xaml"
    Width="{w}" Height="{h}" BorderBrush="{{StaticResource WindowBorderBrush}}" BorderThickness="2">
  <!-- Written by scripts/generate_channel_pickers.py. {what} -->
'''


def xml(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace('"', "&quot;")


def exit_key(name, where, indent):
    pad = " " * indent
    where = f" {where}" if where else ""
    return (f'{pad}<Button x:Name="{name}"{where} Width="120" Height="60" HorizontalAlignment="Right"\n'
            f'{pad}        VerticalAlignment="Center" Margin="0,0,20,0" Style="{{StaticResource {EXIT_STYLE}}}">\n'
            f'{pad}  <Image Source="{EXIT_IMAGE}" Width="40" Height="40"/>\n'
            f'{pad}</Button>\n')


# ---- the six-input channel boxes ----
# Children of grdValidVoie in order: (name, row, column, layout caption); the
# exit key follows as child 12.
VALID_BOXES = ([(f"chkgrdValidVoie_{n}", n, 0, f"Voie A{n + 1}") for n in range(6)]
               + [(f"chkgrdValidVoie_{6 + j}", j, 1, f"Funct A{j + 1}") for j in range(4)]
               + [("chkgrdValidVoie_10", 4, 1, "Fonctions"), ("chkgrdValidVoie_11", 5, 1, "Voies logiques ")])
VALID_EXIT = "btngrdValidVoie_12"


def validation_voie():
    out = HEADER.format(cls="Wnd_ValidationVoie", w=960, h=520,
                        what="Twelve boxes (children 0..11 of grdValidVoie), then the exit key (child 12).")
    out += '  <Grid x:Name="grdValidVoie" Background="{StaticResource BorderBackGroundBrush}" Margin="0">\n'
    out += '    <Grid.RowDefinitions>\n'
    out += '      <RowDefinition Height="18"/>\n'
    for _ in range(6):
        out += '      <RowDefinition Height="66"/>\n'
    out += '      <RowDefinition Height="*"/>\n    </Grid.RowDefinitions>\n'
    out += ('    <Grid.ColumnDefinitions>\n      <ColumnDefinition Width="*"/>\n'
            '      <ColumnDefinition Width="*"/>\n    </Grid.ColumnDefinitions>\n')
    for name, row, col, caption in VALID_BOXES:
        out += (f'    <CheckBox x:Name="{name}" Grid.Row="{row + 1}" Grid.Column="{col}" Margin="32,0,8,0" '
                f'VerticalAlignment="Center"\n'
                f'              Content="{xml(caption)}" Style="{{StaticResource {BOX_STYLE}}}"/>\n')
    out += exit_key(VALID_EXIT, 'Grid.Row="7" Grid.Column="1"', 4)
    out += '  </Grid>\n</UserControl>\n'
    return out


# ---- the group-paged pickers ----
MODULE_TABS = [(f"btngrdAcquisitionGroupe_{k}", f"{chr(65 + k)}1-{chr(65 + k)}20") for k in range(10)]
SPECIAL_TAB = "btngrdAcquisitionGroupe_Spe_10"
CELL_COLUMNS = 4
CELL_HEIGHT = 62


def picker(cls, what, tabs, cells, functions, caption):
    """tabs: (name, text) of the module tabs then the special tab (children 1.. of
    grdGroupeOngletVoie); cells: (name, text) of grdVoieSelection's children;
    functions: the same for grdFonctionSelection, or None."""
    rows = (len(cells) + CELL_COLUMNS - 1) // CELL_COLUMNS
    height = 40 + rows * CELL_HEIGHT + (CELL_HEIGHT + 34 if functions else 0) + 96
    height = max(height, 90 + len(tabs) * 44)
    out = HEADER.format(cls=cls, w=1000, h=height, what=what)
    out += '  <Grid x:Name="grdAcquisitionVoie" Background="{StaticResource BorderBackGroundBrush}">\n'
    out += ('    <Grid.ColumnDefinitions>\n      <ColumnDefinition Width="208"/>\n'
            '      <ColumnDefinition Width="*"/>\n    </Grid.ColumnDefinitions>\n')
    out += '    <Grid.RowDefinitions>\n      <RowDefinition Height="*"/>\n'
    if functions:
        out += f'      <RowDefinition Height="{CELL_HEIGHT + 34}"/>\n'
    out += '      <RowDefinition Height="96"/>\n    </Grid.RowDefinitions>\n'
    span = 3 if functions else 2
    # The tabs: a caption, then one key per group.
    out += (f'    <Grid x:Name="grdGroupeOnglet" Grid.Column="0" Grid.RowSpan="{span}" '
            'Background="{StaticResource BackgroundEtiquetteBrush}">\n')
    out += '      <Grid x:Name="grdGroupeOngletVoie" Margin="10,10,10,10">\n        <Grid.RowDefinitions>\n'
    out += '          <RowDefinition Height="40"/>\n'
    for _ in tabs:
        out += '          <RowDefinition Height="44"/>\n'
    out += '          <RowDefinition Height="*"/>\n        </Grid.RowDefinitions>\n'
    out += (f'        <TextBlock Grid.Row="0" Text="{xml(caption)}" {TEXT_FONT} FontSize="20" Foreground="#FFE6EBF0"\n'
            f'                   Margin="4,0,0,0" VerticalAlignment="Center"/>\n')
    for row, (name, text) in enumerate(tabs, start=1):
        out += (f'        <Button x:Name="{name}" Grid.Row="{row}" Margin="0,3,0,3" Content="{xml(text)}" '
                f'Style="{{StaticResource {TAB_STYLE}}}"/>\n')
    out += '      </Grid>\n    </Grid>\n'

    def radio_grid(name, items, row, margin, separator=False):
        """The cells in rows of four; a separator line above them comes after
        the cells among the children, so that cell i stays child i."""
        g = f'    <Grid x:Name="{name}" Grid.Column="1" Grid.Row="{row}" Margin="{margin}">\n'
        g += '      <Grid.RowDefinitions>\n'
        if separator:
            g += '        <RowDefinition Height="18"/>\n'
        for _ in range((len(items) + CELL_COLUMNS - 1) // CELL_COLUMNS):
            g += f'        <RowDefinition Height="{CELL_HEIGHT}"/>\n'
        g += '        <RowDefinition Height="*"/>\n      </Grid.RowDefinitions>\n      <Grid.ColumnDefinitions>\n'
        for _ in range(CELL_COLUMNS):
            g += '        <ColumnDefinition Width="*"/>\n'
        g += '      </Grid.ColumnDefinitions>\n'
        first_row = 1 if separator else 0
        for i, (cell, text) in enumerate(items):
            g += (f'      <RadioButton x:Name="{cell}" Grid.Row="{first_row + i // CELL_COLUMNS}" '
                  f'Grid.Column="{i % CELL_COLUMNS}" GroupName="{RADIO_GROUP}" Margin="8,0,4,0"\n'
                  f'                   VerticalAlignment="Center" Content="{xml(text)}" '
                  f'Style="{{StaticResource {CELL_STYLE}}}"/>\n')
        if separator:
            g += (f'      <Rectangle Grid.Row="0" Grid.ColumnSpan="{CELL_COLUMNS}" Height="2" VerticalAlignment="Top" '
                  'Margin="8,0,12,0" Fill="{StaticResource BorderBrushBlue}"/>\n')
        return g + '    </Grid>\n'

    out += radio_grid("grdVoieSelection", cells, 0, "16,20,12,0")
    if functions:
        out += radio_grid("grdFonctionSelection", functions, 1, "16,0,12,0", separator=True)
    out += f'    <Grid x:Name="grdExit" Grid.Column="1" Grid.Row="{span - 1}">\n'
    out += exit_key("btnVoieSingleExit_31", "", 6)
    out += '    </Grid>\n  </Grid>\n</UserControl>\n'
    return out


def cells(count, first_letter="A"):
    return [(f"chkgrdVoie_{11 + i}", f"{first_letter}{i + 1}") for i in range(count)]


FUNCTIONS = [(f"chkgrdFonction_{j}", f"FA{j + 1}") for j in range(4)]
TWENTY_TABS = MODULE_TABS + [(SPECIAL_TAB, "Fonctions Logiques")]

LAYOUTS_WRITTEN = {
    "179_Wnd_ValidationVoie.xaml": validation_voie,
    "184_Wnd_ValidationVoieSingle.xaml": lambda: picker(
        "Wnd_ValidationVoieSingle", "One input: the group tabs (grdGroupeOngletVoie: caption, ten module tabs, "
        "the special tab) and twenty cells.", TWENTY_TABS, cells(20), None, "?Groupes :"),
    "185_Wnd_ValidationVoieSingle10Channels.xaml": lambda: picker(
        "Wnd_ValidationVoieSingle10Channels", "One input of the 10-input model: two tabs and ten cells.",
        [("btngrdAcquisitionGroupe_0", "1-10"), (SPECIAL_TAB, "Voies Speciales")], cells(10), None, "?Groupes :"),
    "186_Wnd_ValidationVoieSingleAndFunction.xaml": lambda: picker(
        "Wnd_ValidationVoieSingleAndFunction", "One channel or function channel: the group tabs, twenty cells, "
        "four function cells.", TWENTY_TABS, cells(20), FUNCTIONS, "Groupes"),
    "187_Wnd_ValidationVoieSingleAndFunction10Channels.xaml": lambda: picker(
        "Wnd_ValidationVoieSingleAndFunction10Channels", "One channel or function channel of the 10-input model: "
        "two tabs, ten cells, four function cells.",
        [("btngrdAcquisitionGroupe_0", "A1-A10"), (SPECIAL_TAB, "Fonctions Logiques")], cells(10), FUNCTIONS,
        "Groupes"),
}


def main():
    files = ((os.path.join(LAYOUTS, name), make()) for name, make in LAYOUTS_WRITTEN.items())
    return write_or_check(files, TOP, "generate_channel_pickers.py", "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
