#!/usr/bin/env python3
"""Writes the pictures of the layouts that are drawn rather than painted:
resources/images/195.png, the cover page's background (a dark gradient with
the faint grid of a chart), and 237.png, the picture of the popups' exit key
(a red cross on a transparent ground).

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


def main():
    os.makedirs(IMAGES, exist_ok=True)
    write_png(os.path.join(IMAGES, "195.png"), 1024, 600, cover_background)
    write_png(os.path.join(IMAGES, "237.png"), EXIT_SIZE, EXIT_SIZE, exit_cross, alpha=True)


if __name__ == "__main__":
    main()
