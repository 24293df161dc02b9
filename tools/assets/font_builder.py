"""Builds the glyph font "Vexlo04d" from the day-sign drawings.

The drawings are merged areas whose edges are fine polylines. Each edge
becomes a TrueType contour: where it runs straight or turns sharply its
points stay on the outline, and along its curved stretches the points become
the off-curve points of a quadratic spline, which passes smoothly between
them (the on-curve points halfway are implied). Outer contours run clockwise
and holes counter-clockwise, so any renderer fills them alike. ttfautohint
adds the hinting instructions.

Each day sign is a composite of two glyphs: the frame with its pedestal, one
glyph that all twenty share, and the sign's own drawing. ttfautohint hints
the parts of a composite each on its own, so the frame's lines land on the
same pixels in every sign at every size, whatever the drawing inside.
"""
import io
import math
import os
import subprocess
import tempfile

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from shapely.geometry.polygon import orient

import day_frame
import day_signs
from geometry import polygons_of

FAMILY = "Vexlo04d"
VERSION = "Version 1.00"
UNITS_PER_EM = 2048
ASCENT, DESCENT = 2189, 555
TYPO_ASCENT, TYPO_DESCENT, TYPO_LINE_GAP = 1491, 430, 270
SPACE_ADVANCE = 640
FRAME_GLYPH = "frame"
# The frame's lines are a pixel wide at the ring's 32 pixels; as the width of
# a plain stem ttfautohint keeps them a whole pixel there, not the 50 units
# it takes when it has no letters to measure.
STEM_WIDTH = day_frame.PX
# A fixed stamp keeps the font byte-identical from one build to the next.
STAMP = timestampFromString("Mon Jan  1 00:00:00 2024")
SIMPLIFY = 3.0  # font units (3/64 pixel at the ring's size) an outline may stray from the drawing
# A point stays on the outline where the edge turns by more than CORNER_TURN
# degrees there or one of its two segments is longer than STRAIGHT (font
# units, a pixel at the ring's size): a straight run or a corner.
CORNER_TURN = 50.0
STRAIGHT = 64.0


def _contours(geometry):
    """Each contour as a list of (point, on_curve) pairs."""
    for poly in polygons_of(geometry.simplify(SIMPLIFY, preserve_topology=True)):
        poly = orient(poly, sign=-1.0)  # y up: exterior clockwise, holes counter-clockwise
        for ring in [poly.exterior, *poly.interiors]:
            pts = []
            for x, y in list(ring.coords)[:-1]:
                p = (int(round(x)), int(round(y)))
                if not pts or pts[-1] != p:
                    pts.append(p)
            while len(pts) > 1 and pts[0] == pts[-1]:
                pts.pop()
            if len(pts) >= 3:
                yield _mark_curves(pts)


def _mark_curves(pts):
    n = len(pts)
    marked = []
    for i, p in enumerate(pts):
        a, b = pts[i - 1], pts[(i + 1) % n]
        before = math.hypot(p[0] - a[0], p[1] - a[1])
        after = math.hypot(b[0] - p[0], b[1] - p[1])
        turn = math.degrees(abs(math.remainder(
            math.atan2(b[1] - p[1], b[0] - p[0]) - math.atan2(p[1] - a[1], p[0] - a[0]), 2 * math.pi)))
        marked.append((p, turn > CORNER_TURN or max(before, after) > STRAIGHT))
    return marked


def _glyph(parts):
    pen = TTGlyphPen(None)
    for contour in (c for part in parts for c in _contours(part)):
        starts = [i for i, (_, on) in enumerate(contour) if on]
        if not starts:  # a smooth closed curve: it starts at a point of its own
            contour[0] = (contour[0][0], True)
            starts = [0]
        contour = contour[starts[0]:] + contour[:starts[0]]
        pen.moveTo(contour[0][0])
        pending = []
        for p, on in contour[1:] + contour[:1]:
            if not on:
                pending.append(p)
            elif pending:
                pen.qCurveTo(*pending, p)
                pending = []
            else:
                pen.lineTo(p)
        pen.closePath()
    return pen.glyph()


