#!/usr/bin/env python3
"""Writes the text keyboard's layout, resources/layouts/173_Wnd_Texte.xaml:
five key grids of four rows of 14 cells (upper and lower case in QWERTY and
AZERTY, and the accents), 266 keys in all, each grid holding only its keys in
the order of their numbers, so that a key's index in its grid is its role.

    python3 scripts/generate_text_keyboard.py          # writes the layout
    python3 scripts/generate_text_keyboard.py --check  # fails when it is stale
"""
import os

from layout_files import TOP, popup_control, run
ME = "generate_text_keyboard.py"
LAYOUT = os.path.join(TOP, "resources", "layouts", "173_Wnd_Texte.xaml")

# The character keys from index 7, in index order (the last is the space bar).
UPPER = list("ABCDEFGHIJKLMNOPQRSTUVWXYZ+*()<>{}_?&#!%$\"^@:") + [" "]
LOWER = list("abcdefghijklmnopqrstuvwxyz0123456789-/;,.[]='") + [" "]
ACCENT = list("~¿½¾£¤¼³°µ±²|æãäåœàáâçñ~ßëìíýÿšèéêîïöôüùõóòøûü") + [" "]

# The four rows, cells 1.. in order (cell 0 and the right-hand cells hold the
# editing and layout keys).
ARRANGEMENTS = {
    "grdMaj": ["!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"", "ZXCVBNM<>?"],
    "grdMajFR": ["!@#$%^&*()_+", "AZERTYUIOP{}", "QSDFGHJKLM\"", "WXCVBN?:<>"],
    "grdMin": ["1234567890-=", "qwertyuiop[]", "asdfghjkl;'", "zxcvbnm,./"],
    "grdMinFR": ["1234567890-=", "azertyuiop[]", "qsdfghjklm'", "wxcvbn,;./"],
    "grdAccent": ["¿½¼¾£µ±°²³¤|", "àáâãäåæßçñœ~", "èéêëìíîïýÿš", "òóôõöøùüûü"],
}
# grid: (key name prefix, first number, character keys, captions of keys 1 and 2)
GRIDS = [
    ("grdMaj", "btngrdMaj_", 0, UPPER, ("1a", "à")),
    ("grdMajFR", "btngrdMaj_", 53, UPPER, ("1a", "à")),
    ("grdMin", "btngrdMin_", 0, LOWER, ("A", "à")),
    ("grdMinFR", "btngrdMin_", 53, LOWER, ("A", "à")),
    ("grdAccent", "btngrdAccent_", 0, ACCENT, ("A", "1a")),
]

ICONS = {  # index: (row, cell, path data, colour, width, height)
    0: (0, 0, "M 4,24 L 18,8 L 34,8 L 34,24 Z M 12,15 L 22,25", "#FFF0B030", 40, 32),
    3: (0, 13, "M 12,4 L 2,14 L 12,24 M 2,14 L 30,14", "#FFE6EBF0", 32, 28),
    4: (1, 13, "M 20,4 L 30,14 L 20,24 M 30,14 L 2,14", "#FFE6EBF0", 32, 28),
    5: (2, 12, "M 14,2 L 4,14 L 14,26", "#FF3C9FFF", 18, 28),
    6: (2, 13, "M 4,2 L 14,14 L 4,26", "#FF3C9FFF", 18, 28),
}


def xml(text):
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
    return "{}" + text if text.startswith("{") else text  # a brace escaped from markup extensions


def cells(grid, chars):
    """(row, cell, span) of each key index of a grid."""
    at = {k: (r, c, 1) for k, (r, c, *_rest) in ICONS.items()}
    at[1] = (2, 0, 1)
    at[2] = (3, 0, 1)
    free = {}
    for r, row in enumerate(ARRANGEMENTS[grid]):
        for c, ch in enumerate(row, start=1):
            free.setdefault(ch, []).append((r, c))
    for i, ch in enumerate(chars):
        k = 7 + i
        if ch == " ":
            at[k] = (3, 11, 3)  # the space bar, three cells wide
        elif chars.count(ch) > len(free[ch]):
            at[k] = (*free[ch][0], 1)  # two keys in one cell (the accents' "~")
        else:
            at[k] = (*free[ch].pop(0), 1)  # keys of one caption take its cells in order
    return at


def keys(grid, prefix, first, chars, layout_captions):
    at = cells(grid, chars)
    out = []
    for k in range(7 + len(chars)):
        r, c, span = at[k]
        name = f"{prefix}{first + k}"
        place = f'Grid.Row="{r}" Grid.Column="{c}"' + (f' Grid.ColumnSpan="{span}"' if span > 1 else "")
        if k in ICONS:
            _, _, data, colour, w, h = ICONS[k]
            out.append(f'        <Button x:Name="{name}" {place} Margin="3" Style="{{StaticResource Button_DarkTheme}}">\n'
                       f'          <Path Data="{data}" Stroke="{colour}" StrokeThickness="4" StrokeLineJoin="Round" '
                       f'StrokeStartLineCap="Round" StrokeEndLineCap="Round" Width="{w}" Height="{h}"/>\n'
                       f'        </Button>')
            continue
        caption = layout_captions[k - 1] if k in (1, 2) else chars[k - 7]
        size = 20 if k in (1, 2) else 24
        out.append(f'        <Button x:Name="{name}" {place} Margin="3" Content="{xml(caption)}" FontSize="{size}" '
                   f'Style="{{StaticResource Button_DarkTheme}}"/>')
    return out


def layout():
    grids = []
    for grid, prefix, first, chars, captions in GRIDS:
        rows = "\n".join('          <RowDefinition Height="62"/>' for _ in range(4))
        cols = "\n".join('          <ColumnDefinition Width="66"/>' for _ in range(14))
        shown = "Visible" if grid == "grdMaj" else "Collapsed"
        grids.append(f'''      <Grid x:Name="{grid}" Visibility="{shown}">
        <Grid.RowDefinitions>
{rows}
        </Grid.RowDefinitions>
        <Grid.ColumnDefinitions>
{cols}
        </Grid.ColumnDefinitions>
''' + "\n".join(keys(grid, prefix, first, chars, captions)) + "\n      </Grid>")
    opening = popup_control("Wnd_Texte", 960, 500, ME + ". The text keyboard: the prompt, the\n       edited text"
                            " (child 0 of grdTexte), five key grids of which one shows, exit and cancel.")
    return opening + f'''  <Grid x:Name="grdWndTexte" Background="{{StaticResource BorderBackGroundBrush}}">
    <Grid.RowDefinitions>
      <RowDefinition Height="52"/>
      <RowDefinition Height="76"/>
      <RowDefinition Height="260"/>
      <RowDefinition Height="*"/>
    </Grid.RowDefinitions>
    <Grid x:Name="grdLegende">
      <Rectangle Fill="{{StaticResource BackgroundEtiquetteBrush}}"/>
      <TextBlock Text="" FontFamily="Fonts/Fonts.zip#Tahoma" FontSize="22" Foreground="#FFE6EBF0"
                 Margin="20,0,20,0" VerticalAlignment="Center"/>
      <Rectangle Height="2" VerticalAlignment="Bottom" Fill="{{StaticResource BorderBrushBlue}}"/>
    </Grid>
    <Grid x:Name="grdTexte" Grid.Row="1" Margin="15,10,15,4">
      <TextBox Text="" FontSize="32" FontWeight="Bold" Style="{{StaticResource TextBoxSpecial}}" VerticalContentAlignment="Center"/>
    </Grid>
    <Grid Grid.Row="2" Margin="15,0,15,0">
{chr(10).join(grids)}
    </Grid>
    <Button x:Name="btnTexteCancel" Grid.Row="3" Width="200" Height="60" HorizontalAlignment="Left" Margin="18,0,0,8"
            Style="{{StaticResource Button_DarkTheme}}">
      <Path Data="M 4,4 L 36,36 M 36,4 L 4,36" Stroke="#FFE05050" StrokeThickness="6" StrokeStartLineCap="Round"
            StrokeEndLineCap="Round" Width="40" Height="40"/>
    </Button>
    <Button x:Name="btnTexteExit" Grid.Row="3" Width="200" Height="60" HorizontalAlignment="Right" Margin="0,0,18,8"
            Style="{{StaticResource Button_DarkTheme}}">
      <Path Data="M 4,22 L 18,36 L 44,6" Stroke="#FF50C060" StrokeThickness="6" StrokeLineJoin="Round"
            StrokeStartLineCap="Round" StrokeEndLineCap="Round" Width="48" Height="42"/>
    </Button>
  </Grid>
</UserControl>
'''


def main():
    return run([(LAYOUT, layout())], ME)


if __name__ == "__main__":
    raise SystemExit(main())
