#!/usr/bin/env python3
"""Writes the layouts of the channel pickers from the tables below:

    179_Wnd_ValidationVoie.xaml                             the six-input channel boxes
    184_Wnd_ValidationVoieSingle.xaml                       one input, 20-input model
    185_Wnd_ValidationVoieSingle10Channels.xaml             one input, 10-input model
    186_Wnd_ValidationVoieSingleAndFunction.xaml            one channel or function channel
    187_Wnd_ValidationVoieSingleAndFunction10Channels.xaml  the same, 10-input model
    126_Wnd_AcquisitionVoie.xaml                            the acquired channels, 20-input model
    127_Wnd_AcquisitionVoie10Channelsxaml.xaml              the same, 10-input model
    180_Wnd_ValidationVoieCustom.xaml                       the custom display groups
    181_Wnd_ValidationVoieCustom10Channels.xaml             the same, 10-input model
    182_Wnd_ValidationVoieMultiple.xaml                     the targets of a channel copy
    183_Wnd_ValidationVoieMultiple10Channels.xaml           the same, 10-input model

The code finds the elements by these names and addresses the children of
"grdValidVoie", "grdGroupeOngletVoie", "grdVoieSelection" and
"grdFonctionSelection" by their index, so the child order is part of the
layouts: the tables list each grid's children in order (the function grid's
separator line comes after its four cells).

    python3 scripts/generate_channel_pickers.py          # writes the layouts
    python3 scripts/generate_channel_pickers.py --check  # fails when one is stale
"""
import os

from layout_files import LAYOUTS, TEXT_FONT, popup_control, run, xml

ME = "generate_channel_pickers.py"

RADIO_GROUP = "grpVoie"
EXIT_IMAGE = "#237"
TAB_STYLE = "Button_DarkTheme_Group"
CELL_STYLE = "RadioButtonGros"
BOX_STYLE = "CheckBoxGeante"
EXIT_STYLE = "Button_DarkTheme"

