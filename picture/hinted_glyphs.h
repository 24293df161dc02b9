#pragma once
// Rotated text drawn from glyph outlines that FreeType hinted once, upright.
//
// QPainter draws rotated text by loading every glyph anew for every new angle,
// and FreeType runs the font's hinting program on each such load, although the
// hints are applied to the upright outline and so never depend on the angle.
// For the detailed day signs of the glyph font that costs about 150
// microseconds a label. Here each glyph is hinted once; an angle only turns and
// rasterizes the kept outline. Turning, sub-pixel placement and the bitmap
// grid follow Qt's FreeType glyph cache and raster engine, so the pixels are
// the ones QPainter::drawText sets; the caller checks that for its fonts
// before it relies on them.
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QTransform>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace quoravel {

// A glyph of shaped text and its origin relative to the text's baseline
// origin, in unrotated logical pixels.
struct PlacedGlyph {
  std::uint32_t index = 0;
  QPointF offset;
};

// How the glyphs are hinted and placed; Qt's choice depends on the system's
// font configuration, so the caller tries them against QPainter.
struct GlyphStyle {
  enum class Hinting { Full, Light, None } hinting = Hinting::Full;
  bool subpixel = true;  // quarter-pixel horizontal positions
};

class HintedGlyphs {
 public:
  // Nothing unless FreeType opens the TrueType outlines of `font` (whose pixel
  // size must be set).
  static std::unique_ptr<HintedGlyphs> Open(const QFont& font);
  ~HintedGlyphs();
  HintedGlyphs(const HintedGlyphs&) = delete;
  HintedGlyphs& operator=(const HintedGlyphs&) = delete;

  // Draws the glyphs in black onto `image` (premultiplied ARGB) as QPainter
  // does when it draws text at `baseline` under `world`, a rotation without
  // scale plus a translation. False, with nothing drawn, for a glyph it cannot
  // draw that way and for turns by multiples of 90 degrees.
  bool Draw(QImage& image, const QTransform& world, QPointF baseline,
            std::span<const PlacedGlyph> glyphs, GlyphStyle style);

 private:
  struct Face;
  struct Outline;
  explicit HintedGlyphs(std::unique_ptr<Face> face);
  const Outline* HintedOutline(std::uint32_t index, GlyphStyle::Hinting hinting);

  std::unique_ptr<Face> face_;
  std::unordered_map<std::uint64_t, std::unique_ptr<Outline>> outlines_;
  std::vector<unsigned char> coverage_;  // scratch bitmap
};

}  // namespace quoravel
