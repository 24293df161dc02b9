"""The nineteen Haab' month glyphs, one drawing function each.

Each function draws in pixel coordinates of its own bitmap (x right, y down,
0..w by 0..h) and returns the inked area. The bitmap writer keeps the outermost
rows and columns white, so drawings stay inside 1 .. w-1 and 1 .. h-1.

The glyphs are shown at their own size, so they are drawn on the pixel grid:
straight lines are L = 2 or F = 1 pixels wide with their edges on pixel
boundaries and come out solid black; only curves and slants are anti-aliased.
Where a classic drawing hatches an area finely, the glyph fills it solid and
leaves white dots or lines at least a pixel wide.
"""
import math

from geometry import (arc, arc_points, curve, disc, dots, inner_outline, mirror_x, oval, path_points,
                      polygon, ring, rounded_rect, stroke, union)
from shapely.geometry import box

L = 2   # main line width in pixels
F = 1   # fine line width


def frame(x0, y0, x1, y1, r, width=L):
    """A rounded rectangle's outline lying inside its edges."""
    return inner_outline(rounded_rect(x0, y0, x1, y1, r), width)


def hline(y, x0, x1, width=L):
    """A horizontal line whose top edge is y."""
    return box(x0, y, x1, y + width)


def vline(x, y0, y1, width=L):
    """A vertical line whose left edge is x."""
    return box(x, y0, x + width, y1)


def cap(x0, x1, y0, y1, strokes):
    """A cap with rounded upper corners and vertical fine strokes, sitting on
    top of a sign: its bottom line is the top of what it covers."""
    shape = rounded_rect(x0, y0, x1, y1 + 6, 5).intersection(box(x0, y0, x1, y1))
    outer = inner_outline(rounded_rect(x0, y0, x1, y1 + 6, 5), L).intersection(box(x0, y0, x1, y1))
    inside = shape.difference(outer).bounds
    pitch = (x1 - x0) / (strokes + 1)
    marks = union([vline(round(x0 + pitch * (i + 1) - 0.5), inside[1] + 1, y1 - L - 1, F)
                   for i in range(strokes)])
    return union(outer, hline(y1 - L, x0, x1), marks)


def white_dots(shape, points, r):
    return shape.difference(dots(points, r))


def pop(w, h):
    block = frame(1, 1, w - 1, h - 1, 5)
    weave = union(stroke([(4.5, 5), (w - 4.5, 9)], 2.0), stroke([(4.5, 9), (w - 4.5, 5)], 2.0))
    arches = union(arc(w / 2, h - 3, 7, 0, 180, L, ry=13.5), arc(w / 2, h - 3, 3, 0, 180, F, ry=7.5))
    return union(block, weave, hline(13, 2, w - 2, F), arches)


def uo(w, h):
    # The block's dark inside is crossed by a white band; its foot is a
    # compartment of the same frame holding the three dots.
    body = rounded_rect(3, 9, w - 3, h - 9, 2)
    band = stroke([(2, h - 12), (w - 2, 12)], 9.0)
    foot = frame(3, h - 10, w - 3, h - 1, 2)
    return union(cap(3, w - 3, 1, 9, 3), body.difference(band),
                 band.intersection(body).boundary.buffer(0.5).intersection(body),
                 vline(3, 9, h - 9), vline(w - 5, 9, h - 9), foot,
                 dots([(w / 2 - 7, h - 5.5), (w / 2, h - 5.5), (w / 2 + 7, h - 5.5)], 2.0))


def zip_(w, h):
    body = rounded_rect(2, 12, w - 2, h - 1, 4)
    x_band = union(stroke([(4, 14), (w - 4, h - 3)], 4.6), stroke([(w - 4, 14), (4, h - 3)], 4.6))
    return union(cap(2, w - 2, 1, 12, 4), frame(2, 12, w - 2, h - 1, 4),
                 body.intersection(x_band).difference(body.intersection(x_band).buffer(-1)),
                 dots([(w / 2, 16.5), (w / 2, h - 4.5), (6.5, (12 + h) / 2), (w - 6.5, (12 + h) / 2)], 1.3))


