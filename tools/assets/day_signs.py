"""The twenty Tzolk'in day signs, one vector drawing each.

Each drawing is made in pixels of the ring's size (an em of 32 pixels), x to
the right and y downward, on the frame's inside of 19 by 18 pixels. Every
drawing keeps MARGIN pixels clear of the frame's inner line, so that turned
in the ring it never runs into the frame. Lines are MAIN pixels wide where a
sign is drawn with one stroke, so that turned off the pixel grid they keep a
dark core; straight bars that stand upright are BAR pixels wide with their
edges on whole pixels, so that upright they are crisp; FINE lines only hatch.
Hatching leaves its cells HATCH_CELL pixels open (1.6 in the smallest
areas), so that it does not close up into a blot. placed_drawing() puts a
drawing into the shared frame in font units, where the font builder turns
its curved edges into quadratic curves.
"""
import math

from shapely import affinity
from shapely.geometry import LineString, box

import day_frame
from geometry import (arc, arc_points, bezier_points, curve, disc, dots, inner_outline, mirror_x,
                      oval, path_points, polygon, ring, rounded_rect, stroke, union)

MARGIN = 2.0
MAIN = 2.2
LINE = 2.0
BAR = 2.0
FINE = 1.15
HATCH_CELL = 2.0

CX = day_frame.DESIGN_WIDTH / 2  # 9.5
CY = day_frame.DESIGN_HEIGHT / 2  # 9
LEFT, TOP = MARGIN, MARGIN
RIGHT, BOTTOM = day_frame.DESIGN_WIDTH - MARGIN, day_frame.DESIGN_HEIGHT - MARGIN


def bar(x0, y0, x1, y1):
    """A straight bar between whole-pixel edges."""
    return box(x0, y0, x1, y1)


def hatched(shape, rim=MAIN, angles=(0, 90), width=1.0, cell=HATCH_CELL):
    """A shape drawn as its outline with cross-hatching inside, the lines
    spaced so that the cells between them stay `cell` pixels open. Upright
    hatching lies on whole pixels, so that it stays crisp at the ring's size."""
    x0, y0, x1, y1 = shape.bounds
    upright = set(angles) <= {0, 90}
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    if upright:  # lines centred on pixel middles when `width` is odd, else on edges
        shift = 0.5 if round(width) % 2 else 0.0
        cx, cy = math.floor(cx) + shift, math.floor(cy) + shift
    reach = max(x1 - x0, y1 - y0)
    pitch = cell + width
    lines = []
    for angle in angles:
        k = 0
        while k * pitch <= reach:
            for offset in ({0.0} if k == 0 else {k * pitch, -k * pitch}):
                line = LineString([(cx - reach, cy + offset), (cx + reach, cy + offset)])
                lines.append(affinity.rotate(line, angle, origin=(cx, cy)).buffer(width / 2, cap_style=2))
            k += 1
    inside = shape.buffer(-rim / 2)
    return union(inner_outline(shape, rim), union(lines).intersection(inside))


def wave(x0, x1, y, amplitude, periods, width=MAIN, vertical=False):
    """A sine stroke from x0 to x1 about the line y (or, vertical, from y0=x0
    to y1=x1 about the column y)."""
    n = max(16, int(abs(x1 - x0) * 4))
    pts = []
    for i in range(n + 1):
        t = i / n
        a = x0 + (x1 - x0) * t
        b = y + amplitude * math.sin(2 * math.pi * periods * t)
        pts.append((b, a) if vertical else (a, b))
    return stroke(pts, width)


def curl(cx, cy, r, start, turn, width=MAIN, shrink=0.55):
    """A spiral from radius r at angle `start` (degrees, counter-clockwise on
    screen), turning by `turn` degrees (negative: clockwise) while its radius
    shrinks to r * shrink."""
    n = max(12, int(abs(turn) / 8))
    pts = []
    for i in range(n + 1):
        t = i / n
        a = math.radians(start + turn * t)
        rr = r * (1 - (1 - shrink) * t)
        pts.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
    return stroke(pts, width)


