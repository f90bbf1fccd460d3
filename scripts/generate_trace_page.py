#!/usr/bin/env python3
"""Writes the time-domain page's layout, resources/layouts/116_Page_Ft.xaml,
and its element table, ui/trace/page_ft_elements.h, from one description.

The page has 540 named elements. The repetitive ones come from the tables
below: the legend cells of the two module legends (24 and 14 cells in pair
grids), the zone grids and scale slots of the ten Y-scale layouts, the
range-bound grids of the ten bound layouts and the graticules of 1 to 10
zones. The element table lists every named element in document order with its
kind, and the groups of elements the page attaches one handler to.

    python3 scripts/generate_trace_page.py          # writes both files
    python3 scripts/generate_trace_page.py --check  # fails when one is stale
"""
import os

from layout_files import TOP, Node, at, element_table, run, tree_files, tree_layout

LAYOUT = os.path.join(TOP, "resources", "layouts", "116_Page_Ft.xaml")
HEADER = os.path.join(TOP, "ui", "trace", "page_ft_elements.h")
ME = "generate_trace_page.py"

# Caption cells per zone column of the Y-scale layout of n zones (n = 1..10).
CAPTION_CELLS = [14, 7, 5, 4, 3, 3, 2, 2, 2, 2]
# Graduation labels per Y scale of the layout of n zones.
SCALE_LABELS = [11, 9, 9, 5, 3, 3, 3, 3, 3, 3]
# The one caption cell the layout spells with an extra underscore.
CAPTION_SPELLING = {(4, 8, 2): "txtgrdFt_4_8_2"}

# Kinds of the named elements: (XAML tag, kind constant of the element table).
KINDS = {
    "Grid": "kFtGrid", "TextBlock": "kFtTextBlock", "Button": "kFtButton", "RepeatButton": "kFtRepeatButton",
    "Rectangle": "kFtRectangle", "Polyline": "kFtPolyline", "RadioButton": "kFtRadioButton", "Image": "kFtImage",
    "Slider": "kFtSlider", "QAR:Status": "kFtStatus",
}

TEXT = "#FFE6EBF0"
DIM_TEXT = "#FF9AA7B4"
LINE = "#FF4C5968"
GRATICULE = "#FF3A4450"
FONT = "Fonts/Fonts.zip#Tahoma"


def text(name=None, value="", size=14, colour=TEXT, collapsed=False, **attrs):
    a = {"Text": value, "FontFamily": FONT, "FontSize": str(size), "Foreground": colour}
    a.update(attrs)
    return Node("TextBlock", name, a, collapsed=collapsed)


def rect(name=None, collapsed=False, **attrs):
    return Node("Rectangle", name, attrs, collapsed=collapsed)


def button(name, caption, collapsed=False, style="Button_DarkTheme", size=15, **attrs):
    a = {"Content": caption, "FontSize": str(size), "Style": "{StaticResource %s}" % style}
    a.update(attrs)
    return Node("Button", name, a, collapsed=collapsed)


def arrow_button(name, path, collapsed=False, **attrs):
    a = {"Style": "{StaticResource Button_DarkTheme_Group}"}
    a.update(attrs)
    icon = Node("Path", attrs={"Data": path, "Stroke": TEXT, "StrokeThickness": "3", "StrokeLineJoin": "Round",
                              "StrokeStartLineCap": "Round", "StrokeEndLineCap": "Round", "Width": "16",
                              "Height": "22"})
    return Node("Button", name, a, [icon], collapsed=collapsed)


LEFT_ARROW = "M 12,2 L 3,11 L 12,20"
RIGHT_ARROW = "M 4,2 L 13,11 L 4,20"
FOLD = "M 9,2 L 2,11 L 9,20 M 16,2 L 9,11 L 16,20"  # the legend folds away
UNFOLD = "M 2,2 L 9,11 L 2,20 M 9,2 L 16,11 L 9,20"

# ---- the channel legends ----


def legend_labels(inputs):
    """(label, cell name stem) of the cells in slot order: inputs, then FA1..FA4."""
    return [(f"A{i}", f"A{i}") for i in range(1, inputs + 1)] + [(f"FA{i}", f"FA{i}") for i in range(1, 5)]


