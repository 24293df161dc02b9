"""The twenty Tzolk'in day signs, one drawing function each.

Each function draws the sign that goes inside the frame, in a design box of
100 x 100 units with y downward (x may use about -14..114). day_glyph() puts
it into the shared frame and returns the outline in font units.
"""
from shapely import affinity

import day_frame
from geometry import (arc, arc_points, cross_hatch, curve, disc, dots, drop,
                      hatch, hatched, inner_outline, mirror_x, outline, oval,
                      path_points, polygon, ring, rounded_rect, spiral, stroke,
                      union, wave)

W = 7.5      # main line width
T = 4.6      # thin line width
H = 3.0      # hatch line width
SP = 8.5     # hatch spacing


def imix():
    top = oval(50, 24, 34, 17)
    return union(
        hatched(top, SP, H, W),
        dots([(22 + 14 * i, 52) for i in range(5)], 4.6),
        [wave(x, 62, x, 95, 3.5, 1.5, T + 0.6) for x in (24, 42, 60, 78)],
    )


def ik():
    t_shape = polygon([(12, 14), (88, 14), (88, 40), (63, 40), (63, 90),
                       (37, 90), (37, 40), (12, 40)])
    return union(outline(t_shape, W), hatch(t_shape.buffer(-6), 7, H, 90))


def akbal():
    left = union(
        spiral(30, 30, 17, 1.25, W, start_deg=0, clockwise=False, r_inner=4),
        stroke([(47, 30), (47, 50)], W),
    )
    curls = union(left, mirror_x(left, 50))
    band = stroke([(8, 56), (92, 56)], W)
    return union(curls, band, dots([(18 + 16 * i, 72) for i in range(5)], 5.2),
                 arc(50, 60, 44, 200, 340, T))


def kan():
    inner = rounded_rect(6, 4, 94, 96, 14)
    mark = union(arc(50, 20, 20, 180, 360, W, ry=16))
    bars = union([stroke([(x, 66), (x, 90)], W) for x in (28, 44, 56, 72)])
    dotpair = dots([(34, 46), (66, 46)], 5)
    return union(outline(inner, W), mark, bars, dotpair)


def chicchan():
    head = polygon(path_points(
        ((98, 30), (70, 8), (30, 10), (6, 34)),
        ((6, 34), (0, 44), (8, 52)),
        ((8, 52), (36, 54), (58, 58)),
        ((58, 58), (30, 66), (12, 74)),
        ((12, 74), (40, 96), (98, 88)),
    ))
    skin = polygon([(52, 8), (100, 8), (100, 50), (52, 50)])
    eye = union(ring(34, 28, 8, T), disc(34, 28, 3.4))
    fang = polygon([(16, 53), (24, 53), (19, 66)])
    return union(outline(head, W), hatched(skin.intersection(head.buffer(-5)), 7.5, H, T),
                 eye, fang, arc(72, 74, 10, 100, 320, T))


def cimi():
    return union(
        ring(26, 26, 11, W),
        ring(74, 74, 11, W),
        curve(W + 1, (78, 16), (86, 40), (20, 50), (26, 86)),
    )


def manik():
    palm = rounded_rect(30, 22, 94, 84, 22)
    fingers = union([
        union(stroke([(30, y), (14, y)], 12.5).difference(stroke([(30, y), (14, y)], 12.5 - 2 * T)),
              arc(14, y, 6.25, 90, 270, T))
        for y in (34, 48, 62, 76)
    ])
    finger_shapes = union([stroke([(30, y), (14, y)], 12.5) for y in (34, 48, 62, 76)])
    fingers = union([outline(stroke([(31, y), (13, y)], 12.0), T) for y in (34, 48, 62, 76)])
    thumb = curve(W + 3, (52, 20), (40, 6), (18, 16), (28, 30))
    wrist = union(stroke([(94, 30), (94, 76)], W), hatch(polygon([(80, 30), (94, 30), (94, 76), (80, 76)]), 6.5, H, 0))
    return union(outline(palm.difference(finger_shapes), W), fingers, thumb,
                 arc(58, 54, 12, 90, 270, T), wrist)


def lamat():
    star = polygon([(50, 4), (60, 40), (96, 50), (60, 60), (50, 96),
                    (40, 60), (4, 50), (40, 40)])
    return union(outline(star, W),
                 dots([(24, 24), (76, 24), (24, 76), (76, 76)], 7.5),
                 disc(50, 50, 4))


def muluc():
    band_pts = (arc_points(46, 50, 40, 40, 40, 320, steps=56)
                + path_points(((76.6, 75.7), (96, 70), (94, 52), (80, 50))))
    band = stroke(band_pts, 13).difference(stroke(band_pts, 13 - 2 * T))
    band = union(band, disc(80, 50, 5))
    core = disc(42, 50, 20)
    return union(band, hatched(core, SP, H, W))


def oc():
    head = polygon(path_points(
        ((92, 96), (96, 60), (84, 36)),
        ((84, 36), (90, 14), (80, 0)),
        ((80, 0), (66, 10), (58, 24)),
        ((58, 24), (30, 20), (6, 40)),
        ((6, 40), (2, 48), (6, 56)),
        ((6, 56), (30, 58), (54, 60)),
        ((54, 60), (30, 66), (12, 70)),
        ((12, 70), (30, 90), (60, 96)),
    ))
    teeth = union([polygon([(x, 56), (x + 7, 56), (x + 3.5, 64)]) for x in (12, 20, 28, 36, 44)])
    eye = union(ring(54, 38, 7, T), disc(54, 38, 3))
    return union(outline(head, W), teeth, eye, disc(10, 46, 3.5),
                 arc(78, 74, 9, 90, 300, T))


