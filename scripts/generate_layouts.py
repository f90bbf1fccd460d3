#!/usr/bin/env python3
"""Writes the layouts of the user-control classes that are not built yet.

Each such class gets resources/layouts/NNN_ClassName.xaml (or the short name
of FILE_NAMES in place of the class name): a page (1,024 x
600) with its status bar and bargraph panels where the page embeds them, a
window (a framed popup) or a control, each showing its class name, with the
return or exit key that the class's code binds (ui/shell/minimal_user_control.h
gives the naming rules). The layouts written by hand (HAND_WRITTEN) are left
alone. When a class's own work builds its real layout, add it to
HAND_WRITTEN. The classes are those of the catalogue, ui/shell/user_control_classes.h.

    python3 scripts/generate_layouts.py          # writes the layouts
    python3 scripts/generate_layouts.py --check  # fails when one is stale
"""
import os
import re
import sys

from layout_files import LAYOUTS, TEXT_FONT, TITLE_FONT, TOP, WINDOW_FRAME, run, user_control

ME = "generate_layouts.py"

CATALOGUE = os.path.join(TOP, "ui", "shell", "user_control_classes.h")


def read_classes():
    """(layout id, class, kind) of each class of the catalogue's X-macro."""
    text = open(CATALOGUE, encoding="utf-8").read()
    body = text[text.index("#define QAR_USER_CONTROL_CLASSES(X)"):]
    body = body[:body.index("// clang-format on")]
    classes = [(int(layout), cls, kind.lower())
               for cls, kind, layout in re.findall(r"X\((\w+), (Page|Window|Control), (\d+)\)", body)]
    if not classes:
        sys.exit(f"no class found in {CATALOGUE}")
    return sorted(classes)


CLASSES = read_classes()

HAND_WRITTEN = {"Page_Garde", "Page_Home", "Status", "Wnd_Abort", "Wnd_Attention", "Wnd_Capteur", "Wnd_CopieVoie", "Wnd_Couleur",
                "Wnd_Erreur", "Wnd_Filtre", "Wnd_FormatNombre", "Wnd_Info", "Wnd_Modbus", "Wnd_Network", "Wnd_Num",
                "Wnd_PositionVoie", "Wnd_SelectPositionVoie", "Wnd_SSID", "Wnd_Texte", "Wnd_Time", "Wnd_Transfo", "Wnd_TypeEntree",
                "Wnd_VNC", "Wnd_VoiesSpeciales"}
# The file window, its replay question and the version window.
HAND_WRITTEN |= {"Wnd_Fichier", "Wnd_Play", "Wnd_Version"}
# Layouts another script writes from its own tables (scripts/generate_channel_pickers.py,
# scripts/generate_trace_page.py).
HAND_WRITTEN |= {"Page_Ft", "Wnd_ValidationVoie", "Wnd_ValidationVoieSingle", "Wnd_ValidationVoieSingle10Channels",
                 "Wnd_ValidationVoieSingleAndFunction", "Wnd_ValidationVoieSingleAndFunction10Channels",
                 "Wnd_AcquisitionVoie", "Wnd_AcquisitionVoie10Channelsxaml", "Wnd_ValidationVoieCustom",
                 "Wnd_ValidationVoieCustom10Channels", "Wnd_ValidationVoieMultiple", "Wnd_ValidationVoieMultiple10Channels"}
# (scripts/generate_dmm_layouts.py)
HAND_WRITTEN |= {"Page_DMM810", "Page_DMM810_6channels", "Bargraph", "BargraphDMM", "BargraphDMM10Channels",
                 "BargraphDMM_FT", "BargraphEPA", "Page_DMM"}