# The look of a legend's cells by the height of its pair rows: the size of the
# channel name and value, the size of the unit, and the inset of the texts from
# the cell's top and bottom. Both legends' cells are as wide: the taller cells
# of the 10-input legend keep the texts' sizes and hold them off the edges.
CELL_LOOKS = {"38": (16, 11, 1), "65": (16, 12, 12)}


def cell(name, label, parts, look):
    """A legend cell: 0 its background, 1 the channel name and 2 the value
    along its top, 3 the unit in its bottom right corner."""
    big, small, inset = look
    names = parts or (None, None, None, None)
    return Node("Grid", name, at(col=None), [
        rect(names[0], Fill="#FF1F252C", RadiusX="3", RadiusY="3"),
        text(names[1], label, big, FontWeight="SemiBold", Margin=f"6,{inset},0,0", VerticalAlignment="Top"),
        text(names[2], "-", big, FontWeight="SemiBold", Margin=f"0,{inset},6,0", VerticalAlignment="Top",
             HorizontalAlignment="Right"),
        text(names[3], "", small, DIM_TEXT, HorizontalAlignment="Right", Margin=f"0,0,6,{inset}",
             VerticalAlignment="Bottom"),
    ])


def legend(panel, hide, nav, left, title, right, caption, inputs, row_height, pair_first, pair_suffix, cell_suffix,
           button_suffix, first_parts, logic, separator_count, grid_rows=1):
    """A legend panel: the fold key, the navigation bar, the separators (so that
    the pair grids are at their child indexes), the pair grids and the logic row;
    it spans grid_rows rows of the page from its second one."""
    labels = legend_labels(inputs)
    pairs = len(labels) // 2
    children = [
        arrow_button(hide, FOLD, HorizontalAlignment="Left", Width="40", Margin="2,2,0,2"),
        Node("Grid", nav, at(Margin="46,2,2,2"), [
            arrow_button(left, LEFT_ARROW),
            text(title, caption, 18, Grid_Column="1", HorizontalAlignment="Center", VerticalAlignment="Center"),
            arrow_button(right, RIGHT_ARROW, Grid_Column="2"),
        ]).grid(cols=["48", "*", "48"]),
    ]
    # Separators: under the navigation bar, under each pair row, and the two sides.
    seps = [rect(Fill=LINE, Height="1", VerticalAlignment="Bottom")]
    seps += [rect(Fill=LINE, Height="1", VerticalAlignment="Bottom", Opacity="0.5", **at(row=1 + k))
             for k in range(pairs)]
    seps += [rect(Fill=LINE, Width="1", HorizontalAlignment="Left", **at(rowspan=pairs + 2)),
             rect(Fill=LINE, Width="1", HorizontalAlignment="Right", **at(rowspan=pairs + 2))]
    seps += [rect(Fill="#00000000", Width="1", HorizontalAlignment="Left") for _ in range(separator_count - len(seps))]
    assert len(children) + len(seps) == pair_first, panel
    children += seps
    for k in range(pairs):
        (la, sa), (lb, sb) = labels[2 * k], labels[2 * k + 1]
        children.append(Node("Grid", f"grd{sa}{sb}_{pair_suffix(k)}", at(row=1 + k, Margin="2,2,2,2"), [
            rect(Fill="#00000000"),
            cell(f"grd{sa}_{cell_suffix}", la, first_parts if k == 0 else None, CELL_LOOKS[row_height]),
            button(f"btngrd{sa}_{button_suffix}", "", Background="#00000000", BorderBrush="#00000000",
                   Margin="0"),
            Node("Grid", None, {}, []),  # replaced below
            button(f"btngrd{sb}_{button_suffix}", "", Background="#00000000", BorderBrush="#00000000",
                   Margin="0", Grid_Column="1"),
        ]).grid(cols=["*", "*"]))
        second = cell(f"grd{sb}_{cell_suffix + 1}", lb, None, CELL_LOOKS[row_height])
        second.attrs["Grid.Column"] = "1"
        second.attrs["Margin"] = "2,0,0,0"
        children[-1].children[1].attrs["Margin"] = "0,0,2,0"
        children[-1].children[3] = second
    logic_grid, num, val, key = logic
    lamps = [Node("Ellipse", attrs=at(col=i, Width="12", Height="12", Fill="#FF3A4450", Stroke=LINE))
             for i in range(12)]
    digits = [text(None, str(i + 1), 10, DIM_TEXT, HorizontalAlignment="Center", **at(col=i)) for i in range(12)]
    children.append(Node("Grid", logic_grid,
                         at(row=pairs + 1, Margin="4,0,4,2"), [
        rect(Fill="#FF1F252C", RadiusX="3", RadiusY="3", **at(rowspan=2)),
        Node("Grid", num, {}, digits).grid(cols=["*"] * 12),
        Node("Grid", val, at(row=1), lamps).grid(cols=["*"] * 12),
        button(key, "", Background="#00000000", BorderBrush="#00000000", **at(rowspan=2)),
    ]).grid(rows=["16", "*"]))
    rows = ["44"] + [row_height] * pairs + ["*"]
    return Node("Grid", panel, at(row=1, rowspan=grid_rows if grid_rows > 1 else None, Width="263", Height="541", Background="{StaticResource BorderBackGroundBrush}"),
                children).grid(rows=rows)