def chuen():
    stem = rounded_rect(43, 46, 57, 96, 5)
    left = union(curve(W, (6, 12), (14, 46), (40, 48), (50, 46)),
                 curve(W, (20, 8), (24, 30), (40, 34), (50, 34)))
    bands = union(left, mirror_x(left, 50))
    return union(bands, outline(stem, W), stroke([(50, 56), (50, 86)], T),
                 disc(50, 40, 6), dots([(28, 24), (72, 24)], 4))


def eb():
    head = polygon(path_points(
        ((60, 4), (20, 2), (10, 30)),
        ((10, 30), (4, 40), (10, 52)),
        ((10, 52), (2, 62), (12, 70)),
        ((12, 70), (14, 92), (46, 96)),
        ((46, 96), (84, 96), (92, 60)),
        ((92, 60), (100, 20), (60, 4)),
    ))
    jaw = polygon([(10, 62), (60, 62), (60, 100), (10, 100)]).intersection(head.buffer(-6))
    eye = union(ring(34, 32, 9, T), disc(34, 32, 3.5))
    return union(outline(head, W), eye,
                 stroke([(12, 60), (60, 60), (74, 48)], T),
                 dots([(x, y) for x in (20, 31, 42, 53) for y in (72, 84)
                       if jaw.contains(disc(x, y, 3))], 3.2),
                 arc(70, 30, 12, 0, 200, T))


def ben():
    marks = union(stroke([(24, 16), (38, 8)], W), stroke([(62, 8), (76, 16)], W))
    cap = rounded_rect(10, 24, 90, 38, 6)
    bars = union([rounded_rect(x - 6, 44, x + 6, 94, 3) for x in (20, 40, 60, 80)])
    return union(marks, outline(cap, W), bars)


def ix():
    return union(
        arc(50, 40, 40, 30, 150, W),
        arc(50, 42, 26, 40, 140, W),
        dots([(30, 60), (70, 60), (50, 84)], 10),
    )


def men():
    head = polygon(path_points(
        ((64, 2), (34, 4), (22, 24)),
        ((22, 24), (6, 34), (4, 48)),
        ((4, 48), (12, 54), (22, 54)),
        ((22, 54), (16, 64), (24, 70)),
        ((24, 70), (16, 84), (34, 96)),
        ((34, 96), (80, 100), (94, 70)),
        ((94, 70), (104, 20), (64, 2)),
    ))
    headband = polygon([(20, 0), (100, 0), (100, 18), (20, 18)]).intersection(head)
    cheek = oval(56, 66, 14, 12).intersection(head.buffer(-4))
    eye = union(arc(38, 36, 9, 200, 340, T), disc(38, 38, 3.2))
    return union(outline(head, W), hatch(headband, 6, H, 60), stroke([(22, 18), (96, 18)], T),
                 outline(cheek, T), hatch(cheek, 6, H, -45), eye,
                 curve(T, (28, 76), (34, 80), (40, 78)), arc(80, 42, 8, 90, 270, T))


def cib():
    square = rounded_rect(36, 4, 64, 30, 3)
    lobe = rounded_rect(12, 36, 46, 96, 17)
    lobes = union(outline(lobe, W), arc(29, 78, 9, 180, 360, T),
                  outline(mirror_x(lobe, 50), W), arc(71, 78, 9, 180, 360, T))
    return union(hatched(square, 6.5, H, W), stroke([(50, 30), (50, 40)], W), lobes,
                 stroke([(12, 40), (88, 40)], W))


def caban():
    a = disc(26, 30, 17)
    b = disc(74, 70, 17)
    link = curve(W, (38, 42), (60, 20), (40, 80), (62, 58))
    return union(hatched(a, SP, H, W), hatched(b, SP, H, W), link)


def eznab():
    lobes = union([disc(50 + dx, 50 + dy, 23) for dx, dy in
                   ((0, -24), (24, 0), (0, 24), (-24, 0))])
    notch = 50 + 24 * 0.5 + 23 * 0.3
    lines = union(stroke([(50 - 22, 50 - 22), (50 + 22, 50 + 22)], W),
                  stroke([(50 + 22, 50 - 22), (50 - 22, 50 + 22)], W))
    return union(outline(lobes, W), lines, disc(50, 50, 6),
                 [arc(50 + dx, 50 + dy, 10, a0, a0 + 180, T)
                  for dx, dy, a0 in ((0, -24, 0), (24, 0, -90), (0, 24, 180), (-24, 0, 90))])


def cauac():
    disc_shape = disc(70, 50, 26)
    curls = union(spiral(22, 22, 13, 1.2, W, start_deg=0, r_inner=3),
                  spiral(22, 56, 13, 1.2, W, start_deg=0, r_inner=3))
    drops = union(drop(14, 86, 5.5, 13), drop(30, 86, 5.5, 13))
    return union(hatched(disc_shape, SP, H, W), curls, drops)


def ahau():
    face = oval(50, 50, 40, 47)
    eyes = union(arc(32, 34, 10, 200, 340, W), arc(68, 34, 10, 200, 340, W))
    mouth = union(ring(50, 72, 11, W), disc(50, 72, 3.5))
    return union(outline(face, W), eyes, mouth,
                 stroke([(50, 44), (50, 56)], T))


# Day sign index (as in the calendar's name table) -> drawing.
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


def day_glyph(draw):
    """A sign's drawing placed in the frame, in font units with y upward."""
    s = day_frame.DESIGN_SCALE
    drawing = affinity.affine_transform(
        draw(), [s, 0, 0, -s, day_frame.CENTRE_X - 50 * s, day_frame.DESIGN_TOP])
    drawing = drawing.intersection(day_frame.inside_shape())
    return union(day_frame.frame_and_pedestal(), drawing)