# The channel table (scripts/generate_channel_table.py).
HAND_WRITTEN |= {"Page_Voie"}
# The single-channel page.
HAND_WRITTEN |= {"Page_VoieAnalogique"}
# The logic channel page (scripts/generate_logic_page.py) and the alarm window
# (scripts/generate_alarm_window.py).
HAND_WRITTEN |= {"Page_VoieLogique", "Wnd_Alarme"}
# The XY page (scripts/generate_xy_page.py).
HAND_WRITTEN |= {"Page_XY"}
# The power view (scripts/generate_power_view.py).
HAND_WRITTEN |= {"Page_VisualisationEPA"}
# The screen settings of the power view.
HAND_WRITTEN |= {"Wnd_ConfEcranEPA"}
# The acquisition page.
HAND_WRITTEN |= {"Page_Trigger"}
# The popups of the condition tables' rows (scripts/generate_threshold_popups.py).
HAND_WRITTEN |= {"Wnd_Pente", "Wnd_Seuil", "Wnd_SeuilAlarme"}
# The power-network set-up page and the colour popup of the power analysis.
HAND_WRITTEN |= {"Page_AnalyseReseau", "Wnd_CouleurEPA"}
# The period and speed choice popups (scripts/generate_choice_popups.py).
HAND_WRITTEN |= {"Wnd_Periode", "Wnd_SamplingPeriod", "Wnd_VitessePapier", "Wnd_VitesseReticule", "Wnd_VitesseTexte"}
# The function channels page (scripts/generate_function_page.py) and its two windows.
HAND_WRITTEN |= {"Page_Fonction", "Wnd_FonctionVoies", "Wnd_Fonction"}
# The power-analysis recording page and its parameter popup
# (scripts/generate_epa_record_page.py).
HAND_WRITTEN |= {"Page_TriggerEPA", "Wnd_ParamEPA"}
# The service screens (scripts/generate_service_screens.py).
HAND_WRITTEN |= {"Page_Ajustage", "Page_Damier", "Wnd_Ajustage", "Wnd_Etalonnage", "Wnd_Reglage"}
# The start and stop condition popups (scripts/generate_condition_popups.py).
HAND_WRITTEN |= {"Wnd_Start", "Wnd_Stop"}
# The screen layout, paper chart options and memory plot windows of the trace pages.
HAND_WRITTEN |= {"Wnd_ConfEcran", "Wnd_Papier", "Wnd_TraceMemoire"}
# The configuration page and its four small popups (scripts/generate_config_page.py).
HAND_WRITTEN |= {"Page_Config", "Wnd_Langue", "Wnd_Lumin", "Wnd_Suppl", "Wnd_Verrouillage"}
# The popups of the trace screens (scripts/generate_trace_popups.py).
HAND_WRITTEN |= {"Wnd_BlocFichier", "Wnd_Calcul", "Wnd_Calibre", "Wnd_ChoixParam", "Wnd_ChoixVoie", "Wnd_FctMath"}

# Layout files named by a short form of their class's name (the x:Class
# inside names the class all the same).
FILE_NAMES = {"Wnd_VoiesSpeciales": "Wnd_VoiesK"}

# The controls a page embeds: (class, element name, shown in the layout).
EMBEDDED = {
    "Page_AnalyseReseau": [("BargraphEPA", "usrBargraphEPA", True), ("Status", "usrStatusEPA", True)],
    "Page_Config": [("BargraphDMM", "usrBargraphConfig", True),
                    ("BargraphDMM10Channels", "usrBargraph10ChannelsConfig", False),
                    ("BargraphEPA", "usrBargraphEPAConfig", False), ("Status", "usrStatusConfig", True)],
    "Page_DMM": [("Status", "usrStatusDMM", True)],
    "Page_Fonction": [("BargraphDMM", "usrBargraphFonction", True),
                      ("BargraphDMM10Channels", "usrBargraph10ChannelsConfig", False),
                      ("Status", "usrStatusFonction", True)],
    "Page_Trigger": [("BargraphDMM", "usrBargraphTrigger", True),
                     ("BargraphDMM10Channels", "usrBargraph10ChannelsConfig", False),
                     ("Status", "usrStatusTrigger", True)],
    "Page_TriggerEPA": [("BargraphEPA", "usrBargraphTriggerEPA", True), ("Status", "usrStatusTriggerEPA", True)],
    "Page_Voie": [("Status", "usrStatusVoies", True)],
    "Page_VoieAnalogique": [("BargraphDMM", "usrBargraphVoieAnalogique", True),
                            ("BargraphDMM10Channels", "usrBargraph10ChannelsConfig", False),
                            ("Status", "usrStatusVoieAnalogique", True)],
    "Page_VoieLogique": [("BargraphDMM", "usrBargraphLogique", True),
                         ("BargraphDMM10Channels", "usrBargraph10ChannelsConfig", False),
                         ("BargraphEPA", "usrBargraphEPALogique", False), ("Status", "usrVoieLogique", True)],
    "Page_XY": [("Status", "usrStatusXY", True)],
}