def drop(x, y, r, length):
    """A teardrop hanging point up: a round body of radius r at (x, y), its
    tip `length` above the centre."""
    body = disc(x, y, r)
    tip = polygon([(x - r * 0.8, y - r * 0.6), (x, y - length), (x + r * 0.8, y - r * 0.6)])
    return union(body, tip.buffer(0.2).buffer(-0.2))


# ---- the signs ------------------------------------------------------------
# Symmetric signs with upright bars stand on the axis x = AXIS, so that bars
# of even width have whole-pixel edges; signs of curves alone use CX.
AXIS = 10.0


def imix():
    # The water lily: a cross-hatched pad on top, a row of three dots, and
    # under each dot a wavy stroke of water, in three columns that keep a
    # clear gap between them.
    pad = hatched(oval(CX, 5.0, 7.2, 3.0), rim=1.5, width=1.0, cell=1.5)
    columns = (5.0, CX, 14.0)
    drops = dots([(x, 9.9) for x in columns], 1.3)
    water = union([wave(12.0, 15.0, x, 0.5, 1.25, width=2.0, vertical=True) for x in columns])
    return union(pad, drops, water)


def ik():
    # The wind: a T-shaped opening drawn in outline.
    t = union(rounded_rect(3, 3, 17, 9, 1.0), rounded_rect(7, 3, 13, 16, 1.0))
    return inner_outline(t, BAR)


def akbal():
    # Night: a band across the top rolled up at both ends over a row of dots.
    r, top = 2.4, 3.25
    band = stroke(arc_points(5.65, top + r, r, r, -30, -270) + arc_points(13.35, top + r, r, r, 90, -150), 2.5)
    return union(band, dots([(4.5, 12.5), (9.5, 12.5), (14.5, 12.5)], 1.7))


def kan():
    # Maize: an inner frame holding a curved mark at the top and three
    # vertical bars standing on its floor, its straight lines on whole
    # pixels.
    inner = inner_outline(rounded_rect(3, 3, 17, 15, 2.5), BAR)
    mark = curve(1.8, (6.6, 6.0), (AXIS, 10.0), (13.4, 6.0))
    bars = union([bar(x, 10.5, x + 2, 13) for x in (6, 9, 12)])
    return union(inner, mark, bars)


def chicchan():
    # The serpent's head in profile, facing left and filling the frame, its
    # jaws open wide: the upper jaw with the eye ring and a fang hanging at
    # the front, the lower jaw, and at the back the skin of the neck, a solid
    # band with white diamonds cut in.
    upper = polygon(path_points(((17.0, 2.0), (5.0, 2.0)),
                                ((5.0, 2.0), (2.0, 2.0), (2.0, 4.4)),
                                ((2.0, 4.4), (2.0, 6.2), (4.0, 6.2)),
                                ((4.0, 6.2), (13.4, 6.8)),
                                ((13.4, 6.8), (17.0, 6.8))))
    fang = polygon([(3.8, 5.8), (6.6, 6.0), (4.8, 9.8)])
    lower = stroke(path_points(((4.6, 11.8), (6.0, 14.6), (10.0, 14.6)), ((10.0, 14.6), (14.0, 14.6))), 2.6)
    neck = box(13.4, 2.0, 17.0, 16.0)
    diamonds = union([polygon([(15.2, y - 1.6), (16.3, y), (15.2, y + 1.6), (14.1, y)]) for y in (9.2, 13.1)])
    head = union(upper, fang, lower, neck)
    return head.difference(union(diamonds, disc(9.4, 4.3, 1.55))).union(disc(9.4, 4.3, 0.85))


def cimi():
    # Death: a wavy stroke, an S, between two round rings.
    s = stroke(bezier_points((5.4, 14.7), (3.0, 7.5), (16.0, 10.5), (13.6, 3.3), steps=32), 2.5)
    return union(ring(5.2, 5.2, 1.9, 2.3), ring(13.8, 12.8, 1.9, 2.3), s)


