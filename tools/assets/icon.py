"""The application icon: a shaded stellated octahedron (a three-dimensional
star of eight spikes) in orange and brown on a transparent background.

The solid is turned to a pleasing view, lit from the upper left and drawn
back to front, and scaled so that its points reach the edges of the canvas
(less a small MARGIN), as the icons of a desktop theme fill theirs; the
same faces give every PNG size and the SVG. At 32 pixels smoothed shading
and edges would blur into a blot, so there each pixel takes the tone of its
main face and the rim gets a one-pixel outline. At 24 pixels and below
faces cannot be told apart at all: the star is its silhouette in one flat
colour, its notches cut deeper so that its six points stay points.
"""
import io
import math

import numpy as np
from PIL import Image, ImageDraw
from shapely import affinity, vectorized
from shapely.geometry import Polygon
from shapely.ops import unary_union

ORANGE = (247, 148, 29)
BROWN = (96, 46, 12)
EDGE = (64, 30, 8)
LIGHT = (-0.45, 0.6, 0.66)  # toward the viewer's upper left (y up, z toward viewer)
SIZES = (16, 24, 32, 48, 64, 128, 256)
SMALLEST_SHADED = 32  # at this size and below the faces are drawn flat, pixel by pixel
LARGEST_SILHOUETTE = 24  # at this size and below the star is a flat silhouette
NOTCH_DEPTH = 0.7  # the silhouette's inner corners moved to this share of their distance from the middle
INKED = 0.4  # the share of a silhouette pixel the star must cover to be drawn
SILHOUETTE_REACH = 1.06  # the silhouette's size against the shaded star's
MARGIN = 0.02  # of the canvas, left clear on each side

def _normalise(v):
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


def _rotate(p, yaw, pitch):
    x, y, z = p
    x, z = x * math.cos(yaw) + z * math.sin(yaw), -x * math.sin(yaw) + z * math.cos(yaw)
    y, z = y * math.cos(pitch) - z * math.sin(pitch), y * math.sin(pitch) + z * math.cos(pitch)
    return x, y, z


def _faces():
    """Visible triangles as (screen points in -1..1, y down; colour), back to front."""
    # Each face of an octahedron carries a three-sided spike to a corner of the cube.
    tris = []
    for sx in (1, -1):
        for sy in (1, -1):
            for sz in (1, -1):
                a, b, c = (sx, 0, 0), (0, sy, 0), (0, 0, sz)
                tip = (sx, sy, sz)
                tris += [(tip, a, b), (tip, b, c), (tip, c, a)]
    light = _normalise(LIGHT)
    yaw, pitch = math.radians(28), math.radians(-22)
    out = []
    for tri in tris:
        pts = [_rotate(p, yaw, pitch) for p in tri]
        u = [pts[1][i] - pts[0][i] for i in range(3)]
        v = [pts[2][i] - pts[0][i] for i in range(3)]
        n = _normalise((u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                        u[0] * v[1] - u[1] * v[0]))
        centre = [sum(p[i] for p in pts) / 3 for i in range(3)]
        if sum(n[i] * centre[i] for i in range(3)) < 0:  # make the normal point outward
            n = tuple(-c for c in n)
        if n[2] <= 0:
            continue  # faces away from the viewer
        lit = max(0.0, sum(n[i] * light[i] for i in range(3)))
        t = 0.18 + 0.82 * lit
        colour = tuple(round(BROWN[i] + (ORANGE[i] - BROWN[i]) * t) for i in range(3))
        out.append((centre[2], [(p[0], -p[1]) for p in pts], colour, lit))
    out.sort(key=lambda f: f[0])
    # Centre the star and scale it so that its widest extent reaches the margin.
    xs = [x for _, screen, _, _ in out for x, _ in screen]
    ys = [y for _, screen, _, _ in out for _, y in screen]
    mx, my = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    scale = (1 - 2 * MARGIN) / (max(max(xs) - min(xs), max(ys) - min(ys)) / 2)
    return [([((x - mx) * scale, (y - my) * scale) for x, y in screen], colour, lit)
            for _, screen, colour, lit in out]


