#!/usr/bin/env python3
"""Writes the XY page's layout, resources/layouts/124_Page_XY.xaml, and its
element table, ui/trace/page_xy_elements.h, from one description.

The page has 176 named elements. The two numeric side panels (24 and 14
channel cells in pair rows, the pair rows after 17 and 13 other children of
their panel) are the time-domain page's legends, built by the same code
(scripts/generate_trace_page.py); the plot area, the command bar, the replay
position bar and the status bar are described here. The element table lists
every named element in document order with its kind, and the groups of
elements the page attaches one handler to.

    python3 scripts/generate_xy_page.py          # writes both files
    python3 scripts/generate_xy_page.py --check  # fails when one is stale
"""
import os

from generate_trace_page import (DIM_TEXT, GRATICULE, LEFT_ARROW, LINE, TEXT, arrow_button, button, module_legends,
                                 rect, slider_keys, text)
from layout_files import TOP, Node, at, element_table, run, tree_files, tree_layout

ME = "generate_xy_page.py"
LAYOUT = os.path.join(TOP, "resources", "layouts", "124_Page_XY.xaml")
HEADER = os.path.join(TOP, "ui", "trace", "page_xy_elements.h")

KINDS = {
    "Grid": "kXyGrid", "TextBlock": "kXyTextBlock", "Button": "kXyButton", "RepeatButton": "kXyRepeatButton",
    "Rectangle": "kXyRectangle", "Polyline": "kXyPolyline", "Image": "kXyImage", "Slider": "kXySlider",
    "QAR:Status": "kXyStatus",
}

# The plot: the X scale band on top (the square moves up when it is hidden),
# the Y scale to the left of the square.
X_SCALE_HEIGHT = 36
Y_SCALE_WIDTH = 58  # the Y scale's column and a gap of 2: the page places the square by the column's width
DIVISIONS = 10
SIDE = 480  # the square until the page sizes it

# ---- the plot area ----

# The measurement panel: one text per label slot of the plot, in slot order
# (inputs A1..A6 on the first row, function channels FA1..FA4 on the second).
MEASURE_SLOTS = [(f"A{k + 1}", 0, k) for k in range(6)] + [(f"FA{k + 1}", 1, k) for k in range(4)]


def reticule():
    """The grid lines of the plot: the background picture and the trace image,
    then eleven vertical and eleven horizontal lines (the divisions' edges)."""
    children = [
        Node("Image", "imgXYBMP", at(HorizontalAlignment="Left", VerticalAlignment="Top", Stretch="Fill",
                                     **{"Grid.RowSpan": str(DIVISIONS), "Grid.ColumnSpan": str(DIVISIONS)}),
             collapsed=True),
        Node("Image", "imgXY", at(HorizontalAlignment="Left", VerticalAlignment="Top", Stretch="None",
                                  **{"Grid.RowSpan": str(DIVISIONS), "Grid.ColumnSpan": str(DIVISIONS)})),
    ]
    for k in range(DIVISIONS + 1):
        edge = "Right" if k == DIVISIONS else "Left"
        children.append(rect(None, Fill=GRATICULE if 0 < k < DIVISIONS else LINE, Width="1",
                             HorizontalAlignment=edge, **at(col=min(k, DIVISIONS - 1), rowspan=DIVISIONS)))
    for k in range(DIVISIONS + 1):
        edge = "Bottom" if k == DIVISIONS else "Top"
        children.append(rect(None, Fill=GRATICULE if 0 < k < DIVISIONS else LINE, Height="1",
                             VerticalAlignment=edge, **at(row=min(k, DIVISIONS - 1), colspan=DIVISIONS)))
    return Node("Grid", "grdReticule", at(row=1, HorizontalAlignment="Left", VerticalAlignment="Top",
                                          Margin=f"{Y_SCALE_WIDTH},0,0,0", Width=str(SIDE), Height=str(SIDE)),
                children).grid(rows=["*"] * DIVISIONS, cols=["*"] * DIVISIONS)