# ---- the chart area ----


def module_legends(strip_place, hide10, logic_numbers20, grid_rows=1):
    """The folded legend strip (at strip_place), then the legends of the
    20- and 10-input modules: hide10 names the 10-input legend's fold key,
    logic_numbers20 the 20-input legend's logic numbers (None for none)."""
    strip = Node("Grid", "grdBargraphCollapsed", dict(strip_place, Width="44",
                                                      Background="{StaticResource BorderBackGroundBrush}"),
                 [arrow_button("btngrdDisplayDMM", UNFOLD, VerticalAlignment="Top", Height="44", Margin="2,2,2,0")],
                 collapsed=True)
    return [
        strip,
        legend("grdBargraph", "btngrdHideDMM", "grdPageNavigation_0", "btngrdLeft", "LabelTitle_0", "btngrdRight",
               "1-20", 20, "38", 17, lambda k: k + 1, 0, 5,
               ("___Rectangle__0", "___TextBlock__1", "TextBlock_3", "___TextBlock__2"),
               ("grdLogique_13", logic_numbers20, "grdValeurLogiqueDMM", "btngrdLogique_3"), 15, grid_rows),
        legend("grdBargraph10", hide10, "grdPageNavigation_1", "btngrdLeft1", "LabelTitle_1", "btngrdRight1",
               "1-10", 10, "65", 13, lambda k: k + 2 if k < 5 else k + 7, 1, 6,
               ("___Rectangle__1", "___TextBlock__3", "TextBlock_4", "___TextBlock__4"),
               ("grdLogique_14", "grdNumeroLogique", "grdValeurLogique", "btngrdLogique_4"), 11, grid_rows),
    ]


def graticule(zones):
    """The graticule of a chart of that many zones: ten divisions wide."""
    lines = [rect(Fill=GRATICULE, Width="1", HorizontalAlignment="Right", **at(col=c, rowspan=zones))
             for c in range(9)]
    lines += [rect(Fill=GRATICULE, Height="1", VerticalAlignment="Bottom", **at(row=r, colspan=10))
              for r in range(zones - 1)]
    return Node("Grid", f"grd{zones}Reticule", at(row=0), lines, collapsed=zones != 9).grid(
        rows=["*"] * zones, cols=["*"] * 10)


def scale_layouts():
    """The Y-scale layouts: layout n stacks its n zone grids; a zone grid holds m scale slots side by side,
    slot s as three children: 3s the axis line, 3s + 1 the graduation grid of L labels, 3s + 2 the caption."""
    layouts = []
    for n in range(1, 11):
        m, labels = CAPTION_CELLS[n - 1], SCALE_LABELS[n - 1]
        columns = []
        for c in range(1, n + 1):
            cells = []
            for k in range(m):
                r = 2 + 3 * k
                name = CAPTION_SPELLING.get((c, n, r), f"txtgrdFt{c}_{n}_{r}")
                cells.append(rect(None, collapsed=True, StrokeThickness="1", Width="2", **at(col=3 * k + 2)))
                cells.append(graduation(labels, 3 * k + 1))
                # Rotated about its centre, as long as its text: the page's
                # size handler gives it the margins that leave its column as
                # wide as the turned text, so that it covers no more of the
                # chart than it draws.
                caption = text(name, "", "10.667", DIM_TEXT, collapsed=True, FontWeight="Bold",
                               HorizontalAlignment="Left", VerticalAlignment="Center",
                               RenderTransformOrigin="0.5,0.5", **at(col=3 * k))
                caption.children.append(Node("TextBlock.RenderTransform", None, {},
                                             [Node("RotateTransform", None, {"Angle": "-90"})]))
                cells.append(caption)
            columns.append(Node("Grid", f"grdFt{c}_{n}", at(row=c - 1), cells).grid(cols=["Auto"] * (3 * m)))
        layouts.append(Node("Grid", None, {}, columns, collapsed=True).grid(rows=["*"] * n))
    return layouts


