#include "picture/read_outs.h"

#include <QFontMetricsF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "calendar/maya_date.h"
#include "calendar/maya_date_text.h"
#include "picture/date_text.h"
#include "picture/gear_outline.h"
#include "picture/text_styles.h"

namespace quoravel {
namespace {

// Left edge of a read-out that ends 60 pixels short of the right edge.
std::int32_t RightAligned(std::int32_t width, double textWidth) {
  return RoundEven(width - textWidth - 60.0);
}

QString TzolkinText(std::int32_t number, std::int32_t sign) {
  return QString::fromStdString(TzolkinReadOut({number, sign}));
}

QString HaabText(std::int32_t day, std::int32_t month) {
  return QString::fromStdString(HaabReadOut({day, month}));
}

// The ink of the widest of `texts` placed with its cell's top-left at the
// origin: the widest ink, the highest top and the lowest bottom.
QRectF WidestInk(const TextStyle& style, const std::vector<QString>& texts) {
  const QFontMetricsF metrics(FontOf(style));
  QRectF ink;
  for (const QString& text : texts) {
    ink |= metrics.tightBoundingRect(text).translated(0, metrics.ascent());
  }
  return ink;
}

// The nearest and farthest distance of a rectangle's points from a point.
double NearestDistance(const QRectF& box, double cx, double cy) {
  const double dx = std::max({box.left() - cx, 0.0, cx - box.right()});
  const double dy = std::max({box.top() - cy, 0.0, cy - box.bottom()});
  return std::hypot(dx, dy);
}

double FarthestDistance(const QRectF& box, double cx, double cy) {
  const double dx = std::max(std::fabs(box.left() - cx), std::fabs(box.right() - cx));
  const double dy = std::max(std::fabs(box.top() - cy), std::fabs(box.bottom() - cy));
  return std::hypot(dx, dy);
}

}  // namespace

ReadOuts ReadOutsOf(const CalendarState& state) {
  LongCountDigits digits;
  const std::string longCount = LongCountText(state.JulianDate, digits);
  return {TzolkinText(state.TzolkinNumber, state.TzolkinSign),
          HaabText(state.HaabDay, state.HaabMonth),
          ShortDateText(state.CurYear, state.CurMonth, state.CurDay),
          QString::fromStdString(longCount),
          {digits.Baktun, digits.Katun, digits.Tun, digits.Uinal, digits.Kin}};
}

ReadOutPlaces ReadOutPlacesOf(std::int32_t width, std::int32_t height, double haabWidth,
                              double dateWidth, double glyphAdvance) {
  ReadOutPlaces places;
  places.tzolkin = {40, 20};
  places.haab = {RightAligned(width, haabWidth), 20};
  places.date = {RightAligned(width, dateWidth), height - 50};
  places.longCount = {40, height - 48};
  for (int k = 0; k < kLongCountGlyphs; ++k) {
    places.glyphs[k] = {40 + RoundEven(k * glyphAdvance), height - 90};
  }
  return places;
}

QRectF GlyphLineBoxOf(std::int32_t width, std::int32_t height) {
  const QFontMetricsF metrics(FontOf(kGlyphLineText));
  const double advance = metrics.horizontalAdvance(QChar(MayaDigitChar(0)));
  const ReadOutPlaces places = ReadOutPlacesOf(width, height, 0.0, 0.0, advance);
  const QPointF first(places.glyphs.front().x, places.glyphs.front().y);
  const QPointF last(places.glyphs.back().x, places.glyphs.back().y);
  return QRectF(first, last + QPointF(advance, metrics.ascent() + metrics.descent()));
}

bool ReadOutsStandClear(std::int32_t width, std::int32_t height) {
  std::vector<QString> tzolkin, haab, dates, glyphs;
  for (std::int32_t sign = 0; sign < 20; ++sign) {
    for (std::int32_t number = 1; number <= 13; ++number) tzolkin.push_back(TzolkinText(number, sign));
    glyphs.push_back(QString(QChar(MayaDigitChar(sign))));
  }
  for (std::int32_t month = 0; month < 19; ++month) {
    for (std::int32_t day = 0; day < 20; ++day) haab.push_back(HaabText(day, month));
  }
  for (int month = 1; month <= 12; ++month) dates.push_back(ShortDateText(8888, month, 28));
  // Digits are all as wide in the read-out font; every unit with two.
  const QString longCount = QString::fromStdString(LongCountWords({19, 19, 19, 17, 19}));

  const double advance = QFontMetricsF(FontOf(kGlyphLineText)).horizontalAdvance(glyphs.front());
  const QRectF haabInk = WidestInk(kReadOutText, haab);
  const QRectF dateInk = WidestInk(kReadOutText, dates);
  const ReadOutPlaces places =
      ReadOutPlacesOf(width, height, haabInk.right(), dateInk.right(), advance);
  auto at = [](const QRectF& ink, PixelPoint p) { return ink.translated(p.x, p.y); };
  const QRectF glyphInk = WidestInk(kGlyphLineText, glyphs);
  const QRectF boxes[] = {
      at(WidestInk(kReadOutText, tzolkin), places.tzolkin),
      at(haabInk, places.haab),
      at(dateInk, places.date),
      at(WidestInk(kLongCountText, {longCount}), places.longCount),
      at(glyphInk, places.glyphs.front()) | at(glyphInk, places.glyphs.back()),
  };

  const SceneLayout layout = SceneLayoutOf(width, height);
  const QRectF picture(0, 0, width, height);
  for (std::size_t i = 0; i < std::size(boxes); ++i) {
    const QRectF& box = boxes[i];
    if (!picture.contains(box)) return false;
    for (std::size_t j = i + 1; j < std::size(boxes); ++j) {
      if (box.intersects(boxes[j])) return false;
    }
    if (NearestDistance(box, layout.ring.x, layout.ring.y) <= kRingOuterRadius) return false;
    // The band lies between the inner edge's tooth roots and the outer tips.
    if (NearestDistance(box, layout.haab.x, layout.haab.y) <= kHaabOuterRadius &&
        FarthestDistance(box, layout.haab.x, layout.haab.y) >= kHaabInnerRadius - kToothDepth) {
      return false;
    }
  }
  return true;
}

}  // namespace quoravel
