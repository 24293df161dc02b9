#pragma once
// The reading guide: an optional layer over the picture that shows where
// the day is read. It rings the day's own labels where the gears mesh (the
// number on the 13-tooth gear, the day sign on the ring's tooth, the Haab'
// day with its month glyph), points at the mesh from the names of the two
// counts, and names the Long Count glyph line over a bracket. The rings go
// around the items of the picture's own list, so they mark what the picture
// draws; the names stand where the picture leaves white: inside the white
// disc of the 13-tooth gear, right of the Haab' gear's band, and above the
// glyph line.
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <span>
#include <vector>

#include "picture/picture_map.h"
#include "picture/scene_layout.h"
#include "picture/text_styles.h"

namespace quoravel {

// The names the guide writes, in the language of whoever shows it.
struct GuideNames {
  QString tzolkin = QStringLiteral("Tzolk'in");
  QString haab = QStringLiteral("Haab'");
  QString longCount = QStringLiteral("Long Count");
  bool operator==(const GuideNames&) const = default;
};

// The guide's names, upright.
inline constexpr TextStyle kGuideText{false, 10, true};
// The width of its lines, in the picture's pixels.
inline constexpr double kGuideStroke = 2.0;

// A closed outline around items of the picture.
struct GuideRing {
  std::vector<std::size_t> items;  // indices into the picture's items
  QPolygonF outline;
};

struct GuideArrow {
  QLineF line;      // from its tail to its tip
  QPolygonF head;   // the filled triangle at the tip
};

struct GuideLabel {
  QString text;
  PixelPoint anchor;  // top-left of its cell, in kGuideText
  QRectF cell;
};

struct ReadingGuide {
  std::vector<GuideRing> rings;  // the number, the day sign, the Haab' day with its glyph
  std::vector<GuideArrow> arrows;
  std::vector<QPolygonF> brackets;  // open lines
  std::vector<GuideLabel> labels;
  // All the guide covers, its lines' width included.
  QRectF Bounds() const;
};

// The guide over a picture of `layout` whose items are `items` (as
// PictureItemsOf gives them). Needs a QGuiApplication.
ReadingGuide ReadingGuideOf(std::span<const PictureItem> items, const SceneLayout& layout, const GuideNames& names);

}  // namespace quoravel