def zotz(w, h):
    # A bat's head facing left: two great pointed ears at the back, the
    # larger ribbed; a round head with a snub snout; the eye; the mouth open
    # wide on two fangs.
    head = polygon(path_points(
        ((w - 4, h - 2), (w - 1.5, 23), (w - 5, 15)),
        ((w - 5, 15), (20, 11.5), (12, 14.5)),
        ((12, 14.5), (7, 16), (3, 18.5)),
        ((3, 18.5), (3, 20.5)),
        ((3, 20.5), (14, 22)),
        ((14, 22), (5, 25.5)),
        ((5, 25.5), (6.5, 30), (17, h - 2)),
        ((17, h - 2), (w - 4, h - 2)),
    ))
    ear = polygon(path_points(((17, 13.5), (18, 6), (26, 1.5)), ((26, 1.5), (w - 1.5, 6), (w - 3, 17))))
    ribs = union(curve(F + 0.4, (21, 12.5), (22, 7), (25.5, 4.5)), curve(F + 0.4, (25, 13.5), (26.5, 9), (27.5, 5.5)))
    small_ear = polygon(path_points(((12.5, 14.8), (12, 9), (14.5, 5.5)), ((14.5, 5.5), (17, 9), (17.5, 13.5))))
    fangs = union([polygon([(x - 1.3, 21.0), (x + 1.3, 21.2), (x, 24.4)]) for x in (6.2, 10.0)])
    return union(inner_outline(head, L + 0.6), inner_outline(ear, L), ribs, inner_outline(small_ear, L),
                 ring(14.6, 17.6, 2.2, L - 0.2), disc(14.6, 17.6, 1.0), disc(4.6, 18.6, 0.9), fangs)


def tzec(w, h):
    # An arched block beaded along its top, a ringed oval in the middle and a
    # volute curling in at each lower corner.
    body = union(rounded_rect(1, 6, w - 1, h - 1, 5), oval(w / 2, 9, w / 2 - 1, 8).intersection(box(0, 0, w, 10)))
    beads = dots([(w / 2 + (w / 2 - 6) * math.cos(math.radians(a)), 10.5 - 5.5 * math.sin(math.radians(a)))
                  for a in (160, 130, 105, 75, 50, 20)], 1.5)
    eye = union(ring(w / 2, 16.5, 4.2, L, ry=3.0), disc(w / 2, 16.5, 1.3))
    volute = union(arc(6.5, h - 6.5, 3.6, -90, 200, L), disc(6.5, h - 6.5, 1.2))
    return union(inner_outline(body, L), beads, eye, volute, mirror_x(volute, w / 2),
                 curve(F + 0.3, (12, h - 4), (w / 2, h - 7), (w - 12, h - 4)))


def xul(w, h):
    # A tall block holding a dog's head facing left under a beaded band: the
    # ear pricked up at the back, the round skull with its eye, the long
    # square muzzle ending in a dark nose, the mouth open beneath it.
    head = polygon(path_points(
        ((21.5, 32.5), (23.5, 26), (21.5, 21)),
        ((21.5, 21), (21.5, 11)),
        ((21.5, 11), (16.5, 16.5)),
        ((16.5, 16.5), (12, 16.5), (10, 19.5)),
        ((10, 19.5), (3.5, 19.5)),
        ((3.5, 19.5), (3.5, 24.5)),
        ((3.5, 24.5), (11, 24.5)),
        ((11, 24.5), (5.5, 28)),
        ((5.5, 28), (10, 32.5), (21.5, 32.5)),
    ))
    return union(frame(1, 1, w - 1, h - 1, 5), hline(8, 2, w - 2, F),
                 dots([(7, 4.8), (13, 4.8), (19, 4.8)], 1.5), inner_outline(head, L),
                 disc(14.2, 20.2, 1.5), rounded_rect(3.5, 19.5, 6.5, 22.5, 1.2))

def yaxkin(w, h):
    # The k'in flower: four rounded petals about a dot, in a square frame.
    cx, cy = w / 2, (13 + h - 1) / 2
    petals = union([ring(cx + dx, cy + dy, 3.1, 1.5) for dx, dy in ((0, -6.2), (6.2, 0), (0, 6.2), (-6.2, 0))])
    return union(cap(3, w - 3, 1, 13, 4), frame(3, 13, w - 3, h - 1, 4),
                 petals.difference(disc(cx, cy, 3.0)), disc(cx, cy, 2.0))


def mol(w, h):
    rim = union([disc(*p, 1.6) for p in _oval_points(w / 2, h / 2, w / 2 - 5.4, h / 2 - 5.4, 12)])
    arch = arc(w / 2, h / 2 + 7, 6.5, 0, 180, L + 0.5, ry=7.5)
    return union(inner_outline(oval(w / 2, h / 2, w / 2 - 1, h / 2 - 1), L), rim, arch,
                 hline(h / 2 + 6, w / 2 - 8, w / 2 + 8), disc(w / 2, h / 2 + 2.5, 2.6))


