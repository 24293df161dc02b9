"""The application icon: a shaded stellated octahedron (a three-dimensional
star of eight spikes) in orange and brown on a transparent background.

The solid is turned to a pleasing view, lit from the upper left and drawn
back to front; the same faces give the larger PNG sizes and the SVG. At 16
and 32 pixels shading and edges would blur into a blot, so those sizes are
drawn flat on the pixel grid: the six points of the same view, three tones
and a one-pixel dark outline.
"""
import io
import math

from PIL import Image, ImageDraw
from shapely.geometry import Point, Polygon

ORANGE = (247, 148, 29)
BROWN = (96, 46, 12)
EDGE = (64, 30, 8)
LIGHT = (-0.45, 0.6, 0.66)  # toward the viewer's upper left (y up, z toward viewer)
SIZES = (16, 32, 48, 64, 128, 256)

# The flat star, on a 16-unit square: the points as the shaded view shows
# them, clockwise from the top, the notches between them, and the tone of the
# two faces of each point (before and after its tip, clockwise).
FLAT_TIPS = [(6.5, 0.6), (15.2, 2.2), (15.2, 11.6), (10.5, 15.4), (0.6, 13.2), (0.6, 4.0)]
FLAT_NOTCHES = [(9.6, 4.6), (11.4, 7.6), (11.2, 11.4), (6.6, 12.0), (4.0, 8.6), (5.0, 4.6)]
FLAT_CENTRE = (7.8, 7.8)
FLAT_TONES = [("L", "M"), ("L", "D"), ("M", "D"), ("D", "M"), ("M", "L"), ("M", "L")]
TONES = {"L": (252, 170, 60), "M": (232, 120, 20), "D": (128, 58, 12), "o": EDGE}

# At 16 pixels the sampled star loses its thin points, so that size is drawn
# by hand: o outline, L lit, M mid and D shaded faces, . transparent.
STAR_16 = (
    "................",
    "......o.........",
    ".....oLo......o.",
    ".....oLMo...ooo.",
    ".ooo.oLMMoooLDo.",
    ".oLLooLMMLLLDo..",
    "..oLLLLLMLLDo...",
    "...oMMMLMDDo....",
    "....oMMLDDMo....",
    "...oLLMMDDDMo...",
    "..oMMMMMMDDDDo..",
    ".oMMoooMMDDoooo.",
    ".oo...oMMDo.....",
    "......oMDDo.....",
    ".......oDo......",
    "........o.......",
)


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
        screen = [(p[0] / 1.85, -p[1] / 1.85) for p in pts]
        out.append((centre[2], screen, colour))
    out.sort(key=lambda f: f[0])
    return [(screen, colour) for _, screen, colour in out]


def flat_star_rows(size):
    """The flat star sampled at pixel centres: one character per pixel, the
    outline being the star's own pixels that touch the outside."""
    k = size / 16
    scaled = lambda p: (p[0] * k, p[1] * k)  # noqa: E731
    centre = scaled(FLAT_CENTRE)
    faces = []
    for i, tip in enumerate(FLAT_TIPS):
        before, after = FLAT_TONES[i]
        faces.append((Polygon([centre, scaled(FLAT_NOTCHES[i - 1]), scaled(tip)]).buffer(1e-6), before))
        faces.append((Polygon([centre, scaled(tip), scaled(FLAT_NOTCHES[i])]).buffer(1e-6), after))
    fill = [["."] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            p = Point(x + 0.5, y + 0.5)
            for face, tone in faces:
                if face.contains(p):
                    fill[y][x] = tone
    inside = lambda x, y: 0 <= x < size and 0 <= y < size and fill[y][x] != "."  # noqa: E731
    return ["".join("o" if inside(x, y) and not all(inside(x + dx, y + dy) for dx, dy in
                                                     ((1, 0), (-1, 0), (0, 1), (0, -1)))
                    else fill[y][x] for x in range(size)) for y in range(size)]


def _flat_png(rows):
    img = Image.new("RGBA", (len(rows), len(rows)), (0, 0, 0, 0))
    for y, row in enumerate(rows):
        for x, tone in enumerate(row):
            if tone != ".":
                img.putpixel((x, y), TONES[tone] + (255,))
    out = io.BytesIO()
    img.save(out, format="PNG", optimize=False)
    return out.getvalue()


def png_bytes(size):
    if size == 16:
        return _flat_png(STAR_16)
    if size == 32:
        return _flat_png(flat_star_rows(32))
    ss = 8 if size <= 64 else 4
    big = size * ss
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    edge = max(1, round(big / 90))
    for screen, colour in _faces():
        pts = [((x + 1) / 2 * big, (y + 1) / 2 * big) for x, y in screen]
        draw.polygon(pts, fill=colour + (255,))
        draw.line(pts + [pts[0]], fill=EDGE + (255,), width=edge, joint="curve")
    out = io.BytesIO()
    img.resize((size, size), Image.BOX).save(out, format="PNG", optimize=False)
    return out.getvalue()


def svg_text():
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">']
    for screen, colour in _faces():
        pts = " ".join(f"{(x + 1) * 128:.2f},{(y + 1) * 128:.2f}" for x, y in screen)
        fill = "#%02x%02x%02x" % colour
        lines.append(f'  <polygon points="{pts}" fill="{fill}" stroke="#{EDGE[0]:02x}{EDGE[1]:02x}{EDGE[2]:02x}" '
                     'stroke-width="2.8" stroke-linejoin="round"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"
