"""The frame every day-sign glyph shares: a rounded square with a double
outline, standing on a pedestal of three scrolls. Coordinates are font units,
y upward, for a glyph of advance 2000 whose ink stays in x 38..1836, y 64..1934.

The picture draws the day signs at an em of 32 pixels, where one pixel is
PX = 64 font units, and the renderer snaps horizontal edges to whole pixels
glyph by glyph. So the frame's horizontal edges lie on whole pixels of that
size, where snapping leaves them alone and every sign gets the same frame: an
outer line of 2 pixels, a gap of 2 and an inner line of 1, around an inside
of 16 pixels square for the sign's drawing.
"""
from shapely.geometry import box

from geometry import disc, inner_outline, mirror_x, oval, rounded_rect, union

PX = 64
ADVANCE = 2000
LEFT, RIGHT = 38, 1836
BOTTOM, TOP = 64, 1934
FRAME_TOP = 30 * PX
OUTER_LINE = 2 * PX
GAP = 2 * PX
INNER_LINE = 1 * PX
FRAME_BOTTOM = 4 * PX     # the pedestal takes the 3 pixels below
CORNER = 352
CLEARANCE = 16            # between the inner line and the sign's drawing
CENTRE_X = (LEFT + RIGHT) / 2
_BANDS = OUTER_LINE + GAP + INNER_LINE

# The sign is drawn in pixels of the 32-pixel em, y downward, in a design box
# 0..16 by 0..16 whose top edge is the top of the inside; x may run about
# -1..17 where the inside is wider than tall.
DESIGN_SIZE = 16
DESIGN_LEFT = CENTRE_X - DESIGN_SIZE / 2 * PX
DESIGN_TOP = FRAME_TOP - _BANDS


def outer_shape():
    return rounded_rect(LEFT, FRAME_BOTTOM, RIGHT, FRAME_TOP, CORNER)


def inside_shape():
    """Inside the inner line: where the sign's drawing may go."""
    return rounded_rect(LEFT + _BANDS, FRAME_BOTTOM + _BANDS, RIGHT - _BANDS, FRAME_TOP - _BANDS,
                        CORNER - _BANDS)


def _frame():
    outer = outer_shape()
    gap_edge = rounded_rect(LEFT + OUTER_LINE + GAP, FRAME_BOTTOM + OUTER_LINE + GAP,
                            RIGHT - OUTER_LINE - GAP, FRAME_TOP - OUTER_LINE - GAP,
                            CORNER - OUTER_LINE - GAP)
    return union(inner_outline(outer, OUTER_LINE), inner_outline(gap_edge, INNER_LINE))


def _scroll(cx, outward):
    """One scroll of the pedestal, a flat ring hung from the frame; the side
    scrolls open at their outer lower edge into a curl (outward = +1 right,
    -1 left, 0 closed)."""
    rx, ry = 2.4 * PX, (FRAME_BOTTOM - BOTTOM) / 2
    cy = BOTTOM + ry
    shape = oval(cx, cy, rx, ry).difference(oval(cx, cy, rx - PX, ry - PX))
    if outward:
        notch = box(min(cx, cx + outward * 1.3 * rx), BOTTOM - 1, max(cx, cx + outward * 1.3 * rx), cy)
        shape = union(shape.difference(notch), disc(cx + outward * 0.9 * PX, cy, 0.55 * PX))
    return shape


def _pedestal():
    side = 8 * PX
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
