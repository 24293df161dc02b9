"""The nineteen Haab' month glyphs, one drawing function each.

Each function draws in pixel coordinates of its own bitmap (x right, y down,
0..w by 0..h) and returns the inked area. The bitmap writer keeps the outermost
rows and columns white, so drawings stay inside about 1.6 .. w-1.6.
"""
from geometry import (arc, cross_hatch, curve, disc, dots, hatch, mirror_x,
                      outline, oval, path_points, polygon, ring, rounded_rect,
                      stroke, union)

L = 1.5   # line width in pixels
F = 1.1   # fine line width


def cap(x0, x1, y0, y1, strokes):
    """A rounded cap band with vertical strokes, sitting on top of a main sign."""
    shape = rounded_rect(x0, y0, x1, y1 + 3, (y1 - y0) * 0.8).intersection(
        rounded_rect(x0 - 1, y0 - 1, x1 + 1, y1, 0.1))
    marks = union([stroke([(x0 + (x1 - x0) * (i + 1) / (strokes + 1), y0 + 2.2),
                           (x0 + (x1 - x0) * (i + 1) / (strokes + 1), y1 - 1.6)], F)
                   for i in range(strokes)])
    return union(outline(shape, L), marks)


def pop(w, h):
    block = rounded_rect(2, 2, w - 2, h - 2, 5)
    nested = union([arc(w / 2, h - 5, rx, 0, 180, L, ry=ry)
                    for rx, ry in ((7, 16), (3, 9))])
    weave = union(stroke([(4, 4), (w - 4, 9)], L), stroke([(4, 9), (w - 4, 4)], L))
    return union(outline(block, L), nested, weave)


def uo(w, h):
    body = rounded_rect(4, 8, w - 4, h - 9, 3.5)
    band = stroke([(3, h - 12), (w - 3, 10)], 4.0)
    inside = body.difference(band.buffer(0.6))
    return union(cap(5, w - 5, 2, 8, 3), inside, outline(band.intersection(body), F),
                 dots([(w / 2 - 7, h - 4.5), (w / 2, h - 4.5), (w / 2 + 7, h - 4.5)], 2.0))


def zip_(w, h):
    body = rounded_rect(3, 12, w - 3, h - 2, 4)
    crossing = union(stroke([(4, 13), (w - 4, h - 3)], 3.2), stroke([(w - 4, 13), (4, h - 3)], 3.2))
    return union(cap(4, w - 4, 2, 12, 4), outline(body, L),
                 outline(crossing.intersection(body), F),
                 dots([(w / 2, 16.5), (w / 2, h - 5.5), (7.5, (12 + h) / 2), (w - 7.5, (12 + h) / 2)], 1.4))


def zotz(w, h):
    head = polygon(path_points(
        ((w - 3, h - 3), (w - 2, 14), (w - 6, 8)),
        ((w - 6, 8), (w - 7, 2), (w - 11, 3)),
        ((w - 11, 3), (w - 14, 8), (w - 15, 11)),
        ((w - 15, 11), (12, 9), (5, 14)),
        ((5, 14), (1.8, 18), (4, 22)),
        ((4, 22), (10, 24), (14, 25)),
        ((14, 25), (8, 27), (6, 30)),
        ((6, 30), (18, h - 2), (w - 3, h - 3)),
    ))
    leaf = polygon([(3, 12), (6, 6), (9, 13)])
    return union(outline(head, L), outline(leaf, L), disc(15, 16, 1.9), ring(15, 16, 3.2, F),
                 stroke([(6, 24), (16, 24)], F), arc(w - 8, h - 9, 3.5, 90, 300, F),
                 hatch(head.buffer(-2).intersection(rounded_rect(w - 12, 4, w, h - 14, 0.1)), 2.4, 0.8, 90))


def tzec(w, h):
    block = rounded_rect(2, 6, w - 2, h - 2, 4)
    beads = dots([(4.5 + i * (w - 9) / 6, 4) for i in range(7)], 1.7)
    lobes = union(disc(8, h - 8, 5.5), disc(w - 8, h - 8, 5.5)).intersection(block)
    return union(beads, outline(block, L), stroke([(3, 10.5), (w - 3, 10.5)], L),
                 ring(w / 2, 17, 4.5, L, ry=3.2), outline(lobes, L), dots([(8, h - 8), (w - 8, h - 8)], 1.6))


