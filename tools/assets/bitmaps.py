"""Rasterises month drawings into 8-bit grey bitmaps and writes them as BMP,
and the same drawings at several times their size as grey PNG images.

Coverage is measured on a grid of sub-pixel samples, so edges come out
anti-aliased; the bitmaps' greys are snapped to a fixed grey palette, the
enlarged drawings keep every grey.
"""
import io

import numpy as np
from PIL import Image
from shapely import affinity, vectorized
from shapely.geometry import box

SUBSAMPLES = 8
GREY_LEVELS = [round(i * 255 / 31) for i in range(32)]
# 32 greys, one light bluish grey, the remaining entries black.
PALETTE = [(g, g, g) for g in GREY_LEVELS] + [(160, 160, 164)] + [(0, 0, 0)] * 223
WHITE_INDEX = len(GREY_LEVELS) - 1
DOTS_PER_INCH = 72  # 2835 pixels per metre, as the Windows tools write


def coverage(shape, width, height, scale=1):
    """How much of each pixel the drawing inks, 0..1, rows top to bottom, for
    the drawing of a width x height bitmap drawn at `scale` times that size;
    the outermost bitmap pixel on every side stays white. Pixels of the
    largest drawings are small enough for fewer samples."""
    shape = affinity.scale(shape.intersection(box(1, 1, width - 1, height - 1)), scale, scale, origin=(0, 0))
    width, height = width * scale, height * scale
    n = SUBSAMPLES if scale <= 2 else SUBSAMPLES // 2
    offsets = (np.arange(n) + 0.5) / n
    xs = (np.arange(width)[:, None] + offsets[None, :]).ravel()
    ys = (np.arange(height)[:, None] + offsets[None, :]).ravel()
    gx, gy = np.meshgrid(xs, ys)
    inside = vectorized.contains(shape, gx, gy).astype(np.float64)
    return inside.reshape(height, n, width, n).mean(axis=(1, 3))


def rasterise(shape, width, height):
    """Palette indices, rows top to bottom; the outermost pixels stay white."""
    grey = 255.0 * (1.0 - coverage(shape, width, height))
    # Nearest palette grey; equal distances go to the lighter one.
    levels = np.array(GREY_LEVELS, dtype=np.float64)
    index = np.abs(grey[:, :, None] - levels[None, None, :] - 1e-9).argmin(axis=2)
    return index.astype(np.uint8)


def bmp_bytes(indices):
    """A Windows bitmap file: 8 bits per pixel, 256-entry palette, uncompressed, bottom-up."""
    image = Image.fromarray(indices, mode="P")
    image.putpalette([c for rgb in PALETTE for c in rgb])
    out = io.BytesIO()
    image.save(out, format="BMP", dpi=(DOTS_PER_INCH, DOTS_PER_INCH))
    return out.getvalue()


def drawing_png_bytes(shape, width, height, scale):
    """The drawing at `scale` times the bitmap's size as an 8-bit grey PNG."""
    grey = np.rint(255.0 * (1.0 - coverage(shape, width, height, scale))).astype(np.uint8)
    out = io.BytesIO()
    Image.fromarray(grey, mode="L").save(out, format="PNG")
    return out.getvalue()


def grey_values(indices):
    return np.array(GREY_LEVELS, dtype=np.uint8)[indices]