def head(cls, w, h, what):
    return popup_control(cls, w, h, f"{ME}. {what}")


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
    out = head(cls="Wnd_ValidationVoie", w=960, h=520,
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
    out = head(cls=cls, w=1000, h=height, what=what)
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


# ---- the check-box popups: acquired channels, custom groups, copy targets ----
# Their tabs, cells and keys are addressed by child index like the pickers';
# the boxes are check boxes in rows of four.
BOX_HEIGHT = 56
SMALL_TEXT = f'{TEXT_FONT} FontSize="18" Foreground="#FFE6EBF0"'
OK_IMAGE = "#325"
# The cancel key shows the exit cross: picture 207 is the status bar's.
CANCEL_IMAGE = "#237"
CONNECTOR_IMAGE = "#318"
CONNECTOR_PITCH = 28  # pin spacing of the connector picture
CONNECTOR_EDGE = 32   # x of pin 1 in the picture


def check_grid(name, boxes, row, margin, extra=""):
    """boxes: (name, text) in rows of four; extra: further children after them."""
    rows = (len(boxes) + CELL_COLUMNS - 1) // CELL_COLUMNS
    g = f'    <Grid x:Name="{name}" Grid.Column="1" Grid.Row="{row}" Margin="{margin}">\n'
    g += '      <Grid.RowDefinitions>\n'
    for _ in range(rows):
        g += f'        <RowDefinition Height="{BOX_HEIGHT}"/>\n'
    g += '        <RowDefinition Height="*"/>\n      </Grid.RowDefinitions>\n      <Grid.ColumnDefinitions>\n'
    for _ in range(CELL_COLUMNS):
        g += '        <ColumnDefinition Width="*"/>\n'
    g += '      </Grid.ColumnDefinitions>\n'
    for i, (box, text) in enumerate(boxes):
        g += (f'      <CheckBox x:Name="{box}" Grid.Row="{i // CELL_COLUMNS}" Grid.Column="{i % CELL_COLUMNS}" '
              f'Margin="8,0,4,0" VerticalAlignment="Center"\n'
              f'                Content="{xml(text)}" Style="{{StaticResource {BOX_STYLE}}}"/>\n')
    return g + extra + '    </Grid>\n'


def connector_panel():
    """The special inputs' connector: the picture, its 25 pin numbers (1..13 above,
    14..25 below) and the legend (child 26); collapsed in the layout."""
    p = ('      <Grid x:Name="grdVoiesLogiques" Grid.Row="1" Grid.RowSpan="4" Grid.ColumnSpan="4" '
         'Visibility="Collapsed">\n')
    p += (f'        <Image Source="{CONNECTOR_IMAGE}" Width="400" Height="90" HorizontalAlignment="Left" '
          'VerticalAlignment="Top" Margin="16,24,0,0"/>\n')
    for pin in range(1, 26):
        top = pin <= 13
        k = pin - 1 if top else pin - 14
        x = 16 + CONNECTOR_EDGE + k * CONNECTOR_PITCH + (0 if top else CONNECTOR_PITCH // 2) - 12
        y = 2 if top else 116
        p += (f'        <TextBlock Text="{pin}" Width="24" TextAlignment="Center" HorizontalAlignment="Left" '
              f'VerticalAlignment="Top" Margin="{x},{y},0,0" {TEXT_FONT} FontSize="15" Foreground="#FFB8C2CC"/>\n')
    p += (f'        <TextBlock Text="broches" HorizontalAlignment="Left" VerticalAlignment="Top" Margin="12,142,0,0" '
          f'{SMALL_TEXT}/>\n')
    return p + '      </Grid>\n'


def tab_column(tabs, counts, caption, span):
    """The tab grid: the caption, then each tab (followed by its count text
    when counts is set); children in that order."""
    out = (f'    <Grid x:Name="grdGroupeOnglet" Grid.Column="0" Grid.RowSpan="{span}" '
           'Background="{StaticResource BackgroundEtiquetteBrush}">\n')
    out += '      <Grid x:Name="grdGroupeOngletVoie" Margin="10,10,10,10">\n        <Grid.RowDefinitions>\n'
    out += '          <RowDefinition Height="40"/>\n'
    for _ in tabs:
        out += '          <RowDefinition Height="42"/>\n'
    out += '          <RowDefinition Height="*"/>\n        </Grid.RowDefinitions>\n'
    if counts:
        out += ('        <Grid.ColumnDefinitions>\n          <ColumnDefinition Width="*"/>\n'
                '          <ColumnDefinition Width="50"/>\n        </Grid.ColumnDefinitions>\n')
    cols = ' Grid.ColumnSpan="2"' if counts else ''
    out += (f'        <TextBlock Grid.Row="0"{cols} Text="{xml(caption)}" {TEXT_FONT} FontSize="20" Foreground="#FFE6EBF0"\n'
            f'                   Margin="4,0,0,0" VerticalAlignment="Center"/>\n')
    for row, (name, text) in enumerate(tabs, start=1):
        out += (f'        <Button x:Name="{name}" Grid.Row="{row}" Margin="0,3,0,3" Content="{xml(text)}" FontSize="18" '
                f'Style="{{StaticResource {EXIT_STYLE}}}"/>\n')
        if counts:
            out += (f'        <TextBlock Grid.Row="{row}" Grid.Column="1" Text="" {TEXT_FONT} FontSize="18" '
                    'Foreground="#FFE6EBF0"\n                   Margin="6,0,0,0" VerticalAlignment="Center"/>\n')
    return out + '      </Grid>\n    </Grid>\n'


def image_key(name, image, align, margin):
    return (f'      <Button x:Name="{name}" Width="120" Height="60" HorizontalAlignment="{align}" VerticalAlignment="Center"\n'
            f'              Margin="{margin}" Style="{{StaticResource {EXIT_STYLE}}}">\n'
            f'        <Image Source="{image}" Width="40" Height="40"/>\n      </Button>\n')


def acquisition_voie(cls, tabs, count, what):
    """The acquired-channel popup: tabs with their counts, the period line and
    the group box, the channel boxes with the connector panel after them, the
    function boxes, then the logic box, the exit key and the functions box."""
    boxes = [(f"chkgrdVoie_{i}", f"Voie {i + 1}") for i in range(count)]
    out = head(cls=cls, w=1000, h=590, what=what)
    out += '  <Grid x:Name="grdAcquisitionVoie" Background="{StaticResource BorderBackGroundBrush}">\n'
    out += ('    <Grid.ColumnDefinitions>\n      <ColumnDefinition Width="240"/>\n'
            '      <ColumnDefinition Width="*"/>\n    </Grid.ColumnDefinitions>\n')
    out += ('    <Grid.RowDefinitions>\n      <RowDefinition Height="64"/>\n      <RowDefinition Height="*"/>\n'
            '      <RowDefinition Height="74"/>\n      <RowDefinition Height="84"/>\n    </Grid.RowDefinitions>\n')
    out += tab_column(tabs, True, "Groupes", 4)
    out += '    <Grid x:Name="grdGroupeSelection" Grid.Column="1" Grid.Row="0" Margin="16,6,12,0">\n'
    out += ('      <Grid.ColumnDefinitions>\n        <ColumnDefinition Width="Auto"/>\n'
            '        <ColumnDefinition Width="*"/>\n        <ColumnDefinition Width="300"/>\n'
            '      </Grid.ColumnDefinitions>\n')
    out += (f'      <TextBlock Grid.Column="0" {SMALL_TEXT} VerticalAlignment="Center">'
            '<Run Text="Période "/><Run Text="d\'échantillonage max. :"/></TextBlock>\n')
    out += (f'      <TextBlock Grid.Column="1" Text="1ms" {TEXT_FONT} FontSize="22" Foreground="#FF2F8FE0" '
            'Margin="10,0,0,0" VerticalAlignment="Center"/>\n')
    out += ('      <CheckBox x:Name="chkgrdMesure_0" Grid.Column="2" VerticalAlignment="Center" '
            f'Content="Sélectionner le groupe" Style="{{StaticResource CheckBoxGrande}}"/>\n')
    out += '    </Grid>\n'
    out += check_grid("grdVoieSelection", boxes, 1, "16,8,12,0", connector_panel())
    out += check_grid("grdFonctionSelection", [(f"chkgrdFonction_{j}", f"FA{j + 1}") for j in range(4)], 2,
                      "16,8,12,0")
    out += '    <Grid x:Name="grdExit" Grid.Column="1" Grid.Row="3">\n'
    out += ('      <CheckBox x:Name="chkgrdLogique" HorizontalAlignment="Left" VerticalAlignment="Center" '
            'Margin="24,0,0,0" Content="Voies logiques" Style="{StaticResource CheckBoxGrande}"/>\n')
    out += image_key("btnAcquisitionExit", EXIT_IMAGE, "Right", "0,0,20,0")
    out += ('      <CheckBox x:Name="chkgrdFonctions" HorizontalAlignment="Left" VerticalAlignment="Center" '
            'Margin="290,0,0,0" Content="Fonctions" Style="{StaticResource CheckBoxGrande}"/>\n')
    out += '    </Grid>\n  </Grid>\n</UserControl>\n'
    return out


def selection_popup(cls, root, tabs, count, what, custom):
    """The custom-group editor (custom) or the copy-target selector: the
    edited group's arrows (custom only), the tabs, the refusal text with the
    reset key or the group box, the channel and function boxes, the keys."""
    boxes = [(f"chkgrdVoie_{i}", f"{i + 1}") for i in range(count)]
    out = head(cls=cls, w=1000, h=560, what=what)
    out += f'  <Grid x:Name="{root}" Background="{{StaticResource BorderBackGroundBrush}}">\n'
    out += ('    <Grid.ColumnDefinitions>\n      <ColumnDefinition Width="208"/>\n'
            '      <ColumnDefinition Width="*"/>\n    </Grid.ColumnDefinitions>\n')
    out += ('    <Grid.RowDefinitions>\n      <RowDefinition Height="64"/>\n      <RowDefinition Height="*"/>\n'
            '      <RowDefinition Height="74"/>\n      <RowDefinition Height="84"/>\n    </Grid.RowDefinitions>\n')
    out += tab_column(tabs, False, "Groupes", 4)
    if custom:
        out += '    <Grid x:Name="grdTab" Grid.Column="1" Grid.Row="3" HorizontalAlignment="Left" Margin="20,0,0,0">\n'
        out += ('      <Grid.ColumnDefinitions>\n        <ColumnDefinition Width="80"/>\n'
                '        <ColumnDefinition Width="200"/>\n        <ColumnDefinition Width="80"/>\n'
                '      </Grid.ColumnDefinitions>\n')
        out += ('      <Button x:Name="btngrdLeft" Grid.Column="0" Width="72" Height="60" '
                f'Style="{{StaticResource {EXIT_STYLE}}}">\n        <Image Source="#273" Width="32" Height="32"/>\n'
                '      </Button>\n')
        out += (f'      <TextBlock Grid.Column="1" Text="1-20" {TEXT_FONT} FontSize="24" Foreground="#FFE6EBF0" '
                'TextAlignment="Center" VerticalAlignment="Center"/>\n')
        out += ('      <Button x:Name="btngrdRight" Grid.Column="2" Width="72" Height="60" '
                f'Style="{{StaticResource {EXIT_STYLE}}}">\n        <Image Source="#309" Width="32" Height="32"/>\n'
                '      </Button>\n    </Grid>\n')
    out += '    <Grid x:Name="grdGroupeSelection" Grid.Column="1" Grid.Row="0" Margin="16,6,12,0">\n'
    out += (f'      <TextBlock Text="Trop de voies sélectionnées" {TEXT_FONT} FontSize="20" Foreground="#FFE05050" '
            'HorizontalAlignment="Left" VerticalAlignment="Center" Visibility="Collapsed"/>\n')
    if custom:
        out += ('      <Button x:Name="chkgrdMesure_0" Width="300" Height="52" HorizontalAlignment="Right" '
                f'Content="Reinitialiser les voies" Style="{{StaticResource {EXIT_STYLE}}}"/>\n')
    else:
        out += ('      <CheckBox x:Name="chkgrdMesure_0" Width="300" HorizontalAlignment="Right" VerticalAlignment="Center" '
                'Content="Sélectionner le groupe" Style="{StaticResource CheckBoxGrande}"/>\n')
    out += '    </Grid>\n'
    out += check_grid("grdVoieSelection", boxes, 1, "16,8,12,0")
    out += check_grid("grdFonctionSelection", [(f"chkgrdFonction_{j}", f"FA{j + 1}") for j in range(4)], 2,
                      "16,8,12,0")
    out += '    <Grid x:Name="grdExit" Grid.Column="1" Grid.Row="3">\n'
    if custom:
        out += image_key("btnVoieSingleExit_31", EXIT_IMAGE, "Right", "0,0,20,0")
    else:
        out += image_key("btnExitCancel", CANCEL_IMAGE, "Right", "0,0,160,0")
        out += image_key("btnExitOK", OK_IMAGE, "Right", "0,0,20,0")
    out += '    </Grid>\n  </Grid>\n</UserControl>\n'
    return out


ACQUISITION_TABS = ([(f"btngrdAcquisitionGroupe_{k}", f"{20 * k + 1}-{20 * k + 20}") for k in range(10)]
                    + [(SPECIAL_TAB, "Voies Speciales")])
ACQUISITION_TABS10 = [("btngrdAcquisitionGroupe_0", "1-10"), (SPECIAL_TAB, "Voies Speciales")]
SELECTION_TABS = ([(f"btngrdAcquisitionGroupe_{k + 1}", f"{20 * k + 1}-{20 * k + 20}") for k in range(10)]
                  + [("btngrdAcquisitionGroupe_Spe_11", "Voies Speciales")])
SELECTION_TABS10 = [("btngrdAcquisitionGroupe_1", "1-10"), ("btngrdAcquisitionGroupe_Spe_11", "Voies Speciales")]

LAYOUTS_WRITTEN = {
    "179_Wnd_ValidationVoie.xaml": validation_voie,
    "184_Wnd_ValidationVoieSingle.xaml": lambda: picker(
        "Wnd_ValidationVoieSingle", "One input: the group tabs (grdGroupeOngletVoie: caption, ten module tabs, "
        "the special tab) and twenty cells.", TWENTY_TABS, cells(20), None, "Groupes"),
    "185_Wnd_ValidationVoieSingle10Channels.xaml": lambda: picker(
        "Wnd_ValidationVoieSingle10Channels", "One input of the 10-input model: two tabs and ten cells.",
        [("btngrdAcquisitionGroupe_0", "1-10"), (SPECIAL_TAB, "Voies Speciales")], cells(10), None, "Groupes"),
    "186_Wnd_ValidationVoieSingleAndFunction.xaml": lambda: picker(
        "Wnd_ValidationVoieSingleAndFunction", "One channel or function channel: the group tabs, twenty cells, "
        "four function cells.", TWENTY_TABS, cells(20), FUNCTIONS, "Groupes"),
    "187_Wnd_ValidationVoieSingleAndFunction10Channels.xaml": lambda: picker(
        "Wnd_ValidationVoieSingleAndFunction10Channels", "One channel or function channel of the 10-input model: "
        "two tabs, ten cells, four function cells.",
        [("btngrdAcquisitionGroupe_0", "A1-A10"), (SPECIAL_TAB, "Fonctions Logiques")], cells(10), FUNCTIONS,
        "Groupes"),
    "126_Wnd_AcquisitionVoie.xaml": lambda: acquisition_voie(
        "Wnd_AcquisitionVoie", ACQUISITION_TABS, 20, "Tab t at child 2t + 1 of grdGroupeOngletVoie with its count "
        "at 2t + 2; twenty boxes, then the connector panel (child 20)."),
    "127_Wnd_AcquisitionVoie10Channelsxaml.xaml": lambda: acquisition_voie(
        "Wnd_AcquisitionVoie10Channelsxaml", ACQUISITION_TABS10, 10, "Two tabs with their counts; ten boxes, then "
        "the connector panel (child 10)."),
    "180_Wnd_ValidationVoieCustom.xaml": lambda: selection_popup(
        "Wnd_ValidationVoieCustom", "grdVoieMultipleCustom", SELECTION_TABS, 20, "The custom groups: ten module "
        "tabs and the special tab (children 1..11), twenty boxes, four function boxes.", True),
    "181_Wnd_ValidationVoieCustom10Channels.xaml": lambda: selection_popup(
        "Wnd_ValidationVoieCustom10Channels", "grdVoieMultipleCustom", SELECTION_TABS10, 10, "The custom groups of "
        "the 10-input model: two tabs, ten boxes, four function boxes.", True),
    "182_Wnd_ValidationVoieMultiple.xaml": lambda: selection_popup(
        "Wnd_ValidationVoieMultiple", "grdAcquisitionVoie", SELECTION_TABS, 20, "The copy targets: ten module tabs "
        "and the special tab (children 1..11), twenty boxes.", False),
    "183_Wnd_ValidationVoieMultiple10Channels.xaml": lambda: selection_popup(
        "Wnd_ValidationVoieMultiple10Channels", "grdAcquisitionVoie", SELECTION_TABS10, 10, "The copy targets of the "
        "10-input model: two tabs, ten boxes.", False),
}


def main():
    files = ((os.path.join(LAYOUTS, name), make()) for name, make in LAYOUTS_WRITTEN.items())
    return run(files, ME)


if __name__ == "__main__":
    raise SystemExit(main())
