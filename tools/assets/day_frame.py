"""The frame every day-sign glyph shares: a rounded square with a double
outline, standing on a pedestal of three scrolls. Coordinates are font units,
y upward, for a glyph of advance 2000 whose ink stays in x 38..1836, y 64..1934.
"""
from geometry import (disc, inner_outline, mirror_x, rounded_rect, spiral,
                      stroke, union)

ADVANCE = 2000
LEFT, RIGHT = 38, 1836
BOTTOM, TOP = 64, 1934
FRAME_BOTTOM = 440
CORNER = 300
OUTER_BAND = 84
GAP = 56
INNER_BAND = 52
CENTRE_X = (LEFT + RIGHT) / 2

# The day sign drawing is made in a design box of 100 x 100 units, y downward,
# mapped onto the inside of the frame; x may run to about -14..114 where the
# frame is wider than tall.
_BANDS = OUTER_BAND + GAP + INNER_BAND
DESIGN_TOP = TOP - _BANDS - 30
DESIGN_SCALE = (DESIGN_TOP - (FRAME_BOTTOM + _BANDS + 30)) / 100


def outer_shape():
    return rounded_rect(LEFT, FRAME_BOTTOM, RIGHT, TOP, CORNER)


def inside_shape():
    """Where the sign's drawing may go: inside the inner outline, with a margin."""
    inset = _BANDS + 14
    return rounded_rect(LEFT + inset, FRAME_BOTTOM + inset, RIGHT - inset, TOP - inset,
                        CORNER - inset * 0.8)


def _frame():
    outer = outer_shape()
    inner_edge = rounded_rect(LEFT + OUTER_BAND + GAP, FRAME_BOTTOM + OUTER_BAND + GAP,
                              RIGHT - OUTER_BAND - GAP, TOP - OUTER_BAND - GAP,
                              CORNER - OUTER_BAND - GAP * 0.6)
    return union(inner_outline(outer, OUTER_BAND), inner_outline(inner_edge, INNER_BAND))


def _pedestal():
    width = 62
    radius = (FRAME_BOTTOM - BOTTOM) / 2 - width / 2 - 6
    cy = BOTTOM + width / 2 + radius
    # Side scrolls curl outward from a stem that hangs from the frame.
    side_x = LEFT + 330
    left = union(
        stroke([(side_x + radius, FRAME_BOTTOM + 10), (side_x + radius, cy)], width),
        spiral(side_x, cy, radius, 1.3, width, start_deg=0, clockwise=True,
               r_inner=radius * 0.22),
    )
    right = mirror_x(left, CENTRE_X)
    # The middle scroll is a round bud with a dot, also hung from the frame.
    mid_r = radius * 0.95
    middle = union(
        stroke([(CENTRE_X, FRAME_BOTTOM + 10), (CENTRE_X, cy + mid_r)], width * 1.4),
        disc(CENTRE_X, cy, mid_r).difference(disc(CENTRE_X, cy, mid_r - width)),
        disc(CENTRE_X, cy, mid_r * 0.32),
    )
    return union(left, middle, right)


_FRAME_CACHE = []


def frame_and_pedestal():
    if not _FRAME_CACHE:
        _FRAME_CACHE.append(union(_frame(), _pedestal()))
    return _FRAME_CACHE[0]