def manik():
    # The deer's hand, open, standing in a notched cuff: the back of the hand
    # one curve up the left side, three fingers as separate loops, and the
    # thumb folded across the palm from the right.
    cuff = bar(5, 14, 14, 16).difference(
        union([polygon([(x - 0.9, 13.9), (x + 0.9, 13.9), (x, 15.0)]) for x in (8.0, 11.0)]))
    back = stroke(path_points(((5.6, 14.2), (3.1, 12.0), (3.4, 9.6)), ((3.4, 9.6), (3.6, 8.6), (4.6, 8.4))), 2.0)
    fingers = union([inner_outline(rounded_rect(x, 2, x + 3, 9.4, 1.5), 1.0) for x in (4, 8, 12)])
    thumb = stroke(path_points(((13.4, 14.2), (16.4, 11.4), (15.4, 9.6)), ((15.4, 9.6), (13.0, 9.2), (8.4, 11.6))), 2.0)
    return union(cuff, back, fingers, thumb)


def lamat():
    # Venus: a four-pointed star, a dot in each quarter.
    tips = [(CX, 2.3), (RIGHT - 0.3, CY), (CX, BOTTOM - 0.1), (LEFT + 0.3, CY)]
    pts = []
    for i, p in enumerate(tips):
        q = tips[(i + 1) % 4]
        ctrl = (CX + (p[0] + q[0] - 2 * CX) * 0.25, CY + (p[1] + q[1] - 2 * CY) * 0.25)
        pts.extend(bezier_points(p, ctrl, q)[:-1])
    star = polygon(pts)
    return union(inner_outline(star, LINE), disc(CX, CY, 1.4),
                 dots([(4.5, 4.0), (14.5, 4.0), (4.5, 14.0), (14.5, 14.0)], 1.5))


def muluc():
    # Water: a hatched disc at the left inside a band that hooks round it.
    disc_shape = disc(7.2, CY, 4.2)
    band = stroke(path_points(((7.2, 3.1), (15.9, 3.1), (15.9, CY)),
                              ((15.9, CY), (15.9, 14.9), (7.2, 14.9)),
                              ((7.2, 14.9), (3.1, 14.9), (3.1, 12.4))), MAIN)
    return union(hatched(disc_shape, rim=1.8), band)


def oc():
    # The dog's head, facing left, as a dark silhouette: the ear pricked up
    # at the back, the eye open, and the mouth open on two bared fangs
    # above and one below.
    head = polygon(path_points(((15.6, 15.2), (16.6, 10.0), (15.8, 7.2)),
                               ((15.8, 7.2), (15.0, 2.0)),
                               ((15.0, 2.0), (11.4, 5.0)),
                               ((11.4, 5.0), (6.0, 5.0), (2.0, 8.0)),
                               ((2.0, 8.0), (2.0, 12.6)),
                               ((2.0, 12.6), (4.0, 14.6), (8.4, 14.2)),
                               ((8.4, 14.2), (15.6, 15.2))))
    mouth = polygon([(1.0, 9.6), (10.6, 10.4), (1.0, 12.8)])
    fangs = union([polygon([(x - 1.1, 9.0), (x + 1.1, 9.0), (x, 12.0)]) for x in (3.6, 6.8)],
                  polygon([(4.2, 13.4), (6.2, 13.4), (5.2, 11.0)]))
    ear = stroke([(12.8, 5.8), (14.6, 3.6)], 0.9)
    neck = curve(0.9, (11.0, 14.4), (12.6, 11.6), (11.6, 9.4))
    return head.difference(union(mouth, disc(10.6, 7.6, 1.35), ear, neck)).union(fangs.intersection(head))


def chuen():
    # The monkey's mouth: two curved bands meeting at a central stem, rolled
    # up at their outer ends, over the lip.
    stem = bar(9, 2.4, 11, 10.5)
    left = union(curve(1.9, (9.5, 10.4), (3.9, 11.6), (4.0, 6.0)), curl(6.1, 5.8, 2.1, 180, -250, width=1.9))
    bands = union(left, mirror_x(left, AXIS))
    lip = bar(5, 14, 15, 16)
    return union(stem, bands, lip)