def graduation(labels, col):
    """The graduation labels of one scale, label 0 at the top of the zone and the last at its bottom: each
    inner label centred on its share of the height."""
    rows = 2 * (labels - 1)
    cells = []
    for j in range(labels):
        if j == 0:
            place = at(row=0, VerticalAlignment="Top")
        elif j == labels - 1:
            place = at(row=rows - 1, VerticalAlignment="Bottom")
        else:
            place = at(row=2 * j - 1, rowspan=2, VerticalAlignment="Center")
        cells.append(text(None, "", "10.667", DIM_TEXT, collapsed=True, FontWeight="Bold", HorizontalAlignment="Right",
                          Margin="2,0,3,0", **place))
    return Node("Grid", None, at(col=col), cells).grid(rows=["*"] * rows)


def bound_layouts():
    """The range-bound layouts: layout n holds, per zone, its maximum grid and its minimum grid of m cells."""
    layouts = []
    for n in range(1, 11):
        m = CAPTION_CELLS[n - 1]
        grids = []
        for c in range(1, n + 1):
            for kind, align in (("Max", "Top"), ("Min", "Bottom")):
                cells = [text(None, "", "10.667", DIM_TEXT, collapsed=True, FontWeight="Bold", HorizontalAlignment="Right",
                              Margin="0,0,4,0", **at(row=k)) for k in range(m)]
                grids.append(Node("Grid", f"grd{kind}{c}_{n}", at(row=c - 1, VerticalAlignment=align), cells).grid(
                    rows=["Auto"] * m))
        layouts.append(Node("Grid", None, {}, grids, collapsed=True).grid(rows=["*"] * n))
    return layouts


def logic_pair(suffix, align):
    names = [text(None, "", 10, TEXT, FontWeight="Bold", VerticalAlignment="Center", Margin="3,0,4,0", **at(row=i))
             for i in range(16)]
    return [
        Node("Grid", f"grdVoieLogique{suffix}", at(row=0, VerticalAlignment=align, Height="60", Margin="36,0,0,0"),
             collapsed=True),
        # The names, as wide as the longest: the page sets them beside the Y scales.
        Node("Grid", f"grdNomLogique{suffix}", at(row=0, VerticalAlignment=align, Height="60",
                                                    HorizontalAlignment="Left"), names, collapsed=True),
    ]


def label_ground(name):
    return rect(name, collapsed=True, Fill="#CC1F252C", RadiusX="2", RadiusY="2", IsHitTestVisible="False",
                VerticalAlignment="Top", HorizontalAlignment="Left", **at(row=0))