def y_scale():
    """The graduated Y scale: ten blocks of three, an axis line, the grid of
    graduations and the rotated caption. Only the first block carries eleven
    graduations (top to bottom, each centred on its grid line but the lowest,
    which sits on the square's bottom edge: the grid overhangs the square by
    half a division at the top, the page sizes it to the square); the other
    nine keep the captions' places."""
    children = []
    for k in range(DIVISIONS):
        first = k == 0
        children.append(rect(None, collapsed=not first, Stroke=LINE, StrokeThickness="1", Width="1",
                             HorizontalAlignment="Right"))
        if first:
            marks = [text(None, "", 10, DIM_TEXT, HorizontalAlignment="Right",
                          VerticalAlignment="Bottom" if i == DIVISIONS else "Center", Margin="0,0,5,0", **at(row=i))
                     for i in range(DIVISIONS + 1)]
            children.append(Node("Grid", None, at(VerticalAlignment="Top", Margin=f"0,-{SIDE // 20},0,0",
                                                  Height=str(SIDE + SIDE // 20)), marks).grid(
                rows=["2*"] * DIVISIONS + ["*"]))
        else:
            children.append(Node("Grid", None, {}, [], collapsed=True))
        caption = text(f"txtgrdEchelleY_{3 * k + 2}", "", 11, DIM_TEXT, collapsed=not first,
                       HorizontalAlignment="Left", VerticalAlignment="Center", RenderTransformOrigin="0.5,0.5")
        caption.children.append(Node("TextBlock.RenderTransform", None, {}, [Node("RotateTransform", None,
                                                                                  {"Angle": "-90"})]))
        children.append(caption)
    return Node("Grid", "grdEchelleY", at(row=1, HorizontalAlignment="Left", VerticalAlignment="Top",
                                          Width=str(Y_SCALE_WIDTH - 2), Height=str(SIDE)), children)


def x_scale():
    """The X scale band: eleven graduations left to right, each centred on
    its grid line (the band overhangs the square by half a division at both
    ends, the page sizes it to the square), under the caption."""
    marks = [text(None, "", 10, DIM_TEXT, HorizontalAlignment="Center", VerticalAlignment="Bottom",
                  Margin="0,0,0,1", **at(row=1, col=i)) for i in range(DIVISIONS + 1)]
    caption = text("txtEchelleX", "", 12, DIM_TEXT, HorizontalAlignment="Center", VerticalAlignment="Center",
                   **at(row=0, colspan=DIVISIONS + 1))
    return Node("Grid", "grdEchelleX", at(row=0, HorizontalAlignment="Left",
                                          Margin=f"{Y_SCALE_WIDTH - SIDE // 20},0,0,0",
                                          Width=str(SIDE + SIDE // 10), Height=str(X_SCALE_HEIGHT)),
                marks + [caption]).grid(
        rows=["*", "Auto"], cols=["*"] * (DIVISIONS + 1))


def bound(name, align):
    """The top (or bottom) values of the ten label slots' channels, stacked
    from the square's top (or bottom) corner."""
    labels = [text(None, "", 10, DIM_TEXT, collapsed=True, HorizontalAlignment="Right", Margin="0,1,5,1",
                   **at(row=k)) for k in range(DIVISIONS)]
    return Node("Grid", name, at(row=1, HorizontalAlignment="Left", VerticalAlignment=align,
                                 Width=str(Y_SCALE_WIDTH - 2)), labels).grid(rows=["Auto"] * DIVISIONS)


def plot_area():
    polyline = {"Stroke": "#FFFFFFFF", "StrokeThickness": "1", "Points": "0,0 0,0"}
    overlay = at(HorizontalAlignment="Left", VerticalAlignment="Top")
    square = Node("Grid", "grdVoieXY", at(row=1, HorizontalAlignment="Left", VerticalAlignment="Top",
                                         Margin=f"{Y_SCALE_WIDTH},0,0,0", Width=str(SIDE), Height=str(SIDE)), [
        Node("Polyline", "plnCurseur1", dict(overlay, **polyline), collapsed=True),
        Node("Polyline", "plnCurseur2", dict(overlay, **polyline), collapsed=True),
        Node("Polyline", "plnMesure", dict(overlay, **polyline), collapsed=True),
        text("txtCurseurXY", "", 12, TEXT, collapsed=True, **overlay),
    ])
    children = [
        rect("recgrdXY_0", Fill="#FF000000", **at(row=1)),
        reticule(),
        square,
        x_scale(),
        y_scale(),
        bound("grdMaxY", "Top"),
        bound("grdMinY", "Bottom"),
        Node("Grid", "grdMesureXY", at(row=0, rowspan=2, HorizontalAlignment="Left", VerticalAlignment="Top",
                                       Margin="60,40,0,0", Background="#CC1F252C"),
             [text(None, label, 13, TEXT, Margin="6,3,6,3", **at(row=row, col=col))
              for label, row, col in MEASURE_SLOTS]
             ).grid(rows=["Auto"] * 2, cols=["Auto"] * 6),
        Node("Grid", "grdPlay", at(row=1, HorizontalAlignment="Center", VerticalAlignment="Center",
                                   Background="#E01F252C"),
             [text(None, "", 20, TEXT, Margin="16,10,4,10"),
              text(None, "", 20, TEXT, Margin="4,10,16,10", **at(col=1))], collapsed=True).grid(cols=["Auto", "Auto"]),
        arrow_button("btnPleinEcran", LEFT_ARROW, collapsed=True, Width="44", Height="44",
                     HorizontalAlignment="Right", VerticalAlignment="Top", Margin="0,4,4,0", **at(rowspan=2)),
        slider_bar(),
    ]
    return Node("Grid", "grdXY", at(row=1, col=1, Margin="2,2,2,4"), children).grid(
        rows=["Auto", "*", "Auto"])


# ---- the command bar ----

# Commands 0..12: (caption or icon, collapsed). The page writes the captions
# of all but 6 and 7: command 6 (the memory plot on paper) and command 7 (the
# cursors) show the layout's pictures.
MEMORY_PLOT_ICON = ("M 6,2 L 26,2 L 26,30 L 6,30 Z M 9,22 L 13,12 L 17,20 L 21,8 L 24,16 "
                    "M 9,26 L 23,26")
CURSOR_ICON = ("M 8,2 L 8,30 M 24,2 L 24,30 M 8,16 L 24,16 M 8,16 L 12,12 M 8,16 L 12,20 M 24,16 L 20,12 "
               "M 24,16 L 20,20")
COMMANDS = [
    ("Configuration\nécran", False), ("Tracé oui", False), ("Effacer", False), ("Voie X", False),
    ("Voie Y", True), ("Lire fichier", True), (MEMORY_PLOT_ICON, False), (CURSOR_ICON, True),
    ("Curseurs\nsur voie A1", True), ("Zoom\nentre curseurs", True), ("Calibre /\nPosition", True),
    ("Plein écran", False), ("Retour zoom", True),
]

# The two picture keys (memory plot and cursors) share a row, so that the
# ten keys of the memory output with its cursors fit the screen's height.
COMMAND_PAIRS = {6: (6, 0), 7: (6, 1)}


def command_bar():
    children = []
    for i, (caption, collapsed) in enumerate(COMMANDS):
        row, col = COMMAND_PAIRS.get(i, (i, None))
        place = dict(at(row=row, col=col, colspan=None if col is not None else 2), Height="52", Margin="6,3,6,3")
        if caption.startswith("M "):
            icon = Node("Path", attrs={"Data": caption, "Stroke": TEXT, "StrokeThickness": "2",
                                       "StrokeStartLineCap": "Round", "StrokeEndLineCap": "Round", "Width": "32",
                                       "Height": "32"})
            children.append(Node("Button", f"btngrdBoutonsXY_{i}", dict(place, Style="{StaticResource Button_DarkTheme}"),
                                 [icon], collapsed=collapsed))
        else:
            children.append(button(f"btngrdBoutonsXY_{i}", caption, collapsed, **place))
    return Node("Grid", "grdBoutonsXY", at(row=1, col=2, Width="185", Height="541", VerticalAlignment="Top",
                                            Background="{StaticResource BorderBackGroundBrush}"),
                children).grid(rows=["Auto"] * len(COMMANDS) + ["*"], cols=["*", "*"])


def slider_bar():
    """The replay position bar, in the plot area's last row: shown, it takes
    its height from the square's row, and the page sizes the square to what
    is left."""
    return Node("Grid", "grdSlider", at(row=2, VerticalAlignment="Bottom", Height="56",
                                         Background="#E0232A32"), [
        *slider_keys(whole_record_collapsed=False),
        button("btngrdSlider_5", "Zoom", Margin="4", **at(col=5)),
    ], collapsed=True).grid(cols=["50", "*", "50", "70", "70", "70"])


def page():
    return Node("Grid", "grdPgXY", {"Background": "{StaticResource BackGroundBrush}"}, [
        *module_legends(at(row=1), "btngrdHideDMM_2", None),
        rect("backgroundDMM", collapsed=True, Fill="{StaticResource BackGroundBrush}", **at(rowspan=2, colspan=3)),
        plot_area(),
        command_bar(),
        Node("QAR:Status", "usrStatusXY", at(row=0, colspan=3)),
    ]).grid(rows=["59", "*"], cols=["Auto", "*", "Auto"])


def layout(root):
    return tree_layout("Page_XY", ME + ". The XY page: the folded side panel,\n"
                       "       the side panels of the 20- and 10-input modules, the full-screen background,\n"
                       "       the plot area (the replay position bar in its last row), the command bar\n"
                       "       and the status bar, in this order.", root)


def groups(names):
    """Named groups of element indexes (the handler attachments by group)."""
    index = {n: i for i, n in enumerate(names)}
    captions = [f"txtgrdEchelleY_{3 * k + 2}" for k in range(DIVISIONS)]
    channels20 = [n for n in names if n.startswith("btngrd") and n.endswith("_5") and ("grdA" in n or "grdFA" in n)]
    channels10 = [n for n in names if n.startswith("btngrd") and n.endswith("_6") and ("grdA" in n or "grdFA" in n)]
    commands = [f"btngrdBoutonsXY_{i}" for i in range(len(COMMANDS))]
    assert len(channels20) == 24 and len(channels10) == 14
    return [("kXyScaleCaptions", captions), ("kXyChannelButtons", channels20), ("kXyChannelButtons10", channels10),
            ("kXyCommandButtons", commands)], index


def header(root):
    elements = list(root.named())
    assert len(elements) == 176, len(elements)
    group_list, index = groups([n.name for n in elements])
    about = [f"Written by scripts/{ME} with the page's layout",
             "(resources/layouts/124_Page_XY.xaml): every named element of the XY page",
             "in document order with its kind, and the groups of elements that share",
             "one handler. Do not edit: change the script and run it again."]
    return element_table("Xy", about, KINDS, elements, group_list, index)


def main():
    return run(tree_files((LAYOUT, HEADER), page(), layout, header), ME)


if __name__ == "__main__":
    raise SystemExit(main())