def xul(w, h):
    block = rounded_rect(2, 2, w - 2, h - 2, 4)
    head = polygon(path_points(
        ((w - 5, h - 5), (w - 4, 16), (w - 8, 11)),
        ((w - 8, 11), (w - 8, 5), (w - 12, 5)),
        ((w - 12, 5), (w - 14, 8), (w - 15, 12)),
        ((w - 15, 12), (10, 12), (4, 17)),
        ((4, 17), (3, 21), (5, 23)),
        ((5, 23), (12, 24), (14, 25)),
        ((14, 25), (8, 27), (6, 30)),
        ((6, 30), (14, h - 4), (w - 5, h - 5)),
    ))
    return union(outline(block, L), outline(head, L), disc(12, 17.5, 1.9),
                 stroke([(6, 23), (13, 23)], F),
                 [stroke([(w - 13 + 3 * i, 14), (w - 13 + 3 * i, h - 8)], F) for i in range(3)])


def yaxkin(w, h):
    frame = rounded_rect(4, 13, w - 4, h - 3, 2.5)
    inner = rounded_rect(9, 18, w - 9, h - 8, 1.5)
    return union(cap(4, w - 4, 2, 13, 4), outline(frame, L), outline(inner, L),
                 disc(w / 2, (13 + h - 3) / 2, 2.8),
                 [stroke([(x, y), (x2, y2)], F) for x, y, x2, y2 in (
                     (4.5, 13.5, 9, 18), (w - 4.5, 13.5, w - 9, 18),
                     (4.5, h - 3.5, 9, h - 8), (w - 4.5, h - 3.5, w - 9, h - 8))])


def mol(w, h):
    body = oval(w / 2, h / 2, w / 2 - 2, h / 2 - 2)
    rim = union([disc(*p, 0.95) for p in _oval_points(w / 2, h / 2, w / 2 - 4.6, h / 2 - 4.6, 14)])
    arch = arc(w / 2, h / 2 + 6, 6.5, 0, 180, L, ry=7.5)
    return union(outline(body, L), rim, arch, stroke([(w / 2 - 6.5, h / 2 + 6), (w / 2 + 6.5, h / 2 + 6)], L),
                 disc(w / 2, h / 2 + 2.5, 1.8))


def _oval_points(cx, cy, rx, ry, n):
    import math
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n))
            for i in range(n)]


def chen(w, h):
    block = rounded_rect(2, 2, w - 2, h - 2, 5)
    panel = rounded_rect(4.5, 4.5, 14, 18, 1.5)
    lobe = oval(w - 9.5, h / 2 + 1, 5, 8.5)
    speckles = lobe.difference(union(dots([(w - 12, h / 2 - 3), (w - 8, h / 2 + 3),
                                           (w - 12, h / 2 + 7)], 1.5)))
    return union(outline(block, L), outline(panel, L), hatch(panel, 3.4, 0.8, 45),
                 ring(9.5, h - 8.5, 3, L), speckles)


def yax(w, h):
    body = rounded_rect(3, 11, w - 3, h - 2, 6)
    return union(cap(3, w - 3, 2, 11, 3), outline(body, L),
                 arc(w / 2, h - 8, 5.5, 0, 180, L), arc(w / 2, h - 8, 2.5, 0, 180, L),
                 curve(L, (6, 15), (10, 19), (7, 24)), curve(L, (w - 6, 15), (w - 10, 19), (w - 7, 24)))


def zac(w, h):
    lobe = rounded_rect(3, 14, w - 3, h - 2, 7)
    return union(ring(8, 7, 4.0, L), disc(8, 7, 1.5),
                 [stroke([(14 + 3.2 * i, 3.5), (14 + 3.2 * i, 10)], F + 0.3) for i in range(3)],
                 outline(lobe, L), arc(w / 2, h - 6, 6, 0, 180, L),
                 dots([(w / 2 - 4, 19), (w / 2 + 4, 19)], 1.4))