def chart_area():
    polyline = {"Stroke": "#FFFFFFFF", "StrokeThickness": "1", "Points": "0,0 0,0"}
    children = [
        rect("recgrdFt_1", Fill="#FF000000", **at(row=0)),
        Node("Image", "ImageVoies", at(row=0, HorizontalAlignment="Left", VerticalAlignment="Top", Stretch="None")),
    ]
    children += [graticule(z) for z in range(1, 11)]
    children += [
        rect(None, Stroke=LINE, StrokeThickness="1", **at(row=0)),
        # Eleven labels, one per division line; label 5 (the middle) is wide
        # enough for the live caption.
        # Eleven labels, each centred under its graduation: the grid runs past
        # the chart on the right, so the last label is drawn whole.
        Node("Grid", "grdEchelleXFt", at(row=1, Margin="0,0,-100,0"),
             [text(None, "100 ms/div" if i == 5 else "", 12, DIM_TEXT, HorizontalAlignment="Center",
                   VerticalAlignment="Center", **at(col=i - 1 if i == 5 else i, colspan=3 if i == 5 else None))
              for i in range(11)]).grid(cols=["*"] * 10 + ["100"]),
        Node("Grid", "grdEchelleYFt", at(row=0, HorizontalAlignment="Left"), scale_layouts()),
        Node("Grid", "grdMinMaxFt", at(row=0, HorizontalAlignment="Right"), bound_layouts()),
        Node("Grid", "grdVoieFt", at(row=0)),
    ]
    children += logic_pair("H", "Top") + logic_pair("M", "Top") + logic_pair("L", "Bottom")
    children += [
        Node("Grid", "grdMesureFt", at(row=0, HorizontalAlignment="Left", VerticalAlignment="Top", Margin="40,8,0,0",
                                       Background="#CC1F252C"),
             [text(None, v, 13, TEXT, Margin="8,4,8,4", **at(col=i)) for i, v in enumerate(["", "T1", "T2", "T2-T1"])]
             ).grid(cols=["Auto"] * 4),
        # The measurement panel: the page places it at its kept margin.
        Node("Grid", "grdCalculFt", at(row=0, HorizontalAlignment="Left", VerticalAlignment="Top", Margin="4,440,0,0",
                                       Background="#CC1F252C", Opacity="0.745"),
             [text(None, "", 12, TEXT, FontWeight="Bold", Margin="8,2,8,2", **at(row=i)) for i in range(5)],
             collapsed=True).grid(rows=["Auto"] * 5),
        Node("Grid", "grdPlay", at(row=0, HorizontalAlignment="Center", VerticalAlignment="Center",
                                   Background="#E01F252C"),
             [text(None, "", 20, TEXT, Margin="16,10,4,10"),
              text(None, "", 20, TEXT, Margin="4,10,16,10", **at(col=1))], collapsed=True).grid(cols=["Auto", "Auto"]),
        Node("Polyline", "plnCurseur1", at(row=0, **polyline), collapsed=True),
        Node("Polyline", "plnCurseur2", at(row=0, **polyline), collapsed=True),
        Node("Polyline", "plnMesure", at(row=0, **polyline), collapsed=True),
        # Each cursor label on a ground of its own, so that it reads over dense
        # traces; the grounds let touches through to the labels and the chart.
        label_ground("recCurseurFt"),
        text("txtCurseurFt", "", 12, TEXT, collapsed=True, VerticalAlignment="Top", HorizontalAlignment="Left"),
        label_ground("recCurseurV1"),
        text("txtCurseurV1", "", 12, TEXT, collapsed=True, VerticalAlignment="Top", HorizontalAlignment="Left"),
        label_ground("recCurseurV2"),
        text("txtCurseurV2", "", 12, TEXT, collapsed=True, VerticalAlignment="Top", HorizontalAlignment="Left"),
        Node("Polyline", "plnTrigger", at(row=0, Stroke="#FFF0B030", StrokeThickness="2", Points="0,0 0,0"),
             collapsed=True),
        arrow_button("btnPleinEcranFt", LEFT_ARROW, collapsed=True, Width="44", Height="44",
                     HorizontalAlignment="Right", VerticalAlignment="Top", Margin="0,4,4,0"),
    ]
    return Node("Grid", "grdFt", at(row=1, col=1, Margin="2,2,2,0"), children).grid(rows=["*", "26"])


# ---- the toolbars ----

