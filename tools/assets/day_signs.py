"""The twenty Tzolk'in day signs, one drawing function each.

Each function draws the sign that goes inside the frame, in pixels of the
32-pixel em at which the picture draws the ring: a design box of 16 x 16 with
y downward (x may use about -1..17). Two line weights: M for the main lines
and T for the fine ones. Where a classic drawing cross-hatches an area, the
sign fills it solid and leaves two or three white dots, which is how such
drawings are reduced at small size. day_glyph() puts the sign into the
shared frame and returns the outline in font units.
"""
import math

from shapely import affinity

import day_frame
from geometry import (arc, arc_points, curve, disc, dots, drop, mirror_x, outline, oval, path_points,
                      polygon, ring, rounded_rect, spiral, stroke, union)

M = 1.375                                 # main line
T = 1.0                                   # fine line


def diamond(cx, cy, rx, ry):
    return polygon([(cx, cy - ry), (cx + rx, cy), (cx, cy + ry), (cx - rx, cy)])


def curl(cx, cy, r, start_deg, turns, width, clockwise=False):
    """A scroll: a spiral from radius r inward, ending in a dot."""
    r_inner = r * 0.3
    end = math.radians(start_deg + (-1 if clockwise else 1) * 360 * turns)
    return union(spiral(cx, cy, r, turns, width, start_deg=start_deg, clockwise=clockwise,
                        r_inner=r_inner),
                 disc(cx + r_inner * math.cos(end), cy - r_inner * math.sin(end), width * 0.75))


def hatched_solid(shape, angle=45.0, gap=1.0):
    """A solid shape crossed by two white lines in an X, a cross-hatch seen
    from afar."""
    minx, miny, maxx, maxy = shape.bounds
    cx, cy = (minx + maxx) / 2, (miny + maxy) / 2
    reach = max(maxx - minx, maxy - miny)
    cuts = union([affinity.rotate(stroke([(cx - reach, cy), (cx + reach, cy)], gap), a,
                                  origin=(cx, cy)) for a in (angle, -angle)])
    return shape.difference(cuts)


def imix():
    top = oval(8, 4.6, 2.5, 3.3).difference(dots([(8, 3.2), (8, 6.0)], 0.62))
    rim = [(8 + 5.2 * math.cos(math.radians(a)), 4.6 - 4.4 * math.sin(math.radians(a)))
           for a in (205, 155, 112, 68, 25, -25)]
    strokes = [stroke([(x, 11.8), (x, 15.2)], T) for x in (3.5, 6.5, 9.5, 12.5)]
    return union(top, dots(rim, 1.1), stroke([(1, 10.2), (15, 10.2)], M), strokes)


def ik():
    t_shape = polygon([(1.2, 1.4), (14.8, 1.4), (14.8, 6.6), (10.8, 6.6), (10.8, 14.8),
                       (5.2, 14.8), (5.2, 6.6), (1.2, 6.6)])
    return union(outline(t_shape, M), stroke([(8, 8.8), (8, 12.6)], T),
                 stroke([(3.6, 4.0), (12.4, 4.0)], T))


def akbal():
    # Two bands that curl the same way over a row of dots.
    scroll = union(curl(4.2, 4.4, 3.2, 270, 1.0, M, clockwise=True),
                   curve(M, (4.2, 7.6), (6, 7.8), (7.4, 6.6), (8.2, 5.2)))
    scrolls = union(scroll, affinity.translate(scroll, 7.6, 0))
    return union(scrolls, dots([(2.0 + 3.0 * i, 11.2) for i in range(5)], 0.95),
                 stroke([(0.8, 14.4), (15.2, 14.4)], M))


def kan():
    # Bars are placed on whole pixels of the 32-pixel em, so upright they are crisp.
    px = day_frame.pixel_x
    bars = union([rounded_rect(px(k), 10, px(k + 2), 14.2, 0.3) for k in (10, 14, 18)])
    return union(outline(rounded_rect(1.1, 0.8, 14.9, 15.2, 2.6), T),
                 arc(8, 3.2, 3.8, 180, 360, M, ry=3.2), bars)