def _oval_points(cx, cy, rx, ry, n):
    return [(cx + rx * math.cos(2 * math.pi * (i + 0.5) / n), cy + ry * math.sin(2 * math.pi * (i + 0.5) / n))
            for i in range(n)]


def chen(w, h):
    # One sign: the dark speckled lobe at the right curves round as a
    # crescent and holds, in its hollow, the panel hatched by upright strokes
    # at the left and the small ring hanging below it.
    lobe = oval(w / 2 + 1, h / 2, w / 2 - 1.5, h / 2 - 1).difference(oval(8.5, h / 2, 12.0, h / 2 - 2.0))
    lobe = lobe.intersection(box(12, 0, w, h))
    speckled = white_dots(lobe, [(22.6, 5.8), (25.8, 11.0), (23.8, 16.0), (25.8, 21.0), (22.6, 26.2)], 1.5)
    panel = frame(3, 4, 15, 16, 2.5)
    stripes = union([vline(x, 6, 14, F) for x in (6, 9, 12)])
    ring_ = ring(9, 23.6, 3.6, L)
    stem = vline(8, 15, 20)
    return union(speckled, panel, stripes, ring_, stem)


def yax(w, h):
    return union(cap(2, w - 2, 1, 11, 3), frame(2, 11, w - 2, h - 1, 6),
                 arc(w / 2, 17, 6.5, 180, 360, L + 0.6, ry=6), arc(w / 2, 17, 2.5, 180, 360, L, ry=3), disc(w / 2, 14.5, 1.6),
                 arc(w / 2, h - 3, 5.5, 30, 150, L, ry=3.5))


def zac(w, h):
    # No box round it: the ringed dot at the upper left, three short marks
    # beside it, and below them the rounded lobe, a cloud-like swelling with
    # a curl rolled up inside.
    marks = union([vline(x, 3, 10) for x in (14, 17, 20)])
    lobe = union(oval(w / 2, 22.0, w / 2 - 1.0, 7.8), oval(w / 2 + 3.0, 17.5, 7.0, 4.5))
    curl = union(stroke(arc_points(w / 2 - 1.5, 22.2, 3.2, 3.0, 180, -150) + [(w - 5.0, 23.5)], L + 0.6),
                 disc(w / 2 - 1.5, 22.2, 1.3))
    return union(ring(7.6, 7.6, 4.4, L + 0.6), disc(7.6, 7.6, 1.9), marks,
                 inner_outline(lobe, L + 0.4), curl)


def ceh(w, h):
    return union(cap(2, w - 2, 1, 13, 3), frame(2, 13, w - 2, h - 1, 8), ring(9, 21, 3.4, L),
                 disc(9, 21, 1.4), curve(L, (5, 28), (12, 26), (w - 6, h - 5)),
                 arc(w - 7, 21, 3.2, 90, 270, L))


def mac(w, h):
    # A dark oval hatched with round white counters, over a jaw of separate
    # rounded teeth.
    oval_shape = oval(w / 2, 12, w / 2 - 3.5, 10)
    counters = dots([(x + 1.3, y + 1.2) for x in range(6, w - 6, 4) for y in range(5, 21, 4)], 1.25)
    head = union(inner_outline(oval_shape, L), oval_shape.difference(counters))
    teeth = union([rounded_rect(x, 26, x + 2.4, 30.5, 1.0) for x in range(5, w - 5, 4)])
    return union(head, hline(23, 2, w - 2), teeth)


def kankin(w, h):
    # Two rounded lobes standing side by side, the left one taller and the
    # right one lower and smaller, each with a stroke following its curve
    # inside, and a ring set into the left lobe's edge.
    tall = oval(15.0, h / 2, 6.6, h / 2 - 1.5)
    low = oval(24.2, h / 2 + 3.5, 5.4, h / 2 - 5.5)
    lobes = union(tall, low)
    left_ring = ring(6.2, 11.5, 3.8, L + 0.6)
    inside = union(arc(16.2, h / 2, 3.0, 115, 245, L + 0.4, ry=9.5), arc(23.6, h / 2 + 3.5, 2.0, -65, 65, L + 0.4, ry=5.5))
    return union(inner_outline(lobes, L + 1.0).difference(disc(6.2, 11.5, 3.8)), left_ring,
                 disc(6.2, 11.5, 1.8), inside)