# Toolbar children: (kind, caption, collapsed). Captions are the layout's own;
# the page replaces those its set-up names.
TOOLBAR = [
    ("Button", "Configuration\nécran", False), ("Button", "Affichage\ntotal", False),
    ("Button", "Validation voies\nPerso.", True), ("Button", "Figer écran", False), ("Button", "Relancer", True),
    ("Button", "Base de temps\n100 ms/div", False), ("Button", "Plein écran", False),
    ("Button", "Calcul\nmathématique", True), ("Button", "T1 / T2", True), ("Button", "V1 / V2", True),
    ("Button", "A1", False), ("Button", "Zoom\nentre curseurs", False), ("Button", "Calibre /\nPosition", True),
    ("Button", "Zoom -", True), ("Button", "Zoom +", True), ("Button", "Lire fichier", True),
    ("Button", "Configuration\ntracé", True), ("Button", "A1", True),
    ("RepeatButton", "-", True), ("RepeatButton", "+", True), ("RepeatButton", "<", True), ("RepeatButton", ">", True),
    ("RadioButton", "/", True), ("RadioButton", "\\", True), ("Image", None, False), ("Image", None, False),
    ("Button", "Max", True), ("Button", "Min", True), ("Button", "↶ Zoom", True),
]
# Template bar children: (kind, caption).
# The template bar: the channel and colour keys, each margin's value key
# between its two arrows on one row, and the save key. The value keys show
# the margins, written by the page.
TEMPLATE_BAR = [
    ("Button", "Choix voie"), ("Button", "Couleur\ngabarit"), ("Button", "?"),
    ("RepeatButton", "-"), ("RepeatButton", "+"), ("Button", "?"), ("RepeatButton", "-"), ("RepeatButton", "+"),
    ("Button", "?"), ("RepeatButton", "-"), ("RepeatButton", "+"), ("Button", "?"), ("RepeatButton", "-"),
    ("RepeatButton", "+"), ("Button", "Enregistrer\ngabarit"),
]
TEMPLATE_VALUE_KEYS = (2, 5, 8, 11)
PREFIX = {"Button": "btn", "RepeatButton": "rbtn", "RadioButton": "rbt"}


# The two cursor keys, the two zoom keys, the display-trigger arrows and the
# two slopes go two to a row, so that the bar fits the screen's height in
# every situation: at most ten rows of keys (a held chart or the memory
# output with the value cursors and the measurements) in the bar's 541
# pixels.
TOOLBAR_PAIRS = {8: (8, 0), 9: (8, 1), 13: (13, 0), 14: (13, 1),
                 18: (18, 0), 19: (18, 1), 20: (20, 0), 21: (20, 1), 22: (22, 0), 23: (22, 1)}


def toolbar():
    children = []
    for i, (kind, caption, collapsed) in enumerate(TOOLBAR):
        row, col = TOOLBAR_PAIRS.get(i, (i, None))
        place = at(row=row, col=col, colspan=None if col is not None else 2)
        if kind == "Image":
            children.append(Node("Image", None, place))
        elif kind == "Button":
            children.append(button(f"btngrdBoutonFt_{i}", caption, collapsed, Height="48", Margin="6,3,6,3", **place))
        elif kind == "RepeatButton":
            children.append(Node("RepeatButton", f"rbtngrdBoutonFt_{i}", dict(
                place, Content=caption, Height="48", Margin="6,3,6,3", Style="{StaticResource RepeatButtonStyleDark}"),
                collapsed=collapsed))
        else:
            children.append(Node("RadioButton", f"rbtgrdBoutonFt_{i}", dict(
                place, Content=caption, GroupName="grpFront", Margin="10,3,6,3",
                Style="{StaticResource RadioButtonGros}"), collapsed=collapsed))
    return Node("Grid", "grdBoutonsFt", at(row=1, col=2, rowspan=2, Width="185", Height="541", VerticalAlignment="Top",
                                            Background="{StaticResource BorderBackGroundBrush}"),
                children).grid(rows=["Auto"] * len(TOOLBAR) + ["*"], cols=["*", "*"])


def template_bar():
    children, row = [], 0
    for i, (kind, caption) in enumerate(TEMPLATE_BAR):
        name = f"{PREFIX[kind]}grdBoutonsGabarit_{i}"
        if kind == "Button":
            value = i in TEMPLATE_VALUE_KEYS
            children.append(button(name, caption, Height="56", Margin="3,3,3,3" if value else "6,3,6,3",
                                   **(at(row=row, col=1) if value else at(row=row, colspan=3))))
            if not value:
                row += 1
        else:
            last = TEMPLATE_BAR[i - 1][0] == "RepeatButton"  # the second arrow: "+" on the right
            children.append(Node("RepeatButton", name, dict(at(row=row, col=2 if last else 0), Content=caption,
                                                             Height="56", Margin="0,3,6,3" if last else "6,3,0,3",
                                                             Style="{StaticResource RepeatButtonStyleDark}")))
            if last:
                row += 1
    return Node("Grid", "grdBoutonsGabarit", at(row=1, col=2, rowspan=2, Width="185", Height="541", VerticalAlignment="Top",
                                                 Background="{StaticResource BorderBackGroundBrush}"),
                children, collapsed=True).grid(rows=["Auto"] * row + ["*"], cols=["48", "*", "48"])