def chicchan():
    # A serpent's head facing left, jaws open on a fang: the snout curls up,
    # and the skin along the top of the head is a dark band with diamonds.
    crown = path_points(((17, 1.2), (9, 0.6), (4.2, 2.2)),
                        ((4.2, 2.2), (1.6, 3.4), (1.0, 6.0)))
    band = polygon(path_points(((17, 1.0), (9, 0.4), (4.4, 2.0)),
                               ((4.4, 2.0), (2.6, 3.0), (2.4, 4.4)),
                               ((2.4, 4.4), (8, 4.0), (17, 4.6))))
    band = band.difference(union([diamond(x, 2.6, 1.3, 0.9) for x in (7.0, 10.6, 14.2)]))
    upper_lip = path_points(((1.0, 6.0), (1.2, 7.4), (3.0, 7.4)), ((3.0, 7.4), (9, 7.6), (13.4, 8.6)))
    lower = path_points(((13.4, 10.2), (8, 10.0), (3.4, 10.8)),
                        ((3.4, 10.8), (1.8, 13.2), (5.0, 14.4)),
                        ((5.0, 14.4), (10, 15.4), (17, 14.6)))
    snout = curl(1.9, 2.4, 1.2, 200, 0.75, T, clockwise=True)
    fang = polygon([(3.6, 7.0), (5.6, 7.2), (4.2, 10.2)])
    return union(stroke(crown, M), band, stroke(upper_lip, M), stroke(lower, T), snout, fang,
                 disc(9.4, 6.0, 1.05), stroke([(13.4, 8.6), (15.0, 9.4), (13.4, 10.2)], T))


def cimi():
    return union(ring(3.6, 3.6, 2.4, M + 0.2), ring(12.4, 12.4, 2.4, M + 0.2),
                 curve(2.0, (12.8, 1.6), (13.8, 7.2), (2.2, 8.8), (3.2, 14.4)))


def manik():
    back = rounded_rect(9.0, 3.4, 15.6, 15.2, 2.6)
    fingers = []
    for y in (5.4, 9.2, 13.0):
        fingers.append(polygon(path_points(((9.4, y - 1.3), (3.0, y - 1.4), (2.6, y)),
                                           ((2.6, y), (2.4, y + 1.6), (4.0, y + 1.8)),
                                           ((4.0, y + 1.8), (4.4, y + 0.8), (5.0, y + 1.3)),
                                           ((5.0, y + 1.3), (7, y + 1.3), (9.4, y + 1.3)))))
    thumb = curve(M, (10.4, 3.6), (9.4, 1.0), (6.6, 0.6), (5.0, 1.6))
    return union(outline(back, M), fingers, thumb, arc(12.6, 9.2, 1.6, 90, 270, T))


def lamat():
    star = polygon([(8, 0.5), (9.8, 6.2), (15.5, 8), (9.8, 9.8), (8, 15.5),
                    (6.2, 9.8), (0.5, 8), (6.2, 6.2)])
    return union(outline(star, M), dots([(3.4, 3.4), (12.6, 3.4), (3.4, 12.6), (12.6, 12.6)], 1.35),
                 disc(8, 8, 0.8))


def muluc():
    core = hatched_solid(disc(6.4, 8.2, 3.2))
    band_pts = (arc_points(6.4, 8.2, 6.3, 6.3, 120, -90)
                + path_points(((6.4, 14.5), (2.0, 14.6), (1.6, 11.6)))[1:])
    hook = curl(3.2, 11.8, 1.7, 180, 0.7, 1.4, clockwise=True)
    return union(core, stroke(band_pts, 1.9), hook)