# Windows that show a message text "txt<Subject>" under their title.
MESSAGE_WINDOWS = {"Wnd_Erreur", "Wnd_Info", "Wnd_Abort"}

# Sizes of the controls.
CONTROL_SIZES = {
    "Bargraph": (263, 541), "BargraphDMM": (263, 541), "BargraphDMM10Channels": (263, 541),
    "BargraphDMM_FT": (263, 541), "BargraphEPA": (261, 541),
}
BARGRAPH_WIDTH = 263



# Key pictures: a left arrow (return) and a cross (close).
RETURN_ICON = ('<Path Data="M 30,4 L 4,22 L 30,40 M 4,22 L 60,22" Stroke="#FFE6EBF0" StrokeThickness="5" '
               'StrokeStartLineCap="Round" StrokeEndLineCap="Round" StrokeLineJoin="Round" Width="64" Height="44"/>')
CLOSE_ICON = ('<Path Data="M 4,4 L 36,36 M 36,4 L 4,36" Stroke="#FFE05050" StrokeThickness="6" '
              'StrokeStartLineCap="Round" StrokeEndLineCap="Round" Width="40" Height="40"/>')


def subject(cls):
    for prefix in ("Page_", "Wnd_"):
        if cls.startswith(prefix):
            return cls[len(prefix):]
    return cls


def name_plate(cls, row, col=None, span=None, size=40):
    where = f'Grid.Row="{row}"'
    if col is not None:
        where += f' Grid.Column="{col}"'
    if span:
        where += f' Grid.ColumnSpan="{span}"'
    return (f'    <Border {where} Margin="32" Background="{{StaticResource BorderBackGroundBrush}}"\n'
            f'            BorderBrush="{{StaticResource WindowBorderBrush}}" BorderThickness="2" CornerRadius="8">\n'
            f'      <Grid>\n'
            f'        <Rectangle Height="3" Width="220" Fill="{{StaticResource BorderBrushBlue}}" '
            f'VerticalAlignment="Center" Margin="0,90,0,0"/>\n'
            f'        <TextBlock x:Name="txtClassName" Text="{cls}" {TITLE_FONT} FontSize="{size}"\n'
            f'                   Foreground="#FFE6EBF0" HorizontalAlignment="Center" VerticalAlignment="Center"/>\n'
            f'      </Grid>\n'
            f'    </Border>\n')


def page(cls):
    embedded = EMBEDDED.get(cls, [])
    has_status = any(c == "Status" for c, _, _ in embedded)
    bargraphs = [e for e in embedded if e[0] != "Status"]
    root = "grdPg" + subject(cls)
    out = user_control(cls)
    out += f'  <Grid x:Name="{root}" Background="{{StaticResource BackGroundBrush}}">\n'
    out += '    <Grid.RowDefinitions>\n'
    out += '      <RowDefinition Height="59"/>\n      <RowDefinition Height="*"/>\n'
    if not has_status:
        out += '      <RowDefinition Height="88"/>\n'
    out += '    </Grid.RowDefinitions>\n'
    out += '    <Grid.ColumnDefinitions>\n      <ColumnDefinition Width="*"/>\n'
    if bargraphs:
        out += f'      <ColumnDefinition Width="{BARGRAPH_WIDTH}"/>\n'
    out += '    </Grid.ColumnDefinitions>\n'
    if not has_status:
        out += ('    <Rectangle Grid.Row="0" Grid.ColumnSpan="2" Fill="{StaticResource BackgroundEtiquetteBrush}"/>\n'
                '    <Rectangle Grid.Row="0" Grid.ColumnSpan="2" Height="2" VerticalAlignment="Bottom" '
                'Fill="{StaticResource BorderBrushBlue}"/>\n')
    out += name_plate(cls, 1)
    for c, name, shown in bargraphs:
        vis = '' if shown else ' Visibility="Collapsed"'
        out += f'    <QAR:{c} x:Name="{name}" Grid.Row="1" Grid.Column="1" VerticalAlignment="Top"{vis}/>\n'
    for c, name, _ in embedded:
        if c == "Status":
            out += f'    <QAR:{c} x:Name="{name}" Grid.Row="0" Grid.ColumnSpan="2"/>\n'
    if not has_status:
        out += (f'    <Button x:Name="btn{subject(cls)}Exit" Grid.Row="2" Grid.ColumnSpan="2" Width="140" Height="64"\n'
                f'            HorizontalAlignment="Right" Margin="0,0,24,16" Style="{{StaticResource Button_DarkTheme}}">\n'
                f'      {RETURN_ICON}\n'
                f'    </Button>\n')
    out += '  </Grid>\n</UserControl>\n'
    return out