def eb():
    # A skull in profile, facing left: the cranium rounded over the top and
    # down the back, the nose jutting from the brow, the eye socket dark
    # behind it, the face stepping down to the upper teeth; under it the
    # jaw as a stroke of its own, hinged at the back, with three teeth
    # hanging from it as dots.
    skull = polygon(path_points(((13.6, 11.6), (17.4, 8.0), (16.4, 4.6)),
                                ((16.4, 4.6), (14.8, 2.0), (10.0, 2.0)),
                                ((10.0, 2.0), (5.4, 2.0), (4.4, 5.4)),
                                ((4.4, 5.4), (2.2, 7.6), (2.6, 8.4)),
                                ((2.6, 8.4), (4.2, 8.8)),
                                ((4.2, 8.8), (4.2, 11.2)),
                                ((4.2, 11.2), (9.6, 11.2)),
                                ((9.6, 11.2), (10.6, 9.6), (13.6, 11.6))))
    jaw = stroke(path_points(((4.4, 13.2), (13.6, 13.2)), ((13.6, 13.2), (15.8, 13.0), (15.2, 10.8))), 1.8)
    teeth = union([union(stroke([(x, 13.6), (x, 14.9)], 1.2), disc(x, 14.9, 1.05)) for x in (5.8, 8.7, 11.6)])
    return union(inner_outline(skull, LINE), disc(7.8, 6.0, 1.8), jaw, teeth)


def ben():
    # The reed house: two short marks over its roof, four posts, the floor.
    marks = union(stroke([(8.0, 3.0), (8.0, 3.8)], BAR), stroke([(12.0, 3.0), (12.0, 3.8)], BAR))
    roof = bar(3, 5, 17, 7)
    posts = union([bar(x, 7, x + 2, 12) for x in (3, 7, 11, 15)])
    floor = bar(3, 14, 17, 16)
    return union(marks, roof, posts, floor)


def ix():
    # The jaguar: three round spots in a triangle under two curved strokes.
    left = curve(2.4, (4.2, 8.6), (4.2, 2.1), (AXIS - 0.4, 4.8))
    strokes = union(left, mirror_x(left, AXIS))
    spots = dots([(AXIS, 9.0), (7.0, 13.9), (13.0, 13.9)], 2.1)
    return union(strokes, spots)


def men():
    # The old one, facing left: a headband slit like a weave, the brow, the
    # great nose hanging over a sunken toothless mouth, the chin jutting
    # forward, the eye and a deep wrinkle down the cheek.
    band = bar(5, 2, 17, 5).difference(union([bar(x, 3, x + 1, 4) for x in (7, 10, 13)]))
    profile = stroke(path_points(((6.0, 5.0), (4.6, 6.0), (4.6, 7.2)),
                                 ((4.6, 7.2), (2.0, 10.0), (4.8, 10.4)),
                                 ((4.8, 10.4), (6.0, 11.2), (4.8, 12.2)),
                                 ((4.8, 12.2), (3.0, 13.6), (4.6, 15.0)),
                                 ((4.6, 15.0), (11.0, 15.0), (16.0, 11.8)),
                                 ((16.0, 11.8), (16.0, 5.0))), 1.8)
    eye = bar(7, 7, 9, 9)
    wrinkle = curve(1.7, (8.4, 10.6), (11.0, 11.4), (10.4, 13.6))
    return union(band, profile, eye, wrinkle)


def cib():
    # The vulture's shell: a small square hatched by a cross of whole-pixel
    # lines into four open cells, from which two lobes hang side by side as
    # one piece, each curling outward.
    square = union(inner_outline(box(6, 2, 13, 9), 1.0), bar(9, 2, 10, 9), bar(6, 5, 13, 6))
    neck = bar(8.5, 8.5, 10.5, 9.6)
    left = stroke(path_points(((9.5, 9.4), (4.6, 9.2), (3.2, 12.0)),
                              ((3.2, 12.0), (2.9, 15.2), (6.6, 14.9)),
                              ((6.6, 15.0), (8.4, 13.8), (6.8, 12.2))), LINE)
    return union(square, neck, left, mirror_x(left, CX))


