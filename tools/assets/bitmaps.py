"""Rasterises month drawings into 8-bit grey bitmaps and writes them as BMP.

Coverage is measured on a grid of sub-pixel samples, so edges come out
anti-aliased; greys are snapped to a fixed grey palette.
"""
import struct

import numpy as np
from shapely import vectorized
from shapely.geometry import box

SUBSAMPLES = 8
GREY_LEVELS = [round(i * 255 / 31) for i in range(32)]
# 32 greys, one light bluish grey, the remaining entries black.
PALETTE = [(g, g, g) for g in GREY_LEVELS] + [(160, 160, 164)] + [(0, 0, 0)] * 223
WHITE_INDEX = len(GREY_LEVELS) - 1
PIXELS_PER_METRE = 2835


def rasterise(shape, width, height):
    """Palette indices, rows top to bottom; the outermost pixels stay white."""
    shape = shape.intersection(box(1, 1, width - 1, height - 1))
    n = SUBSAMPLES
    offsets = (np.arange(n) + 0.5) / n
    xs = (np.arange(width)[:, None] + offsets[None, :]).ravel()
    ys = (np.arange(height)[:, None] + offsets[None, :]).ravel()
    gx, gy = np.meshgrid(xs, ys)
    inside = vectorized.contains(shape, gx, gy).astype(np.float64)
    coverage = inside.reshape(height, n, width, n).mean(axis=(1, 3))
    grey = 255.0 * (1.0 - coverage)
    # Nearest palette grey; equal distances go to the lighter one.
    levels = np.array(GREY_LEVELS, dtype=np.float64)
    index = np.abs(grey[:, :, None] - levels[None, None, :] - 1e-9).argmin(axis=2)
    return index.astype(np.uint8)


def bmp_bytes(indices):
    """A Windows bitmap file: 8 bits per pixel, 256-entry palette, uncompressed, bottom-up."""
    height, width = indices.shape
    stride = (width + 3) & ~3
    pixels = bytearray()
    for row in indices[::-1]:
        pixels += bytes(row) + bytes(stride - width)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(pixels),
                       PIXELS_PER_METRE, PIXELS_PER_METRE, 256, 256)
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + palette + bytes(pixels)


def grey_values(indices):
    return np.array(GREY_LEVELS, dtype=np.uint8)[indices]
