"""The frame every day-sign glyph shares: a rounded square with a double
outline, standing on a pedestal of three scrolls. Coordinates are font units,
y upward, for a glyph of advance 2000 whose ink stays in x 38..1836, y 64..1934.

The picture draws the day signs at an em of 32 pixels, where one pixel is
PX = 64 font units. Every straight edge of the frame lies on a whole pixel of
that size, counted from the glyph's origin, so a glyph drawn upright at a
whole-pixel pen position shows the frame crisp, and the renderer's snapping
of horizontal edges leaves it where it is, whatever the sign inside. The
frame is an outer line of 1 pixel, a gap of 2 and an inner line of 1 around
an inside of 19 by 18 pixels for the sign's drawing; the pedestal takes the
3 pixels below.
"""
from geometry import mirror_x, move, rounded_rect, spiral_points, stroke, union

PX = 64
ADVANCE = 2000
INK_BOX = (38, 64, 1836, 1934)  # x0, y0, x1, y1: where every day sign's outline lies

# The frame's outer edges in pixels of the 32-pixel em.
FRAME_LEFT, FRAME_RIGHT = 1, 28
FRAME_BOTTOM, FRAME_TOP = 4, 30
OUTER_LINE, GAP, INNER_LINE = 1, 2, 1
BANDS = OUTER_LINE + GAP + INNER_LINE
CORNER = 4.5

# The sign is drawn in pixels on the inside, DESIGN_WIDTH wide and
# DESIGN_HEIGHT high, y downward from the top of the inside.
DESIGN_WIDTH = FRAME_RIGHT - FRAME_LEFT - 2 * BANDS
DESIGN_HEIGHT = FRAME_TOP - FRAME_BOTTOM - 2 * BANDS
DESIGN_LEFT = FRAME_LEFT + BANDS
DESIGN_TOP = FRAME_TOP - BANDS

# The pedestal: three scrolls hanging from the frame's bottom line in the
# three pixel rows below it. Each leaves the frame's outer line, so frame and
# pedestal are one piece, and rolls up into an open spiral: the side scrolls
# roll outward, the middle one is a pair rolled both ways from one stem.
# Measures in pixels of the 32-pixel em, x from the frame's left edge, y
# down from its top edge.
FRAME_HEIGHT = FRAME_TOP - FRAME_BOTTOM
SCROLL_LINE = 1.0
SCROLL_CENTRE_Y = FRAME_HEIGHT + 1.45
SIDE_SCROLL = dict(stem_x=5.7, cx=3.0, rx=2.15, ry=1.0)
MIDDLE_SCROLL = dict(half_width=1.75, rx=1.4, ry=1.0)


def _pixels(shape):
    """A drawing in pixels of the 32-pixel em (y downward from the frame's
    top edge) turned into font units."""
    from shapely import affinity
    return affinity.affine_transform(shape, [PX, 0, 0, -PX, 0, FRAME_TOP * PX])


def _rounded_frame_rect(inset):
    """The frame's rounded square moved in by `inset` pixels."""
    return rounded_rect((FRAME_LEFT + inset) * PX, (FRAME_BOTTOM + inset) * PX,
                        (FRAME_RIGHT - inset) * PX, (FRAME_TOP - inset) * PX,
                        (CORNER - inset) * PX)


def _frame():
    # Both lines lie exactly on whole pixels: a line that reaches past its
    # pixel lets the renderer's snapping move it by a pixel in some signs.
    outer_line = _rounded_frame_rect(0).difference(_rounded_frame_rect(OUTER_LINE))
    inner_line = _rounded_frame_rect(OUTER_LINE + GAP).difference(_rounded_frame_rect(BANDS))
    return union(outer_line, inner_line)


def _left_scroll(stem_x, cx, rx, ry):
    """A scroll rolled to the left: from the frame's outer line at stem_x it
    runs down the spiral's inner side, round its foot and up into its eye."""
    lead = [(stem_x, FRAME_HEIGHT - 0.6)]
    curl = spiral_points(cx, SCROLL_CENTRE_Y, rx, ry, 35, -330, 0.4)
    return stroke(lead + curl, SCROLL_LINE)


def _pedestal():
    centre = (FRAME_RIGHT - FRAME_LEFT) / 2
    side = _left_scroll(**SIDE_SCROLL)
    m = MIDDLE_SCROLL
    middle_half = _left_scroll(centre, centre - m["half_width"], m["rx"], m["ry"])
    parts = union(side, mirror_x(side, centre), middle_half, mirror_x(middle_half, centre))
    return move(_pixels(parts), FRAME_LEFT * PX, 0)


_FRAME_CACHE = []


def frame_and_pedestal():
    if not _FRAME_CACHE:
        _FRAME_CACHE.append(union(_frame(), _pedestal()))
    return _FRAME_CACHE[0]


def place(drawing):
    """A sign's drawing, in design pixels, in font units inside the frame."""
    return _pixels(move(drawing, DESIGN_LEFT, FRAME_TOP - DESIGN_TOP))