def _notdef():
    pen = TTGlyphPen(None)
    for rect, clockwise in (((100, 0, 900, 1400), True), ((180, 80, 820, 1320), False)):
        x0, y0, x1, y1 = rect
        pts = [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
        if not clockwise:
            pts.reverse()
        pen.moveTo(pts[0])
        for p in pts[1:]:
            pen.lineTo(p)
        pen.closePath()
    return pen.glyph()


def drawing_glyph_name(sign_name):
    return sign_name + ".drawing"


def _composite(glyphs, parts):
    pen = TTGlyphPen(glyphs)
    for part in parts:
        pen.addComponent(part, (1, 0, 0, 1, 0, 0))
    return pen.glyph()


def unhinted_font():
    signs = [name for name, _ in day_signs.SIGNS]
    order = [".notdef", "space"] + signs + [FRAME_GLYPH] + [drawing_glyph_name(n) for n in signs]
    glyphs = {".notdef": _notdef(), "space": TTGlyphPen(None).glyph(),
              FRAME_GLYPH: _glyph([day_frame.frame_and_pedestal()])}
    _require_inside_box(FRAME_GLYPH, glyphs[FRAME_GLYPH])
    cmap = {0x20: "space"}
    for index, (name, draw) in enumerate(day_signs.SIGNS):
        drawing = drawing_glyph_name(name)
        glyphs[drawing] = _glyph([day_signs.placed_drawing(draw)])
        _require_inside_box(name, glyphs[drawing])
        glyphs[name] = _composite(glyphs, [FRAME_GLYPH, drawing])
        cmap[day_signs.code_point(index)] = name
    # Every glyph of the frame and the drawings has the signs' advance; the
    # left side bearings are recalculated below.
    metrics = {name: (day_frame.ADVANCE, 0) for name in order}
    metrics.update({".notdef": (1000, 100), "space": (SPACE_ADVANCE, 0)})

    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    for name in signs:
        glyf[name].recalcBounds(glyf)
    fb.setupHorizontalMetrics({
        name: (adv, getattr(glyf[name], "xMin", 0) if name != "space" else 0)
        for name, (adv, _) in metrics.items()})
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT, lineGap=0)
    fb.setupNameTable({
        "familyName": FAMILY,
        "styleName": {"en": "Regular", "de": "Standard"},
        "uniqueFontIdentifier": f"Quoravel: {FAMILY} Regular: 2024",
        "fullName": FAMILY,
        "version": VERSION,
        "psName": FAMILY,
    }, mac=False)
    fb.setupOS2(
        version=4, achVendID="QRVL", fsType=0, usWeightClass=400, usWidthClass=5,
        fsSelection=0x0040,  # REGULAR only; USE_TYPO_METRICS (bit 7) stays clear
        sTypoAscender=TYPO_ASCENT, sTypoDescender=-TYPO_DESCENT, sTypoLineGap=TYPO_LINE_GAP,
        usWinAscent=ASCENT, usWinDescent=DESCENT,
        ulUnicodeRange1=(1 << 0) | (1 << 1),  # Basic Latin, Latin-1 Supplement
        ulCodePageRange1=1,  # code page 1252
        sxHeight=1000, sCapHeight=1400, usDefaultChar=0, usBreakChar=0x20,
        usMaxContext=1)
    fb.setupPost(keepGlyphNames=True)
    fb.setupHead(unitsPerEm=UNITS_PER_EM, created=STAMP, modified=STAMP,
                 fontRevision=1.0)
    fb.font["head"].flags |= 0x0008  # integer ppem, as hinted fonts want
    return fb.font


def _require_inside_box(name, glyph):
    """Every point of the outline, on the curve or off it, lies in the box
    the picture places the glyphs by; a quadratic curve never leaves the
    hull of its points, so the ink stays inside too."""
    x0, y0, x1, y1 = day_frame.INK_BOX
    outside = [p for p in glyph.coordinates if not (x0 <= p[0] <= x1 and y0 <= p[1] <= y1)]
    if outside:
        raise SystemExit(f"{name}: outline points {outside[:3]} leave the box {day_frame.INK_BOX}")


def _fix_stamps(data):
    font = TTFont(io.BytesIO(data), recalcTimestamp=False)
    font["head"].created = STAMP
    font["head"].modified = STAMP
    out = io.BytesIO()
    font.save(out, reorderTables=True)
    return out.getvalue()


def build_font():
    """The finished font file as bytes: outlines, tables and hinting."""
    with tempfile.TemporaryDirectory() as tmp:
        plain, hinted = os.path.join(tmp, "plain.ttf"), os.path.join(tmp, "hinted.ttf")
        unhinted_font().save(plain)
        # --symbol: there are no letters to take stem widths from.
        # --no-info: keep the version string as it is.
        # Composites are left as they are: their parts carry the hints.
        subprocess.run(["ttfautohint", "--symbol", "--no-info",
                        f"--fallback-stem-width={STEM_WIDTH}", plain, hinted],
                       capture_output=True, check=True)
        with open(hinted, "rb") as f:
            data = f.read()
    _require_glyph_hints(data)
    return _fix_stamps(data)


def _require_glyph_hints(data):
    """ttfautohint leaves a glyph without instructions when its analysis of
    the outline comes to nothing, which small changes of an outline can
    cause; neither the frame nor a drawing must ship that way."""
    font = TTFont(io.BytesIO(data))
    glyf = font["glyf"]
    parts = [FRAME_GLYPH] + [drawing_glyph_name(name) for name, _ in day_signs.SIGNS]
    bare = [name for name in parts if len(glyf[name].program.getBytecode()) < 16]
    if bare:
        raise SystemExit("ttfautohint left these day signs without hints: " + ", ".join(bare)
                         + "; change SIMPLIFY or the drawing slightly")
