#!/usr/bin/env python3
"""Compares the spectrum of the staged FFT with numpy's.

    fft_against_numpy.py INPUT OUTPUT

INPUT and OUTPUT hold 512 complex points as interleaved little-endian float32
(real, imaginary): the windowed samples before the bit reversal, and the
buffer after the butterflies. Exits 0 when every magnitude agrees within float
tolerance, 1 otherwise.
"""
import sys

import numpy as np


def points(path):
    raw = np.fromfile(path, dtype="<f4")
    return raw[0::2].astype(np.float64) + 1j * raw[1::2].astype(np.float64)


def main():
    given = points(sys.argv[1])
    ours = np.abs(points(sys.argv[2]))
    want = np.abs(np.fft.fft(given))
    tolerance = 1e-4 * want.max() + 1e-3
    worst = np.abs(ours - want).max()
    print(f"largest magnitude {want.max():.6g}, largest difference {worst:.6g}, tolerance {tolerance:.6g}")
    return 0 if worst <= tolerance else 1


if __name__ == "__main__":
    sys.exit(main())