def window(cls):
    subj = subject(cls)
    message = cls in MESSAGE_WINDOWS
    height = 300 if message else 240
    out = user_control(cls, 600, height, WINDOW_FRAME)
    out += f'  <Grid x:Name="grd{subj}" Background="{{StaticResource BorderBackGroundBrush}}">\n'
    out += ('    <Grid.RowDefinitions>\n      <RowDefinition Height="56"/>\n      <RowDefinition Height="*"/>\n'
            '      <RowDefinition Height="76"/>\n    </Grid.RowDefinitions>\n')
    out += '    <Rectangle Grid.Row="0" Fill="{StaticResource BackgroundEtiquetteBrush}"/>\n'
    out += ('    <Rectangle Grid.Row="0" Height="2" VerticalAlignment="Bottom" '
            'Fill="{StaticResource BorderBrushBlue}"/>\n')
    out += (f'    <TextBlock x:Name="txtClassName" Grid.Row="0" Text="{cls}" {TITLE_FONT} FontSize="22"\n'
            f'               Foreground="#FFE6EBF0" Margin="20,0,20,0" VerticalAlignment="Center"/>\n')
    if message:
        out += (f'    <TextBlock x:Name="txt{subj}" Grid.Row="1" Text="" {TEXT_FONT} FontSize="22" TextWrapping="Wrap"\n'
                f'               Foreground="#FFE6EBF0" Margin="24,12,24,0" TextAlignment="Center"\n'
                f'               HorizontalAlignment="Center" VerticalAlignment="Center"/>\n')
    out += (f'    <Button x:Name="btn{subj}Exit" Grid.Row="2" Width="120" Height="56" HorizontalAlignment="Right"\n'
            f'            Margin="0,0,16,12" Style="{{StaticResource Button_DarkTheme}}">\n'
            f'      {CLOSE_ICON}\n'
            f'    </Button>\n')
    out += '  </Grid>\n</UserControl>\n'
    return out


def control(cls):
    w, h = CONTROL_SIZES[cls]
    out = user_control(cls, w, h)
    out += (f'  <Grid x:Name="grd{cls}" Background="{{StaticResource BorderBackGroundBrush}}" Margin="4,8,0,0">\n'
            f'    <Rectangle Stroke="{{StaticResource BorderBrushBlue}}" StrokeThickness="1" RadiusX="4" RadiusY="4"/>\n'
            f'    <TextBlock x:Name="txtClassName" Text="{cls}" {TITLE_FONT} FontSize="20" Foreground="#FFB8C4D0"\n'
            f'               HorizontalAlignment="Center" VerticalAlignment="Center"/>\n'
            f'  </Grid>\n</UserControl>\n')
    return out


def layouts():
    for layout_id, cls, kind in CLASSES:
        if cls in HAND_WRITTEN:
            continue
        text = {"page": page, "window": window, "control": control}[kind](cls)
        yield os.path.join(LAYOUTS, f"{layout_id:03d}_{FILE_NAMES.get(cls, cls)}.xaml"), text


def main():
    return run(layouts(), ME)


if __name__ == "__main__":
    sys.exit(main())