def slider_keys(whole_record_collapsed):
    """The keys of a replay position bar, columns 0..4: back, the slider,
    forward, the whole record and the key back from it."""
    return [
        Node("RepeatButton", "rbtngrdSlider_0", {"Content": "<", "Margin": "4",
                                                 "Style": "{StaticResource RepeatButtonStyleDark}"}),
        Node("Slider", "sldgrdSlider_1", at(col=1, Minimum="0", Maximum="1000", Value="0", Margin="8,0,8,0",
                                            VerticalAlignment="Center", Style="{StaticResource SliderGrand}")),
        Node("RepeatButton", "rbtngrdSlider_2", at(col=2, Content=">", Margin="4",
                                                   Style="{StaticResource RepeatButtonStyleDark}")),
        button("btngrdSlider_3", "|<->|", Margin="4", **at(col=3)),
        button("btngrdSlider_4", "<->", whole_record_collapsed, Margin="4", **at(col=4)),
    ]


def slider_bar():
    # A row of its own under the chart and its time scale: shown, it takes its
    # height from the chart, so that it covers no trace and no scale label.
    return Node("Grid", "grdSlider", at(row=2, col=1, Height="56", Margin="2,0,2,0",
                                         Background="#E0232A32"),
                slider_keys(whole_record_collapsed=True), collapsed=True).grid(cols=["50", "*", "50", "80", "80"])


def page():
    root = Node("Grid", "grdPgFT", {"Background": "{StaticResource BackGroundBrush}"}, [
        *module_legends(at(row=1, rowspan=2), "btngrdHideDMM2", "grdNumeroLogiqueDMM", grid_rows=2),
        rect("backgroundDMM", collapsed=True, Fill="{StaticResource BackGroundBrush}", **at(rowspan=3, colspan=3)),
        chart_area(),
        toolbar(),
        template_bar(),
        slider_bar(),
        Node("QAR:Status", "usrStatusFt", at(row=0, colspan=3)),
    ]).grid(rows=["59", "*", "Auto"], cols=["Auto", "*", "Auto"])
    return root


def layout(root):
    return tree_layout("Page_Ft", ME + ". The time-domain page: the folded\n"
                       "       legend strip, the legends of the 20- and 10-input modules, the full-screen\n"
                       "       background, the chart area, the toolbar, the template bar, the slider bar\n"
                       "       and the status bar, in this order.", root)


def groups(root):
    """Named groups of element indexes (the handler attachments by group)."""
    names = [n.name for n in root.named()]
    index = {n: i for i, n in enumerate(names)}
    captions = [n for n in names if n.startswith("txtgrdFt")]
    legend20 = [n for n in names if n.startswith("btngrd") and n.endswith("_5") and ("grdA" in n or "grdFA" in n)]
    legend10 = [n for n in names if n.startswith("btngrd") and n.endswith("_6") and ("grdA" in n or "grdFA" in n)]
    template = [n for n in names if "grdBoutonsGabarit_" in n]
    tool_buttons = [f"btngrdBoutonFt_{i}" for i in list(range(18)) + [26, 27]]
    tool_repeat = [f"rbtngrdBoutonFt_{i}" for i in range(18, 22)]
    tool_radio = [f"rbtgrdBoutonFt_{i}" for i in (22, 23)]
    assert len(captions) == 160 and len(legend20) == 24 and len(legend10) == 14 and len(template) == 15
    return [("kFtCaptionCells", captions), ("kFtLegendButtons", legend20), ("kFtLegendButtons10", legend10),
            ("kFtTemplateBarKeys", template), ("kFtToolbarButtons", tool_buttons),
            ("kFtToolbarRepeatButtons", tool_repeat), ("kFtToolbarRadioButtons", tool_radio)], index


def header(root):
    group_list, index = groups(root)
    about = [f"Written by scripts/{ME} with the page's layout",
             "(resources/layouts/116_Page_Ft.xaml): every named element of the time-domain",
             "page in document order with its kind, and the groups of elements that share",
             "one handler. Do not edit: change the script and run it again."]
    return element_table("Ft", about, KINDS, list(root.named()), group_list, index)


def main():
    return run(tree_files((LAYOUT, HEADER), page(), layout, header), ME)


if __name__ == "__main__":
    raise SystemExit(main())