def oc():
    head = polygon(path_points(
        ((16.6, 15.6), (16.8, 9.0), (15.0, 6.0)),
        ((15.0, 6.0), (12.6, 3.8), (9.4, 4.6)),
        ((9.4, 4.6), (7.8, 5.4), (7.2, 6.8)),
        ((7.2, 6.8), (4.0, 6.8), (1.6, 7.2)),
        ((1.6, 7.2), (0.6, 7.8), (0.8, 9.4)),
        ((0.8, 9.4), (0.8, 11.8), (3.2, 12.2)),
        ((3.2, 12.2), (7.4, 12.6), (9.8, 12.0)),
        ((9.8, 12.0), (10.8, 15.6), (16.6, 15.6)),
    ))
    # A pointed ear pricked forward.
    ear = polygon(path_points(((10.4, 5.0), (9.2, 2.4), (8.6, 0.2)),
                              ((8.6, 0.2), (12.4, 1.4), (14.4, 4.8))))
    mouth = polygon([(1.0, 9.2), (9.2, 9.4), (9.2, 11.4), (1.2, 11.2)])
    teeth = stroke([(1.6, 10.6), (2.7, 9.6), (3.8, 10.6), (4.9, 9.6), (6.0, 10.6), (7.1, 9.6),
                    (8.2, 10.6)], 0.95)
    return union(outline(head, M), outline(ear, M), mouth.difference(teeth),
                 disc(10.0, 7.4, 1.0), disc(1.4, 7.9, 0.8))


def chuen():
    left = union(curve(M, (0.6, 1.4), (1.2, 8), (6.4, 8.8), (8, 8.8)),
                 curve(M, (3.6, 1.2), (4, 5.2), (6.6, 5.8), (8, 5.8)))
    bands = union(left, mirror_x(left, 8))
    return union(bands, outline(rounded_rect(5.6, 8.8, 10.4, 15.4, 1.2), M),
                 stroke([(8, 10.8), (8, 13.4)], M))


def eb():
    # A profile facing left, the jaw thrust forward and marked with dots.
    profile = path_points(((15.6, 6.4), (15.4, 0.8), (10, 0.8)),
                          ((10, 0.8), (5.4, 0.6), (3.8, 3.2)),
                          ((3.8, 3.2), (3.6, 4.4), (2.4, 5.6)),
                          ((2.4, 5.6), (0.6, 7.4), (0.8, 8.0)),
                          ((0.8, 8.0), (2.0, 8.2), (2.6, 8.6)),
                          ((2.6, 8.6), (2.2, 9.6), (1.4, 10.4)),
                          ((1.4, 10.4), (-0.4, 12.6), (0.4, 14.2)),
                          ((0.4, 14.2), (5, 15.6), (10.4, 14.6)),
                          ((10.4, 14.6), (12.2, 13.2), (11.6, 10.4)))
    return union(stroke(profile, M), curve(T, (2.6, 9.8), (6, 10.0), (9, 10.2), (11.6, 10.4)),
                 ring(7.0, 4.6, 1.45, T), disc(7.0, 4.6, 0.7),
                 dots([(3.0, 12.5), (6.3, 12.5)], 1.2), disc(9.2, 12.4, 0.9),
                 arc(13.4, 7.6, 1.5, 100, 260, T))


def ben():
    marks = union(stroke([(4.4, 2.6), (6.4, 0.8)], M), stroke([(9.6, 0.8), (11.6, 2.6)], M))
    cap = rounded_rect(1.2, 4.2, 14.8, 6.2, 0.6)
    bars = union([stroke([(x, 8.2), (x, 15.2)], M) for x in (2.8, 6.27, 9.73, 13.2)])
    return union(marks, cap, bars)


def ix():
    # A jaguar's rosette: three spots inside a broken ring.
    rim = union([arc(8, 8.6, 6.6, a0, a1, M) for a0, a1 in ((-40, 40), (58, 122), (140, 220))])
    return union(rim, dots([(8, 5.9), (5.3, 10.6), (10.7, 10.6)], 2.1))


