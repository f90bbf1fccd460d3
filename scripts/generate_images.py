#!/usr/bin/env python3
"""Writes the pictures of the layouts that are drawn rather than painted:
resources/images/195.png, the cover page's background (a dark gradient with
the faint grid of a chart), 237.png, the picture of the popups' exit key
(a red cross on a transparent ground), also the status bar's remote command
error, the OK key's tick 325, the wiring pictures of an input 330..333, the special inputs' connector 318, the status bar's icons 200..209, the condition popups' warning sign 218 and
edge pictures 253 and 254 (simple line drawings on a
transparent ground, smoothed by 4 x 4 sampling), and the Wi-Fi signal
pictures WiFi_1.png .. WiFi_4.png (one to four lit bars) and the file list's
type icons (photo.png, package_utilities.png, grapheft.png, ModeEPA.png,
interrogation.png), which the program installs into the flash disk's
Pictures folder, 340.png, the checkerboard of the screen test page, and the
language flags 350..355.

    python3 scripts/generate_images.py
"""
import os
import struct
import zlib

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IMAGES = os.path.join(TOP, "resources", "images")


def write_png(path, width, height, pixel, alpha=False):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def cover_background(x, y):
    top, bottom = (0x22, 0x2A, 0x34), (0x0E, 0x11, 0x15)
    t = y / 599.0
    c = [round(a + (b - a) * t) for a, b in zip(top, bottom)]
    if x % 64 == 0 or y % 60 == 0:
        c = [min(255, v + 10) for v in c]
    elif x % 16 == 0 and y % 4 == 0:
        c = [min(255, v + 5) for v in c]
    return bytes(c)


EXIT_SIZE = 40
EXIT_RED = (0xE0, 0x50, 0x50)


def exit_cross(x, y):
    """Two strokes 6 pixels wide with round ends, from corner to corner 4 pixels in."""
    px, py = x + 0.5, y + 0.5
    lo, hi = 4.0, EXIT_SIZE - 4.0
    def distance(ax, ay, bx, by):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
        return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5
    d = min(distance(lo, lo, hi, hi), distance(hi, lo, lo, hi))
    coverage = max(0.0, min(1.0, 3.5 - d))
    return bytes(EXIT_RED) + bytes([round(255 * coverage)])


# ---- icons: shapes in a 32 x 32 box, drawn in order ----
LIGHT = (0xE6, 0xEB, 0xF0)
BLUE = (0x2F, 0x8F, 0xE0)
GREEN = (0x4F, 0xC2, 0x6A)
RED = (0xE0, 0x40, 0x40)
YELLOW = (0xF2, 0xC0, 0x30)
DARK = (0x18, 0x1C, 0x21)


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    qx, qy = ax + t * dx - px, ay + t * dy - py
    return (qx * qx + qy * qy) ** 0.5


