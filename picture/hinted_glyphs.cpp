#include "picture/hinted_glyphs.h"

#include <QByteArray>
#include <QRawFont>
#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "picture/font_file.h"

namespace quoravel {
namespace {

// 26.6 fixed point helpers, as FreeType and Qt's glyph cache use them.
FT_Pos Floor64(FT_Pos v) { return v & -64; }
FT_Pos Ceil64(FT_Pos v) { return (v + 63) & -64; }
int Trunc64(FT_Pos v) { return static_cast<int>(v >> 6); }

// One FreeType library for the whole run; faces are opened and used on the
// painting thread only.
FT_Library Library() {
  struct Holder {
    FT_Library library = nullptr;
    Holder() {
      if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }
    ~Holder() {
      if (library != nullptr) FT_Done_FreeType(library);
    }
  };
  static Holder holder;
  return holder.library;
}

FT_Int32 LoadFlagsOf(GlyphStyle::Hinting hinting) {
  switch (hinting) {
    case GlyphStyle::Hinting::Full:
      return FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL;
    case GlyphStyle::Hinting::Light:
      return FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;
    case GlyphStyle::Hinting::None:
      break;
  }
  return FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING;
}

// Qt's matrix for a glyph set of a painter transform (translation dropped).
FT_Matrix MatrixOf(const QTransform& t) {
  FT_Matrix m;
  m.xx = static_cast<FT_Fixed>(t.m11() * 65536);
  m.xy = static_cast<FT_Fixed>(-t.m21() * 65536);
  m.yx = static_cast<FT_Fixed>(-t.m12() * 65536);
  m.yy = static_cast<FT_Fixed>(t.m22() * 65536);
  return m;
}

// FreeType's FT_MulFix: a * b / 65536, rounded half away from zero.
inline FT_Pos MulFix(FT_Pos a, FT_Fixed b) {
  const std::int64_t ab = static_cast<std::int64_t>(a) * static_cast<std::int64_t>(b);
  return static_cast<FT_Pos>((ab + 0x8000 - (ab < 0 ? 1 : 0)) >> 16);
}

// FT_Outline_Transform's arithmetic, inlined: the day signs have some 900
// points, and a library call per product costs more than the product.
void Transform(std::vector<FT_Vector>& points, const FT_Matrix& m) {
  for (FT_Vector& v : points) {
    const FT_Pos x = MulFix(v.x, m.xx) + MulFix(v.y, m.xy);
    const FT_Pos y = MulFix(v.x, m.yx) + MulFix(v.y, m.yy);
    v.x = x;
    v.y = y;
  }
}

// Black at coverage c over a premultiplied black pixel of alpha `under`,
// rounded as Qt's raster engine blends glyph coverage.
unsigned char Over(unsigned c, unsigned under) {
  unsigned t = 255 * c + under * (255 - c);
  t = (t + (t >> 8) + 0x80) >> 8;
  return static_cast<unsigned char>(t);
}

}  // namespace

struct HintedGlyphs::Face {
  QByteArray file;  // FreeType reads from it for the face's whole life
  FT_Face face = nullptr;
  ~Face() {
    if (face != nullptr) FT_Done_Face(face);
  }
};

struct HintedGlyphs::Outline {
  std::vector<FT_Vector> points;
  std::vector<char> tags;
  std::vector<short> contours;
  int flags = 0;
  FT_Glyph_Metrics metrics{};
};

std::unique_ptr<HintedGlyphs> HintedGlyphs::Open(const QFont& font) {
  FT_Library library = Library();
  if (library == nullptr || font.pixelSize() <= 0) return nullptr;
  auto face = std::make_unique<Face>();
  face->file = TrueTypeFileOf(QRawFont::fromFont(font));
  if (face->file.isEmpty()) return nullptr;
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(face->file.constData()),
                         static_cast<FT_Long>(face->file.size()), 0, &face->face) != 0) {
    face->face = nullptr;
    return nullptr;
  }
  const FT_F26Dot6 size = static_cast<FT_F26Dot6>(font.pixelSize()) * 64;
  if (!FT_IS_SCALABLE(face->face) || FT_Set_Char_Size(face->face, size, size, 0, 0) != 0) {
    return nullptr;
  }
  return std::unique_ptr<HintedGlyphs>(new HintedGlyphs(std::move(face)));
}

HintedGlyphs::HintedGlyphs(std::unique_ptr<Face> face) : face_(std::move(face)) {}

HintedGlyphs::~HintedGlyphs() = default;

const HintedGlyphs::Outline* HintedGlyphs::HintedOutline(std::uint32_t index,
                                                         GlyphStyle::Hinting hinting) {
  const std::uint64_t key = (std::uint64_t{index} << 2) | static_cast<std::uint64_t>(hinting);
  auto it = outlines_.find(key);
  if (it != outlines_.end()) return it->second.get();

  FT_Face face = face_->face;
  FT_Int32 flags = LoadFlagsOf(hinting);
  FT_Error error = FT_Load_Glyph(face, index, flags);
  if (error == FT_Err_Too_Few_Arguments) {
    // A fault in the font's hinting program: Qt retries with the auto-hinter.
    flags |= FT_LOAD_FORCE_AUTOHINT;
    error = FT_Load_Glyph(face, index, flags);
  }
  std::unique_ptr<Outline> outline;
  if (error == 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    const FT_Outline& source = face->glyph->outline;
    outline = std::make_unique<Outline>();
    outline->points.assign(source.points, source.points + source.n_points);
    outline->tags.assign(source.tags, source.tags + source.n_points);
    outline->contours.assign(source.contours, source.contours + source.n_contours);
    outline->flags = source.flags;
    outline->metrics = face->glyph->metrics;
  }
  return outlines_.emplace(key, std::move(outline)).first->second.get();
}

