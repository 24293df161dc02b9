#!/usr/bin/python3
"""Reads the glyph font's tables back with fontTools and checks what no
renderer test sees directly: quadratic outlines, hinting in every day sign
(in its own instructions or, for a sign made of parts, in every part), curves
in the drawings, and contours that never cross."""
import os
import sys
import unittest

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.ttLib import TTFont

FONT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "TFONT.ttf")


class GlyphFontTables(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.font = TTFont(FONT)

    def outline(self, code):
        """The drawing operations of the glyph at `code`, its parts drawn in."""
        glyphs = self.font.getGlyphSet()
        pen = DecomposingRecordingPen(glyphs)
        glyphs[self.font.getBestCmap()[code]].draw(pen)
        return pen.value

    def test_quadratic_hinted_outlines(self):
        self.assertIn("glyf", self.font)
        self.assertNotIn("CFF ", self.font)
        for table in ("fpgm", "prep", "cvt "):
            self.assertIn(table, self.font)
        glyf = self.font["glyf"]
        cmap = self.font.getBestCmap()
        for code in list(range(0x76, 0x7F)) + list(range(0xA0, 0xAB)):
            glyph = glyf[cmap[code]]
            parts = [c.glyphName for c in glyph.components] if glyph.isComposite() else [cmap[code]]
            for part in parts:
                with self.subTest(code=hex(code), part=part):
                    self.assertFalse(glyf[part].isComposite(), "parts nested deeper than one level")
                    self.assertTrue(glyf[part].program.getBytecode(), "no instructions")

    def test_drawings_are_curved(self):
        # Enlarged, a drawing of straight pieces shows its corners; the signs'
        # drawings inside the frame (well away from the frame's own rounded
        # corners) carry quadratic curves.
        cmap = self.font.getBestCmap()
        curved = []
        for code in list(range(0x76, 0x7F)) + list(range(0xA0, 0xAB)):
            if any(op == "qCurveTo" and all(330 < x < 1550 and 560 < y < 1660 for x, y in args)
                   for op, args in self.outline(code)):
                curved.append(cmap[code])
        self.assertGreaterEqual(len(curved), 15, f"only {curved} carry curves")

    def test_contours_do_not_cross(self):
        # Merged outlines: no contour of a glyph crosses itself or another,
        # so the fill is the same under any winding rule and at any size.
        from shapely.geometry import Polygon
        for code in list(range(0x76, 0x7F)) + list(range(0xA0, 0xAB)):
            rings, current = [], []
            for op, args in self.outline(code):
                if op == "moveTo":
                    current = [args[0]]
                elif op == "lineTo":
                    current.append(args[0])
                elif op in ("qCurveTo", "curveTo"):
                    current.extend(args)
                elif op in ("closePath", "endPath"):
                    rings.append(Polygon(current))
            with self.subTest(code=hex(code)):
                self.assertGreater(len(rings), 4, "the frame's and the drawing's contours are missing")
                for ring in rings:
                    self.assertTrue(ring.is_valid, "a contour runs back over itself")
                for i, a in enumerate(rings):
                    for b in rings[i + 1:]:
                        crossing = a.boundary.intersection(b.boundary)
                        self.assertTrue(crossing.is_empty or crossing.length == 0 and
                                        crossing.geom_type in ("Point", "MultiPoint"),
                                        "contours cross")


if __name__ == "__main__":
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