def inside_polygon(px, py, pts):
    inside = False
    j = len(pts) - 1
    for i in range(len(pts)):
        (xi, yi), (xj, yj) = pts[i], pts[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def covers(shape, x, y):
    kind = shape[0]
    if kind == "line":  # ("line", colour, width, points...)
        pts = shape[3]
        return any(seg_dist(x, y, *pts[i], *pts[i + 1]) <= shape[2] / 2 for i in range(len(pts) - 1))
    if kind == "fill":  # ("fill", colour, points)
        return inside_polygon(x, y, shape[2])
    if kind == "rect":  # ("rect", colour, x0, y0, x1, y1)
        return shape[2] <= x <= shape[4] and shape[3] <= y <= shape[5]
    if kind == "disk":  # ("disk", colour, cx, cy, r)
        return (x - shape[2]) ** 2 + (y - shape[3]) ** 2 <= shape[4] ** 2
    if kind == "ring":  # ("ring", colour, cx, cy, r, width)
        d = ((x - shape[2]) ** 2 + (y - shape[3]) ** 2) ** 0.5
        return abs(d - shape[4]) <= shape[5] / 2
    raise ValueError(kind)


def sampled_pixel(shapes, x, y, n, scale=1):
    """Pixel (x, y) of shapes drawn at scale, from n x n samples: the last
    shape covering a sample gives its colour, the covered share the alpha."""
    acc = [0.0, 0.0, 0.0, 0.0]
    for sy in range(n):
        for sx in range(n):
            px, py = (x + (sx + 0.5) / n) / scale, (y + (sy + 0.5) / n) / scale
            colour = None
            for shape in shapes:
                if covers(shape, px, py):
                    colour = shape[1]
            if colour is not None:
                for k in range(3):
                    acc[k] += colour[k]
                acc[3] += 1
    if acc[3] == 0:
        return bytes((0, 0, 0, 0))
    return bytes((round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(acc[3] * 255 / (n * n))))


def icon_pixel(shapes, size):
    scale = size / 32.0
    return lambda x, y: sampled_pixel(shapes, x, y, 4, scale)


def chip_shapes():
    shapes = []
    for i in range(4):
        y = 9 + i * 5
        shapes.append(("line", LIGHT, 2, [(3, y), (29, y)]))
    for i in range(4):
        x = 9 + i * 5
        shapes.append(("line", LIGHT, 2, [(x, 3), (x, 29)]))
    shapes.append(("rect", BLUE, 7, 7, 25, 25))
    shapes.append(("rect", DARK, 10, 10, 22, 22))
    shapes.append(("rect", BLUE, 12, 12, 20, 20))
    return shapes


def usb_shapes():
    return [("rect", LIGHT, 11, 2, 21, 10), ("rect", DARK, 13, 4, 15, 7), ("rect", DARK, 17, 4, 19, 7),
            ("rect", BLUE, 8, 10, 24, 28), ("line", LIGHT, 2, [(12, 16), (20, 16)]),
            ("line", LIGHT, 2, [(16, 13), (16, 25)]), ("disk", LIGHT, 16, 25, 2)]


def probe_shapes(ends, senses):
    """A resistance probe (the blue element) with a lead from each end up to a
    terminal; each sense lead joins the nearer end's lead at a dot."""
    shapes = []
    for x in ends:
        inner = 9 if x < 16 else 23
        shapes.append(("line", LIGHT, 2, [(x, 5), (x, 24), (inner, 24)]))
        shapes.append(("disk", LIGHT, x, 4, 2.6))
    for x in senses:
        end = min(ends, key=lambda e: abs(e - x))
        shapes.append(("line", LIGHT, 2, [(x, 5), (x, 14), (end, 14)]))
        shapes.append(("disk", LIGHT, x, 4, 2.6))
        shapes.append(("disk", LIGHT, end, 14, 2))
    shapes.append(("rect", LIGHT, 8, 20, 24, 28))
    shapes.append(("rect", BLUE, 9.5, 21.5, 22.5, 26.5))
    return shapes


ICONS = {
    200: [("line", LIGHT, 2, [(3, 4), (3, 28), (29, 28)]),  # chart: a trace over axes
          ("line", GREEN, 2.5, [(5, 20), (9, 12), (13, 18), (17, 8), (21, 16), (25, 10), (29, 14)])],
    201: [("rect", LIGHT, 3, 5, 29, 27), ("rect", DARK, 5, 7, 27, 25),  # table
          ("line", LIGHT, 2, [(5, 13), (27, 13)]), ("line", LIGHT, 2, [(5, 19), (27, 19)]),
          ("line", LIGHT, 2, [(14, 7), (14, 25)])],
    202: chip_shapes(),  # memory chip
    203: [("ring", LIGHT, 16, 16, 12, 2.5), ("ring", BLUE, 16, 16, 6, 2.5), ("disk", LIGHT, 16, 16, 2)],  # disk
    204: [("rect", LIGHT, 5, 3, 27, 29), ("rect", DARK, 7, 5, 25, 27)]  # rack of modules
         + [("rect", BLUE, 9, y, 23, y + 3) for y in (7, 13, 19)],
    205: [("line", LIGHT, 2, [(3, 4), (3, 28), (29, 28)]),  # template: a trace between two limits
          ("line", RED, 1.5, [(5, 8), (29, 8)]), ("line", RED, 1.5, [(5, 23), (29, 23)]),
          ("line", GREEN, 2.5, [(5, 16), (10, 12), (15, 19), (20, 13), (25, 18), (29, 15)])],
    206: [("rect", LIGHT, 10, 2, 13, 10), ("rect", LIGHT, 19, 2, 22, 10),  # mains plug
          ("fill", LIGHT, [(6, 10), (26, 10), (26, 16), (20, 23), (12, 23), (6, 16)]),
          ("rect", LIGHT, 14, 23, 18, 30)],
    207: usb_shapes(),
    208: [("fill", YELLOW, [(16, 2), (31, 29), (1, 29)]), ("fill", DARK, [(16, 8), (26, 26), (6, 26)]),  # warning
          ("rect", YELLOW, 14.5, 12, 17.5, 20), ("disk", YELLOW, 16, 23.5, 1.8)],
    273: [("fill", LIGHT, [(22, 5), (22, 27), (7, 16)])],  # group arrows: left
    309: [("fill", LIGHT, [(10, 5), (10, 27), (25, 16)])],  # and right
    209: [("fill", YELLOW, [(19, 1), (7, 18), (15, 18), (12, 31), (25, 13), (17, 13)])],  # charging
    325: [("line", GREEN, 4, [(6, 17), (13, 24), (26, 8)])],  # the OK key: a tick
    # the wiring of an input on the single-channel page: a plain input (a
    # source between two terminals), then a probe on two, three and four wires
    330: [("line", LIGHT, 2, [(10, 5), (10, 22)]), ("line", LIGHT, 2, [(22, 5), (22, 22)]),
          ("ring", LIGHT, 16, 22, 6, 2), ("line", GREEN, 1.8, [(12, 22), (14, 19), (16, 22), (18, 25), (20, 22)]),
          ("disk", RED, 10, 4, 2.6), ("disk", LIGHT, 22, 4, 2.6)],
    331: probe_shapes([8, 24], []),
    332: probe_shapes([6, 24], [12]),
    333: probe_shapes([5, 27], [11, 21]),
}

# The special inputs' connector, 400 x 90: a 25-pin D shell, pins 1..13 in
# the upper row from x = 32 every 28 pixels, 14..25 below them, half a step in.
CONNECTOR_SIZE = (400, 90)
SHELL = (0x8A, 0x96, 0xA3)
SHELL_INSIDE = (0x2B, 0x33, 0x3D)
PIN = (0xE8, 0xC0, 0x50)


def connector_shapes():
    shapes = [("fill", SHELL, [(6, 6), (394, 6), (376, 86), (24, 86)]),
              ("fill", SHELL_INSIDE, [(14, 12), (386, 12), (370, 80), (30, 80)])]
    shapes += [("disk", PIN, 32 + 28 * k, 30, 7) for k in range(13)]
    shapes += [("disk", PIN, 46 + 28 * k, 62, 7) for k in range(12)]
    return shapes


def connector_pixel(x, y):
    shapes = connector_shapes() if not hasattr(connector_pixel, "shapes") else connector_pixel.shapes
    connector_pixel.shapes = shapes
    return sampled_pixel(shapes, x, y, 2)


# The file list's icons, by the name the file window loads them under.
FILE_ICONS = {
    # a picture: a framed landscape with the sun
    "photo.png": [("rect", LIGHT, 3, 6, 29, 26), ("rect", DARK, 5, 8, 27, 24),
                  ("fill", GREEN, [(5, 24), (12, 14), (17, 20), (21, 16), (27, 24)]), ("disk", YELLOW, 21, 12, 2.5)],
    # a setup: a package with a spanner over it
    "package_utilities.png": [("fill", BLUE, [(4, 11), (16, 5), (28, 11), (28, 25), (16, 31), (4, 25)]),
                              ("line", DARK, 1.5, [(4, 11), (16, 17), (28, 11)]), ("line", DARK, 1.5, [(16, 17), (16, 31)]),
                              ("line", LIGHT, 3, [(11, 24), (21, 14)]), ("ring", LIGHT, 22.5, 12.5, 3, 2)],
    # a record: a sheet with a trace
    "grapheft.png": [("fill", LIGHT, [(6, 2), (21, 2), (27, 8), (27, 30), (6, 30)]),
                     ("fill", DARK, [(8, 4), (20, 4), (25, 9), (25, 28), (8, 28)]),
                     ("line", GREEN, 2, [(9, 20), (12, 13), (15, 18), (18, 10), (21, 17), (24, 14)])],
    # a network-analysis record: a sheet with a sine and a lightning mark
    "ModeEPA.png": [("fill", LIGHT, [(6, 2), (21, 2), (27, 8), (27, 30), (6, 30)]),
                    ("fill", DARK, [(8, 4), (20, 4), (25, 9), (25, 28), (8, 28)]),
                    ("line", BLUE, 2, [(9, 16), (11, 12), (13, 11), (15, 13), (17, 19), (19, 21), (21, 20), (23, 16)]),
                    ("fill", YELLOW, [(17, 5), (13, 13), (16, 13), (14, 19), (20, 10), (17, 10)])],
    # anything else: a question mark in a ring
    "interrogation.png": [("ring", LIGHT, 16, 16, 13, 2.5),
                          ("line", LIGHT, 3, [(11.5, 12), (12.5, 9), (16, 7.5), (19.5, 9), (20.5, 12), (19, 15), (16, 17), (16, 20)]),
                          ("disk", LIGHT, 16, 24.5, 2)],
}


def wifi_signal(lit):
    """Four bars rising left to right, the first `lit` in blue, the others dim."""
    def pixel(x, y):
        for bar in range(4):
            left = 3 + bar * 10
            top = 26 - bar * 7
            if left <= x < left + 7 and top <= y < 32:
                return bytes((0x3C, 0x9F, 0xFF, 255) if bar < lit else (0x4C, 0x59, 0x68, 255))
        return bytes((0, 0, 0, 0))
    return pixel


CHECKER_SQUARE = 64


def checkerboard(x, y):
    """The screen test's picture: black and white squares of 64 pixels."""
    white = (x // CHECKER_SQUARE + y // CHECKER_SQUARE) % 2 == 0
    return bytes((255, 255, 255)) if white else bytes((0, 0, 0))


# The condition popups' pictures: 218 the warning sign (a threshold outside
# the acquisition zone, a date already past), 254 a rising and 253 a falling
# edge (a step with its arrow).
WARNING_YELLOW, EDGE_BLUE = (255, 192, 64), (60, 159, 255)
ICONS[218] = [("fill", WARNING_YELLOW, [(16, 2), (31, 29), (1, 29)]),
              ("rect", (16, 20, 28), 14.5, 10, 17.5, 21), ("disk", (16, 20, 28), 16, 25, 1.8)]
ICONS[254] = [("line", EDGE_BLUE, 3, [(2, 26), (16, 26), (16, 6), (30, 6)]),
              ("line", EDGE_BLUE, 3, [(11, 13), (16, 7), (21, 13)])]
ICONS[253] = [("line", EDGE_BLUE, 3, [(2, 6), (16, 6), (16, 26), (30, 26)]),
              ("line", EDGE_BLUE, 3, [(11, 19), (16, 25), (21, 19)])]


# The six language flags of the configuration page and the language window,
# 350..355 in the order of the languages: French, English, German, Spanish,
# Italian, Swedish (smoothed by 4 x 4 sampling, a thin grey edge).
FLAG_SIZE = (96, 64)


def flag_colour(language, u, v):
    """The colour of the flag at (u, v), both 0..1."""
    if language == 0:
        return (0x00, 0x55, 0xA4) if u < 1 / 3 else (0xFF, 0xFF, 0xFF) if u < 2 / 3 else (0xEF, 0x41, 0x35)
    if language == 1:
        blue, white, red = (0x01, 0x21, 0x69), (0xFF, 0xFF, 0xFF), (0xC8, 0x10, 0x2E)
        x, y = (u - 0.5) * 1.5, v - 0.5  # the 3:2 field in units of its height
        if abs(y) < 1 / 10 or abs(x) < 1 / 10:
            return red
        if abs(y) < 1 / 6 or abs(x) < 1 / 6:
            return white
        d1, d2 = abs(x - y * 1.5) / 1.8, abs(x + y * 1.5) / 1.8  # distances to the diagonals
        if d1 < 0.035 or d2 < 0.035:
            return red
        if d1 < 0.1 or d2 < 0.1:
            return white
        return blue
    if language == 2:
        return (0x10, 0x10, 0x10) if v < 1 / 3 else (0xDD, 0x00, 0x00) if v < 2 / 3 else (0xFF, 0xCE, 0x00)
    if language == 3:
        return (0xF1, 0xBF, 0x00) if 0.25 <= v < 0.75 else (0xAA, 0x15, 0x1B)
    if language == 4:
        return (0x00, 0x92, 0x46) if u < 1 / 3 else (0xFF, 0xFF, 0xFF) if u < 2 / 3 else (0xCE, 0x2B, 0x37)
    cross = 5 / 16 <= u < 7 / 16 or 0.4 <= v < 0.6
    return (0xFE, 0xCC, 0x02) if cross else (0x00, 0x6A, 0xA7)


def flag(language):
    w, h = FLAG_SIZE

    def pixel(x, y):
        if x == 0 or y == 0 or x == w - 1 or y == h - 1:
            return bytes((0x5A, 0x66, 0x74))
        acc = [0, 0, 0]
        for sy in range(4):
            for sx in range(4):
                c = flag_colour(language, (x + (sx + 0.5) / 4) / w, (y + (sy + 0.5) / 4) / h)
                acc = [a + b for a, b in zip(acc, c)]
        return bytes(round(a / 16) for a in acc)
    return pixel


def main():
    os.makedirs(IMAGES, exist_ok=True)
    for language in range(6):
        write_png(os.path.join(IMAGES, f"{350 + language}.png"), *FLAG_SIZE, flag(language))
    write_png(os.path.join(IMAGES, "340.png"), 1024, 600, checkerboard)
    write_png(os.path.join(IMAGES, "195.png"), 1024, 600, cover_background)
    write_png(os.path.join(IMAGES, "237.png"), EXIT_SIZE, EXIT_SIZE, exit_cross, alpha=True)
    for number, shapes in ICONS.items():
        write_png(os.path.join(IMAGES, f"{number}.png"), 64, 64, icon_pixel(shapes, 64), alpha=True)
    write_png(os.path.join(IMAGES, "318.png"), *CONNECTOR_SIZE, connector_pixel, alpha=True)
    for lit in range(1, 5):
        write_png(os.path.join(IMAGES, "WiFi_%d.png" % lit), 44, 34, wifi_signal(lit), alpha=True)
    for name, shapes in FILE_ICONS.items():
        write_png(os.path.join(IMAGES, name), 40, 40, icon_pixel(shapes, 40), alpha=True)


if __name__ == "__main__":
    main()