bool HintedGlyphs::Draw(QImage& image, const QTransform& world, QPointF baseline,
                        std::span<const PlacedGlyph> glyphs, GlyphStyle style) {
  if (image.format() != QImage::Format_ARGB32_Premultiplied) return false;
  // A turn by a multiple of 90 degrees is a matrix Qt's raster engine places
  // glyphs for by other rules; those few stay with QPainter.
  if (world.type() != QTransform::TxRotate || world.m11() == 0 || world.m12() == 0) return false;
  for (const PlacedGlyph& g : glyphs) {
    if (HintedOutline(g.index, style.hinting) == nullptr) return false;
  }
  const FT_Matrix matrix = MatrixOf(world);
  QTransform origin = world;
  origin.translate(baseline.x(), baseline.y());
  std::vector<FT_Vector> points;

  for (const PlacedGlyph& g : glyphs) {
    const Outline& kept = *HintedOutline(g.index, style.hinting);
    // The glyph's origin on the device in 26.6, truncated as Qt's QFixed is;
    // the horizontal fraction is kept in quarters of a pixel.
    const QPointF at = origin.map(g.offset);
    const FT_Pos x64 = static_cast<int>(at.x() * 64);
    const FT_Pos y64 = static_cast<int>(at.y() * 64);
    FT_Pos subpixel = 0;
    if (style.subpixel && x64 != 0) subpixel = (((x64 & 63) + 1) * 4 & -64) / 4;

    points = kept.points;
    FT_Outline outline{};
    outline.n_points = static_cast<short>(points.size());
    outline.n_contours = static_cast<short>(kept.contours.size());
    outline.points = points.data();
    outline.tags = const_cast<char*>(kept.tags.data());
    outline.contours = const_cast<short*>(kept.contours.data());
    outline.flags = kept.flags;
    Transform(points, matrix);

    // The bitmap covers the turned box of the upright glyph's metrics.
    const FT_Glyph_Metrics& m = kept.metrics;
    const FT_Vector corners[4] = {{m.horiBearingX, m.horiBearingY},
                                  {m.horiBearingX + m.width, m.horiBearingY},
                                  {m.horiBearingX + m.width, m.horiBearingY - m.height},
                                  {m.horiBearingX, m.horiBearingY - m.height}};
    FT_Pos left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < 4; ++i) {
      FT_Vector v = corners[i];
      FT_Vector_Transform(&v, &matrix);
      if (i == 0 || v.x < left) left = v.x;
      if (i == 0 || v.x > right) right = v.x;
      if (i == 0 || v.y > top) top = v.y;
      if (i == 0 || v.y < bottom) bottom = v.y;
    }
    left = Floor64(left);
    right = Ceil64(right);
    bottom = Floor64(bottom);
    top = Ceil64(top);
    const int width = Trunc64(right - left) + (subpixel > 0 ? 1 : 0);
    const int height = Trunc64(top - bottom);
    // Qt's glyph cache leaves out glyphs this large; so does the picture.
    if (width > 255 || height > 255 || Trunc64(left) < -128 || Trunc64(left) > 127 ||
        Trunc64(top) < -128 || Trunc64(top) > 127 || width <= 0 || height <= 0) {
      continue;
    }
    const int pitch = (width + 3) & ~3;
    coverage_.assign(static_cast<std::size_t>(pitch) * height, 0);
    FT_Bitmap bitmap{};
    bitmap.rows = static_cast<unsigned>(height);
    bitmap.width = static_cast<unsigned>(width);
    bitmap.pitch = pitch;
    bitmap.buffer = coverage_.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    // Turned, shifted by the sub-pixel position, then onto the bitmap grid.
    FT_Outline_Translate(&outline, subpixel - left, -bottom);
    FT_Outline_Get_Bitmap(Library(), &outline, &bitmap);

    const int x0 = Trunc64(x64 & -64) + Trunc64(left);
    const int y0 = Trunc64(y64 + 32) - Trunc64(top);
    const int firstRow = std::max(0, -y0);
    const int lastRow = std::min(height, image.height() - y0);
    const int firstColumn = std::max(0, -x0);
    const int lastColumn = std::min(width, image.width() - x0);
    for (int r = firstRow; r < lastRow; ++r) {
      QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y0 + r)) + x0;
      const unsigned char* cov = coverage_.data() + static_cast<std::size_t>(r) * pitch;
      for (int c = firstColumn; c < lastColumn; ++c) {
        if (cov[c] == 0) continue;
        row[c] = static_cast<QRgb>(Over(cov[c], qAlpha(row[c]))) << 24;
      }
    }
  }
  return true;
}

}  // namespace quoravel
