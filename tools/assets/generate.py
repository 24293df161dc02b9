#!/usr/bin/python3
"""Builds every asset of the program from the drawings in this folder.

    /usr/bin/python3 tools/assets/generate.py [OUTPUT_DIR]

OUTPUT_DIR defaults to the repository's assets/ folder. It writes:
    TFONT.ttf              the glyph font "Vexlo04d" with the twenty day signs
    months/M_1.bmp..M_19   the Haab' month glyphs (M_n is month index n - 1)
    months/M_n@<k>x.png    each month glyph's drawing at k = 2, 4 and 8 times
                           its size, for pictures that draw it enlarged
    MAINICON.png           the 64 x 64 application icon
    icons/quoravel.svg, icons/quoravel-<size>.png   desktop icons
The output depends only on the sources, so a rerun gives identical bytes.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bitmaps  # noqa: E402
import font_builder  # noqa: E402
import icon  # noqa: E402
import month_signs  # noqa: E402

WHITE_SHARE = (0.43, 0.68)
DARKEST_BELOW = 99
DRAWING_SCALES = (2, 4, 8)


def month_bitmap(index):
    name, width, height, draw = month_signs.MONTHS[index]
    indices = bitmaps.rasterise(draw(width, height), width, height)
    grey = bitmaps.grey_values(indices)
    white = float((grey == 255).mean())
    if not WHITE_SHARE[0] <= white <= WHITE_SHARE[1]:
        raise SystemExit(f"{name}: white covers {white:.1%} of the pixels")
    if int(grey.min()) >= DARKEST_BELOW:
        raise SystemExit(f"{name}: darkest tone {grey.min()} is too light")
    return bitmaps.bmp_bytes(indices)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "w" if isinstance(data, str) else "wb"
    with open(path, mode, newline="\n" if mode == "w" else None) as f:
        f.write(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    write(os.path.join(out, "TFONT.ttf"), font_builder.build_font())
    for index, (_, width, height, draw) in enumerate(month_signs.MONTHS):
        write(os.path.join(out, "months", f"M_{index + 1}.bmp"), month_bitmap(index))
        drawing = draw(width, height)
        for scale in DRAWING_SCALES:
            write(os.path.join(out, "months", f"M_{index + 1}@{scale}x.png"),
                  bitmaps.drawing_png_bytes(drawing, width, height, scale))
    write(os.path.join(out, "MAINICON.png"), icon.png_bytes(64))
    write(os.path.join(out, "icons", "quoravel.svg"), icon.svg_text())
    for size in icon.SIZES:
        write(os.path.join(out, "icons", f"quoravel-{size}.png"), icon.png_bytes(size))


if __name__ == "__main__":
    main()