def _silhouette_png(size):
    """The star as one flat shape: the outline of all its faces, the corners
    between its points drawn in toward the middle, each pixel wholly in or
    out, so the shape stays crisp and a toolkit's premultiplied copy of it is
    the very same pixels."""
    outline = unary_union([Polygon(screen) for screen, _, _ in _faces()]).simplify(0.01)
    points = list(outline.exterior.coords)[:-1]
    reach = max(math.hypot(x, y) for x, y in points)
    star = Polygon([(x, y) if math.hypot(x, y) > 0.8 * reach else (x * NOTCH_DEPTH, y * NOTCH_DEPTH)
                    for x, y in points])
    # Points thin to less than a pixel at their tips; reaching a little past
    # the margin, they still reach the canvas's edges.
    half = size / 2 * SILHOUETTE_REACH
    star = affinity.affine_transform(star, [half, 0, 0, half, size / 2, size / 2])
    n = 8
    offsets = (np.arange(n) + 0.5) / n
    samples = (np.arange(size)[:, None] + offsets[None, :]).ravel()
    gx, gy = np.meshgrid(samples, samples)
    coverage = vectorized.contains(star, gx, gy).reshape(size, n, size, n).mean(axis=(1, 3))
    out = np.zeros((size, size, 4), np.uint8)
    out[coverage >= INKED] = ORANGE + (255,)
    data = io.BytesIO()
    Image.fromarray(out, "RGBA").save(data, format="PNG", optimize=False)
    return data.getvalue()


def _small_png(size):
    """The shaded star at a small size, simplified: each pixel takes the tone
    of the face that covers most of it (so faces stay flat and crisp), a
    pixel is drawn where the star covers at least a third of it, and the
    star's rim is outlined in its edge colour."""
    ss = 16
    big = size * ss
    tones = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(tones)
    for screen, colour, _ in _faces():
        draw.polygon([((x + 1) / 2 * big, (y + 1) / 2 * big) for x, y in screen], fill=colour + (255,))
    cells = np.asarray(tones).reshape(size, ss, size, ss, 4).transpose(0, 2, 1, 3, 4).reshape(size, size, ss * ss, 4)
    out = np.zeros((size, size, 4), np.uint8)
    for y in range(size):
        for x in range(size):
            cell = cells[y, x]
            opaque = cell[cell[:, 3] > 0]
            if len(opaque) * 3 < len(cell):
                continue
            colours, counts = np.unique(opaque[:, :3], axis=0, return_counts=True)
            out[y, x] = tuple(colours[counts.argmax()]) + (255,)
    drawn = out[:, :, 3] > 0
    padded = np.pad(drawn, 1)
    rim = drawn & ~(padded[:-2, 1:-1] & padded[2:, 1:-1] & padded[1:-1, :-2] & padded[1:-1, 2:])
    out[rim] = EDGE + (255,)
    img = Image.fromarray(out, "RGBA")
    data = io.BytesIO()
    img.save(data, format="PNG", optimize=False)
    return data.getvalue()


def png_bytes(size):
    if size <= LARGEST_SILHOUETTE:
        return _silhouette_png(size)
    if size <= SMALLEST_SHADED:
        return _small_png(size)
    ss = 8 if size <= 64 else 4
    big = size * ss
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    edge = max(1, round(big / 90))
    for screen, colour, _ in _faces():
        pts = [((x + 1) / 2 * big, (y + 1) / 2 * big) for x, y in screen]
        draw.polygon(pts, fill=colour + (255,))
        draw.line(pts + [pts[0]], fill=EDGE + (255,), width=edge, joint="curve")
    out = io.BytesIO()
    img.resize((size, size), Image.BOX).save(out, format="PNG", optimize=False)
    return out.getvalue()


def svg_text():
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">']
    for screen, colour, _ in _faces():
        pts = " ".join(f"{(x + 1) * 128:.2f},{(y + 1) * 128:.2f}" for x, y in screen)
        fill = "#%02x%02x%02x" % colour
        lines.append(f'  <polygon points="{pts}" fill="{fill}" stroke="#{EDGE[0]:02x}{EDGE[1]:02x}{EDGE[2]:02x}" '
                     'stroke-width="2.8" stroke-linejoin="round"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"
