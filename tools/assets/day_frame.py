"""The frame every day-sign glyph shares: a rounded square with a double
outline, standing on a pedestal of three scrolls. Coordinates are font units,
y upward, for a glyph of advance 2000 whose ink stays in x 38..1836, y 64..1934.

The picture draws the day signs at an em of 32 pixels, where one pixel is
PX = 64 font units. The measures below are chosen for that size: each frame
line at least a pixel wide, the gap between them over a pixel and a half, and
an inside of at least 16 pixels square for the sign's drawing.
"""
from geometry import disc, inner_outline, mirror_x, rounded_rect, union

PX = 64
ADVANCE = 2000
LEFT, RIGHT = 38, 1836
BOTTOM, TOP = 64, 1934
OUTER_LINE = 120          # 1.9 px: the heaviest line of the glyph
GAP = 100                 # 1.6 px of light between the two lines
INNER_LINE = 88           # 1.4 px: as heavy as the sign's main lines
CORNER = 352
FRAME_BOTTOM = 290
CENTRE_X = (LEFT + RIGHT) / 2
_BANDS = OUTER_LINE + GAP + INNER_LINE

# The sign is drawn in pixels of the 32-pixel em, y downward, in a design box
# 0..16 by 0..16 whose top edge is the top of the inside; x may run about
# -1..17 where the inside is wider than tall.
DESIGN_SIZE = 16
DESIGN_LEFT = CENTRE_X - DESIGN_SIZE / 2 * PX
DESIGN_TOP = TOP - _BANDS


def outer_shape():
    return rounded_rect(LEFT, FRAME_BOTTOM, RIGHT, TOP, CORNER)


def inside_shape():
    """Inside the inner line: where the sign's drawing may go."""
    return rounded_rect(LEFT + _BANDS, FRAME_BOTTOM + _BANDS, RIGHT - _BANDS, TOP - _BANDS,
                        CORNER - _BANDS)


def _frame():
    outer = outer_shape()
    gap_edge = rounded_rect(LEFT + OUTER_LINE + GAP, FRAME_BOTTOM + OUTER_LINE + GAP,
                            RIGHT - OUTER_LINE - GAP, TOP - OUTER_LINE - GAP,
                            CORNER - OUTER_LINE - GAP)
    return union(inner_outline(outer, OUTER_LINE), inner_outline(gap_edge, INNER_LINE))


def _scroll(cx, outward):
    """One scroll of the pedestal: a ring hung from the frame, its curl
    opening away from the middle (outward = +1 right, -1 left, 0 closed)."""
    r = (FRAME_BOTTOM - BOTTOM) / 2
    cy = BOTTOM + r
    ring = disc(cx, cy, r).difference(disc(cx, cy, r - PX))
    if outward:
        # A notch in the ring's outer lower quarter turns the ring into a curl.
        notch = rounded_rect(cx + (0.15 * r if outward > 0 else -1.2 * r), BOTTOM - 1,
                             cx + (1.2 * r if outward > 0 else -0.15 * r), cy - 0.2 * r, 1)
        ring = union(ring.difference(notch), disc(cx + outward * 0.05 * r, cy, 0.42 * r))
    else:
        ring = union(ring, disc(cx, cy, 0.34 * r))
    return ring


def _pedestal():
    side = 7.5 * PX
    left = _scroll(CENTRE_X - side, -1)
    return union(left, mirror_x(left, CENTRE_X), _scroll(CENTRE_X, 0))


_FRAME_CACHE = []


def frame_and_pedestal():
    if not _FRAME_CACHE:
        _FRAME_CACHE.append(union(_frame(), _pedestal()))
    return _FRAME_CACHE[0]


def pixel_x(k):
    """Design x of the left edge of pixel column k of an upright glyph at the
    32-pixel em, counted from the glyph's origin."""
    return k - DESIGN_LEFT / PX