def men():
    # An old man's profile facing left: a headband, a hooked nose, the mouth
    # sunken in and the chin come up toward the nose.
    profile = path_points(((15.8, 7.0), (15.6, 0.8), (10, 0.8)),
                          ((10, 0.8), (5.8, 0.6), (4.2, 3.0)),
                          ((4.2, 3.0), (3.8, 4.4), (2.2, 6.2)),
                          ((2.2, 6.2), (0.0, 8.8), (0.8, 9.6)),
                          ((0.8, 9.6), (2.2, 9.6), (3.6, 9.6)),
                          ((3.6, 9.6), (4.4, 11.0), (2.8, 11.4)),
                          ((2.8, 11.4), (0.6, 12.0), (1.2, 13.6)),
                          ((1.2, 13.6), (4, 15.6), (9.6, 15.0)),
                          ((9.6, 15.0), (12.4, 14.2), (12.4, 11.0)))
    band = polygon([(4.0, 3.4), (4.6, 1.2), (9, 0.4), (14.6, 0.8), (15.8, 3.4)]).difference(
        dots([(7.6, 2.0), (11.4, 2.0)], 0.75))
    return union(stroke(profile, M), band, arc(7.2, 5.8, 1.6, 200, 340, T),
                 curve(T, (5.4, 7.4), (6.8, 9.0), (6.4, 12.6)), arc(13.2, 8.2, 1.5, 100, 260, T))


def cib():
    square = rounded_rect(4.2, 0.4, 11.8, 6.2, 0.6).difference(
        union(rounded_rect(6.3, 1.7, 7.3, 4.9, 0.4), rounded_rect(8.7, 1.7, 9.7, 4.9, 0.4)))
    lobe = polygon(path_points(((8.0, 7.6), (7.8, 6.6), (4.6, 6.6)),
                               ((4.6, 6.6), (1.4, 6.8), (1.6, 10.0)),
                               ((1.6, 10.0), (2.4, 13.4), (4.6, 15.4)),
                               ((4.6, 15.4), (7.6, 12.0), (8.0, 7.6))))
    return union(square, outline(lobe, M), outline(mirror_x(lobe, 8), M))


def caban():
    curl_shape = curl(8.8, 8.6, 5.4, 150, 1.25, M, clockwise=True)
    tail = curve(M, (4.1, 5.9), (3.2, 4.6), (3.8, 3.6), (2.4, 2.2))
    return union(curl_shape, tail, disc(2.4, 2.2, 2.45), disc(13.9, 13.9, 2.45),
                 stroke([(12.6, 12.6), (13.6, 13.6)], M))


def eznab():
    # A flint blade: a rounded body split into four lobes by an X of curves.
    body = rounded_rect(0.8, 0.8, 15.2, 15.2, 5.0)
    x_lines = union(curve(T, (2.6, 2.6), (7.0, 5.6), (9.0, 10.4), (13.4, 13.4)),
                    curve(T, (13.4, 2.6), (10.4, 7.0), (5.6, 9.0), (2.6, 13.4)))
    return union(outline(body, M), x_lines,
                 [dots([(8, 3.8), (12.2, 8), (8, 12.2), (3.8, 8)], 0.8)])


def cauac():
    big_curl = curl(4.8, 5.0, 4.2, 200, 1.15, M, clockwise=True)
    drops = union([drop(x, y, 1.15, 2.6) for x, y in ((1.8, 13.4), (4.8, 14.4), (7.8, 13.4))])
    core = hatched_solid(disc(12.4, 8.4, 3.9))
    return union(big_curl, drops, core)


def ahau():
    face = oval(8, 8, 6.7, 7.4)
    eyes = union(arc(5.3, 5.6, 1.7, 200, 340, M), arc(10.7, 5.6, 1.7, 200, 340, M))
    return union(outline(face, M), eyes, ring(8, 11.2, 1.9, M), disc(8, 11.2, 0.55),
                 stroke([(8, 6.8), (8, 8.4)], T))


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
    s = day_frame.PX
    drawing = affinity.affine_transform(
        draw(), [s, 0, 0, -s, day_frame.DESIGN_LEFT, day_frame.DESIGN_TOP])
    # A hair of clearance keeps the drawing off the inner line, so the line
    # stays one clean outline whatever the sign does near its edge.
    drawing = drawing.intersection(day_frame.inside_shape().buffer(-day_frame.CLEARANCE))
    return union(day_frame.frame_and_pedestal(), drawing)