def caban():
    # The earth: two cross-hatched discs joined by a wavy line.
    r = 3.5
    a, b = (5.5, 12.5), (13.5, 5.5)
    discs = union(hatched(disc(*a, r), rim=1.9), hatched(disc(*b, r), rim=1.9))
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    pts = []
    for i in range(33):
        t = i / 32
        along = r * 0.6 + (length - 1.2 * r) * t
        side = 1.4 * math.sin(2 * math.pi * 1.5 * t)
        pts.append((a[0] + ux * along - uy * side, a[1] + uy * along + ux * side))
    return union(discs, stroke(pts, MAIN))


def eznab():
    # Flint: four rounded lobes about the centre; the gaps between them cross
    # in an X.
    gap = 1.4
    square = rounded_rect(3, TOP, 16, BOTTOM, 4.5)
    lobes = square
    for sx in (1, -1):
        lobes = lobes.difference(LineString([(CX - 10, CY - 10 * sx), (CX + 10, CY + 10 * sx)]).buffer(gap / 2))
    lobes = lobes.difference(disc(CX, CY, 1.6))
    rounded = [p.buffer(-1.5).buffer(1.5) for p in lobes.geoms]
    return union([inner_outline(p, 1.9) for p in rounded])


def cauac():
    # The storm: a curl and falling drops at the left, a larger hatched disc
    # at the right.
    swirl = curl(5.4, 5.5, 2.9, 0, 300, width=2.2, shrink=0.35)
    drops = union(drop(3.7, 11.5, 1.7, 3.4), drop(7.5, 14.0, 1.7, 3.4))
    rain = hatched(disc(12.4, 9.6, 4.5), rim=MAIN)
    return union(swirl, drops, rain)


def ahau():
    # The lord: two closed eyes, a round open mouth, the cheeks.
    eyes = union(rounded_rect(3, 4, 8, 6, 0.5), rounded_rect(11, 4, 16, 6, 0.5))
    mouth = ring(CX, 11.5, 2.2, 2.6)
    cheeks = union(curve(2.4, (3.3, 8.4), (3.1, 13.6), (5.6, 14.7)),
                   curve(2.4, (15.7, 8.4), (15.9, 13.6), (13.4, 14.7)))
    return union(eyes, mouth, cheeks)


# Day sign index (as in the calendar's name table) -> (name, drawing function).
SIGNS = [
    ("Imix", imix), ("Ik", ik), ("Akbal", akbal), ("Kan", kan),
    ("Chicchan", chicchan), ("Cimi", cimi), ("Manik", manik), ("Lamat", lamat),
    ("Muluc", muluc), ("Oc", oc), ("Chuen", chuen), ("Eb", eb), ("Ben", ben),
    ("Ix", ix), ("Men", men), ("Cib", cib), ("Caban", caban), ("Eznab", eznab),
    ("Cauac", cauac), ("Ahau", ahau),
]


def code_point(sign_index):
    """The character that carries a day sign: Imix..Muluc at U+0076..U+007E,
    Oc..Ahau at U+00A0..U+00AA."""
    return 0x76 + sign_index if sign_index <= 8 else 0xA0 + sign_index - 9


def placed_drawing(draw):
    """A sign's drawing in font units with y upward, placed inside the shared
    frame, which it never touches."""
    drawing = draw()
    x0, y0, x1, y1 = drawing.bounds
    slack = 0.001
    if x0 < LEFT - slack or y0 < TOP - slack or x1 > RIGHT + slack or y1 > BOTTOM + slack:
        raise ValueError(f"{draw.__name__}: the drawing reaches {drawing.bounds}, beyond "
                         f"({LEFT}, {TOP}, {RIGHT}, {BOTTOM}); turned it would run into the frame")
    return day_frame.place(drawing)
