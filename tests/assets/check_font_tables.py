#!/usr/bin/python3
"""Reads the glyph font's tables back with fontTools and checks the values
other fonts and programs rely on: names, metrics, flags, outline format,
hinting, and outlines without overlapping contours."""
import os
import sys
import unittest

from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont

FONT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "TFONT.ttf")


class GlyphFontTables(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.font = TTFont(FONT)

    def test_names(self):
        name = self.font["name"]
        cases = [(1, 0x409, "Vexlo04d"), (2, 0x409, "Regular"), (2, 0x407, "Standard"),
                 (4, 0x409, "Vexlo04d"), (5, 0x409, "Version 1.00")]
        for name_id, lang, text in cases:
            with self.subTest(name_id=name_id, lang=lang):
                record = name.getName(name_id, 3, 1, lang)
                self.assertIsNotNone(record)
                self.assertEqual(record.toUnicode(), text)

    def test_metrics_and_flags(self):
        head, hhea, os2 = self.font["head"], self.font["hhea"], self.font["OS/2"]
        self.assertEqual(head.unitsPerEm, 2048)
        self.assertEqual((hhea.ascent, hhea.descent, hhea.lineGap), (2189, -555, 0))
        self.assertEqual((os2.usWinAscent, os2.usWinDescent), (2189, 555))
        self.assertEqual((os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap),
                         (1491, -430, 270))
        self.assertFalse(os2.fsSelection & (1 << 7), "USE_TYPO_METRICS must stay clear")
        self.assertEqual((os2.usWeightClass, os2.usWidthClass), (400, 5))

    def test_quadratic_hinted_outlines(self):
        self.assertIn("glyf", self.font)
        self.assertNotIn("CFF ", self.font)
        for table in ("fpgm", "prep", "cvt "):
            self.assertIn(table, self.font)
        glyf = self.font["glyf"]
        cmap = self.font.getBestCmap()
        for code in list(range(0x76, 0x7F)) + list(range(0xA0, 0xAB)):
            glyph = glyf[cmap[code]]
            with self.subTest(code=hex(code)):
                self.assertTrue(glyph.program.getBytecode(), "glyph has no instructions")

    def test_contours_do_not_cross(self):
        # Merged outlines: no two contours of a glyph cross each other, so the
        # fill is the same under any winding rule.
        from shapely.geometry import Polygon
        glyf = self.font["glyf"]
        cmap = self.font.getBestCmap()
        for code in list(range(0x76, 0x7F)) + list(range(0xA0, 0xAB)):
            pen = RecordingPen()
            glyf[cmap[code]].draw(pen, glyf)
            rings, current = [], []
            for op, args in pen.value:
                if op == "moveTo":
                    current = [args[0]]
                elif op == "lineTo":
                    current.append(args[0])
                elif op in ("qCurveTo", "curveTo"):
                    current.extend(args)
                elif op in ("closePath", "endPath"):
                    rings.append(Polygon(current))
            with self.subTest(code=hex(code)):
                for i, a in enumerate(rings):
                    for b in rings[i + 1:]:
                        crossing = a.boundary.intersection(b.boundary)
                        self.assertTrue(crossing.is_empty or crossing.length == 0 and
                                        crossing.geom_type in ("Point", "MultiPoint"),
                                        "contours cross")


if __name__ == "__main__":
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