def ceh(w, h):
    head = rounded_rect(3, 13, w - 3, h - 2, 8)
    return union(cap(3, w - 3, 2, 13, 3), outline(head, L), disc(9, 21, 2),
                 ring(9, 21, 3.6, F), curve(L, (5, 29), (12, 27), (w - 6, h - 6)),
                 arc(w - 8, 21, 3, 90, 270, F))


def mac(w, h):
    head = oval(w / 2, 13, w / 2 - 2.5, 10.5)
    teeth = union([polygon([(x, 24), (x + 3.4, 24), (x + 1.7, 29)]) for x in range(5, w - 6, 5)])
    return union(outline(head, L), cross_hatch(head, 3.0, 0.9),
                 stroke([(3, 24), (w - 3, 24)], L), teeth,
                 rounded_rect(3, h - 4, w - 3, h - 2, 1))


def kankin(w, h):
    lobes = union(rounded_rect(11, 3, 20, h - 3, 4.5), rounded_rect(20, 3, w - 2, h - 3, 4.5))
    return union(outline(lobes, L), stroke([(20, 4), (20, h - 4)], L),
                 ring(6, h / 2, 3.6, L), disc(6, h / 2, 1.2),
                 [stroke([(x, 8), (x, h - 8)], F) for x in (15.5, 24, 28)],
                 dots([(6, 6), (6, h - 6)], 1.6))


def muan(w, h):
    block = rounded_rect(2, 2, w - 2, h - 2, 5)
    blotches = union(oval(9, 8.5, 3.6, 3), oval(w / 2, 8, 3.2, 3), oval(w - 9, 8.5, 3.6, 3))
    band = rounded_rect(4, h - 11, w - 4, h - 4, 2)
    return union(outline(block, L), blotches, outline(band, L), hatch(band, 3.0, 0.9, 90),
                 ring(w / 2, 18, 3, F), curve(F, (7, 16), (10, 19), (9, 22)),
                 curve(F, (w - 7, 16), (w - 10, 19), (w - 9, 22)))


def pax(w, h):
    left = rounded_rect(3, 2, w / 2 - 0.5, 20, 6).intersection(rounded_rect(2, 1, w / 2, 19, 0.1))
    arches = union(outline(left, L), outline(mirror_x(left, w / 2), L))
    strokes = union([stroke([(x, 7), (x, 17)], F) for x in (8, 11.5, w - 8, w - 11.5)])
    return union(arches, strokes, stroke([(3, 19), (w - 3, 19)], L),
                 outline(rounded_rect(w / 2 - 6, 23, w / 2 + 6, h - 3, 1), L),
                 disc(w / 2, (23 + h - 3) / 2, 1.8))


def kayab(w, h):
    head = disc(w / 2, 11.5, 9.5)
    base = rounded_rect(3, 22, w - 3, h - 2, 3)
    return union(outline(head, L), disc(w / 2 - 3, 10, 1.8), arc(w / 2 + 2, 13, 3.5, 180, 360, F),
                 outline(base, L),
                 [stroke([(4, y), (w - 4, y)], F) for y in (26.5, 30.5)])


def cumku(w, h):
    capshape = rounded_rect(5, 2, w - 5, 10, 4)
    body = oval(w / 2, h / 2 + 5, w / 2 - 2, h / 2 - 7)
    return union(outline(capshape, L), stroke([(w / 2, 10), (w / 2, 12)], L), outline(body, L),
                 ring(w / 2, h / 2 + 5, 4, L), dots([(w / 2, h / 2 + 5)], 1.2),
                 arc(w / 2, h / 2 + 5, 8.5, 200, 340, F), arc(w / 2, h / 2 + 5, 8.5, 20, 160, F))


def uayeb(w, h):
    top = rounded_rect(3, 2, w - 3, 18, 7).intersection(rounded_rect(2, 1, w - 2, 12, 0.1))
    return union(outline(top, L),
                 [stroke([(x, 5.5), (x, 9)], F) for x in (10, 15, 20, 25)],
                 rounded_rect(2.5, 12, w - 2.5, 18, 1),
                 outline(rounded_rect(3, 18, w - 3, h - 9, 1), L),
                 ring(w / 2, h - 5, 5, L, ry=2.6))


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