def muan(w, h):
    # The owl's feathers: irregular dark blotches spread over the top, and a
    # hatched band along the bottom.
    blotches = union(polygon(path_points(((6, 6), (9, 3.5), (11, 7)), ((11, 7), (10, 10.5), (6.5, 9.5)),
                                         ((6.5, 9.5), (4.5, 8), (6, 6)))),
                     oval(16.5, 6.5, 2.4, 1.8, angle=20), oval(24, 7.5, 3.0, 2.0, angle=-25),
                     oval(11.5, 14, 2.0, 1.5, angle=-10), oval(21.5, 14.5, 1.6, 2.2, angle=30),
                     disc(28.5, 13, 1.3))
    band = box(4, h - 11, w - 4, h - 4)
    stripes = union([stroke([(x, h - 11), (x + 3, h - 4)], F + 0.2) for x in range(7, w - 8, 4)])
    return union(frame(1, 1, w - 1, h - 1, 8), blotches, frame(4, h - 11, w - 4, h - 4, 0.5),
                 stripes.intersection(band))


def pax(w, h):
    # The drum: one body whose top swells into two arches that meet in a
    # notch, laced with upright strokes and closed by a band; below the band
    # the small box of its foot, one piece with the body.
    arches = union(rounded_rect(2, 2, w / 2 + 1, 30, 7), rounded_rect(w / 2 - 1, 2, w - 2, 30, 7),
                   box(2, 9, w - 2, 30))
    body = inner_outline(arches, L + 0.6).intersection(box(0, 0, w, 20))
    strokes = union([curve(F + 0.4, (x, 9.0), (x + 0.8, 13.0), (x, 17.0)) for x in (6.5, 9.8, 13.0, 17.0, 20.2, 23.5)])
    foot = frame(w / 2 - 7, 18, w / 2 + 7, h - 1, 2.5)
    return union(body, strokes, hline(18, 2, w - 2), foot,
                 ring(w / 2, (20 + h - 1) / 2, 2.8, L))

def kayab(w, h):
    # A turtle's head, round and blunt-snouted, looking left with a large
    # eye and a long mouth line, rising on its thick neck from the banded
    # base of its shell.
    head = union(oval(12.5, 10.5, 10.0, 8.5), box(12, 14, 23, 23))
    return union(inner_outline(head, L), ring(9.0, 8.2, 2.5, L - 0.2), disc(9.0, 8.2, 1.1),
                 curve(L - 0.4, (3.2, 12.6), (9.0, 15.6), (14.5, 14.0)),
                 curve(F + 0.3, (16.0, 17.0), (18.5, 18.0), (21.5, 16.8)),
                 frame(2, 22, w - 2, h - 1, 3), hline(26, 2, w - 2), hline(30, 2, w - 2))

def cumku(w, h):
    # A rounded cap on a large rounded body, a small ring of dots at the
    # body's centre.
    lid = rounded_rect(4, 1, w - 4, 12, 5)
    body = rounded_rect(1, 10, w - 1, h - 1, 9)
    cx, cy = w / 2, 22
    centre = union(dots([(cx + 4.2 * math.cos(math.radians(a)), cy - 4.2 * math.sin(math.radians(a)))
                         for a in range(90, 450, 72)], 1.4), disc(cx, cy, 1.6))
    return union(inner_outline(lid, L), inner_outline(body, L + 0.5), hline(6, 4, w - 4),
                 centre, arc(cx, h - 8, 8.5, 205, 335, L + 0.4, ry=3.5), arc(cx, 15.5, 8.0, 30, 150, L, ry=2.5))


def uayeb(w, h):
    top = inner_outline(rounded_rect(2, 1, w - 2, 24, 7), L).intersection(box(0, 0, w, 12))
    return union(top, [curve(F + 0.3, (x, 4.5), (x + 1.5, 7.5), (x, 10)) for x in (10, 15, 20, 25)],
                 rounded_rect(2, 12, w - 2, 16.4, 1.6),
                 frame(2, 16, w - 2, h - 9, 2), ring(w / 2, h - 5.2, 5.2, L, ry=2.9))


# Month index (as in the calendar's name table) -> (name, width, height, drawing).
MONTHS = [
    ("Pop", 24, 31, pop), ("Uo", 29, 33, uo), ("Zip", 33, 34, zip_),
    ("Zotz", 33, 33, zotz), ("Tzec", 35, 32, tzec), ("Xul", 26, 36, xul),
    ("Yaxkin", 33, 34, yaxkin), ("Mol", 27, 34, mol), ("Chen", 31, 32, chen),
    ("Yax", 25, 33, yax), ("Zac", 25, 31, zac), ("Ceh", 26, 36, ceh),
    ("Mac", 32, 35, mac), ("Kankin", 31, 32, kankin), ("Muan", 34, 33, muan),
    ("Pax", 30, 34, pax), ("Kayab", 29, 36, kayab), ("Cumku", 27, 34, cumku),
    ("Uayeb", 35, 32, uayeb),
]
