"""Drawing primitives shared by the day signs and the month glyphs.

Every primitive returns a shapely geometry (filled area) in the caller's
coordinates, x to the right and y downward. Drawings are built by taking the
union of primitives, so overlapping pieces merge into clean outlines.
"""
import math

from shapely import affinity
from shapely.geometry import LineString, MultiPolygon, Point, Polygon, box
from shapely.ops import unary_union

ROUND = 1  # shapely cap and join style "round"
RESOLUTION = 12  # segments per quarter circle


def union(*parts):
    flat = []
    for p in parts:
        if p is None:
            continue
        if isinstance(p, (list, tuple)):
            flat.extend(q for q in p if q is not None)
        else:
            flat.append(p)
    return unary_union(flat)


# ---- filled shapes ------------------------------------------------------

def disc(cx, cy, r):
    return Point(cx, cy).buffer(r, resolution=RESOLUTION)


def oval(cx, cy, rx, ry, angle=0.0):
    shape = affinity.scale(Point(cx, cy).buffer(1.0, resolution=RESOLUTION), rx, ry)
    return affinity.rotate(shape, angle, origin=(cx, cy)) if angle else shape


def rounded_rect(x0, y0, x1, y1, r):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    return box(x0 + r, y0 + r, x1 - r, y1 - r).buffer(r, resolution=RESOLUTION)


def polygon(points):
    return Polygon(points).buffer(0)


def dots(points, r):
    return union([disc(x, y, r) for x, y in points])


# ---- strokes ------------------------------------------------------------

def stroke(points, width):
    if len(points) == 1:
        return disc(points[0][0], points[0][1], width / 2)
    return LineString(points).buffer(width / 2, resolution=RESOLUTION,
                                     cap_style=ROUND, join_style=ROUND)


def bezier_points(p0, p1, p2, p3=None, steps=24):
    pts = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        if p3 is None:
            x = u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0]
            y = u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]
        else:
            x = u**3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t**3 * p3[0]
            y = u**3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t**3 * p3[1]
        pts.append((x, y))
    return pts


def curve(width, *control):
    """A stroked quadratic (3 points) or cubic (4 points) Bezier curve."""
    return stroke(bezier_points(*control), width)


def path_points(*segments):
    """Chains Bezier segments given as point tuples; each starts where the last ended."""
    pts = []
    for seg in segments:
        part = bezier_points(*seg) if len(seg) > 2 else list(seg)
        pts.extend(part if not pts else part[1:])
    return pts


def arc_points(cx, cy, rx, ry, a0, a1, steps=None):
    """Points of an elliptic arc; angles in degrees, counter-clockwise on screen."""
    steps = steps or max(8, int(abs(a1 - a0) / 6))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy - ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps)))
            for i in range(steps + 1)]


def spiral_points(cx, cy, rx, ry, start, turn, shrink):
    """Points of an elliptic spiral from radii (rx, ry) at angle `start`
    (degrees, counter-clockwise on screen), turning by `turn` degrees
    (negative: clockwise) while its radii shrink to `shrink` times their size."""
    steps = max(12, int(abs(turn) / 6))
    pts = []
    for i in range(steps + 1):
        t = i / steps
        a = math.radians(start + turn * t)
        k = 1 - (1 - shrink) * t
        pts.append((cx + rx * k * math.cos(a), cy - ry * k * math.sin(a)))
    return pts


def arc(cx, cy, r, a0, a1, width, ry=None):
    return stroke(arc_points(cx, cy, r, ry if ry is not None else r, a0, a1), width)


def ring(cx, cy, r, width, ry=None):
    shape = oval(cx, cy, r, ry if ry is not None else r)
    return shape.exterior.buffer(width / 2, resolution=RESOLUTION)


def inner_outline(shape, width):
    """A stroke of the given width lying just inside the shape's edge."""
    return shape.difference(shape.buffer(-width, resolution=RESOLUTION))


# ---- transforms ---------------------------------------------------------

def mirror_x(shape, axis_x):
    return affinity.scale(shape, -1, 1, origin=(axis_x, 0))


def move(shape, dx, dy):
    return affinity.translate(shape, dx, dy)


def polygons_of(shape):
    """The polygons of a geometry, dropping lines, points and empty parts."""
    if shape.is_empty:
        return []
    if isinstance(shape, Polygon):
        return [shape]
    if isinstance(shape, MultiPolygon):
        return list(shape.geoms)
    if hasattr(shape, "geoms"):
        out = []
        for g in shape.geoms:
            out.extend(polygons_of(g))
        return out
    return []


__all__ = [name for name in dir() if not name.startswith("_") and name not in (
    "math", "affinity", "LineString", "MultiPolygon", "Point", "Polygon", "box",
    "unary_union")]
