#include "picture/picture_map.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QTransform>
#include <array>
#include <optional>

#include "calendar/long_count.h"
#include "picture/haab_labels.h"
#include "picture/label_cache.h"
#include "picture/month_glyphs.h"
#include "picture/read_outs.h"
#include "picture/ring_labels.h"
#include "picture/scene_layout.h"
#include "picture/text_styles.h"

namespace quoravel {
namespace {

// Text cells, as the canvas places them: top-left at the anchor, turned by
// the escapement about it.
class Cells {
 public:
  explicit Cells(const TextStyle& style) : metrics_(FontOf(style)) {}

  qreal Width(const QString& text) const { return metrics_.horizontalAdvance(text); }

  QPolygonF At(PixelPoint anchor, const QString& text, std::int32_t escapement = 0) const {
    const QRectF cell(0, 0, Width(text), metrics_.ascent() + metrics_.descent());
    QTransform frame;
    frame.translate(anchor.x, anchor.y);
    frame.rotate(ScreenRotationOf(escapement));
    return frame.map(QPolygonF(cell));
  }

 private:
  QFontMetricsF metrics_;
};

QSize MonthGlyphSize(int month) {
  static std::array<std::optional<QSize>, kMonthGlyphs> sizes;
  if (!sizes[month]) sizes[month] = LoadMonthGlyph(ResourceAssetBytes, month).size();
  return *sizes[month];
}

}  // namespace

std::vector<PictureItem> PictureItemsOf(const CalendarState& state, int width, int height) {
  std::vector<PictureItem> items;
  const SceneLayout layout = SceneLayoutOf(width, height);

  const ReadOuts texts = ReadOutsOf(state);
  const Cells readOut(kReadOutText), longCount(kLongCountText), glyphLine(kGlyphLineText);
  const QString firstGlyph(QChar(MayaDigitChar(texts.glyphDigits[0])));
  const ReadOutPlaces places = ReadOutPlacesOf(width, height, readOut.Width(texts.haab),
                                               readOut.Width(texts.date), glyphLine.Width(firstGlyph));
  items.push_back({PictureItemKind::TzolkinReadOut, 0, 0, 0, true, readOut.At(places.tzolkin, texts.tzolkin)});
  items.push_back({PictureItemKind::HaabReadOut, 0, 0, 0, true, readOut.At(places.haab, texts.haab)});
  items.push_back({PictureItemKind::DateReadOut, 0, 0, 0, true, readOut.At(places.date, texts.date)});
  items.push_back({PictureItemKind::LongCountReadOut, 0, 0, 0, true,
                   longCount.At(places.longCount, texts.longCount)});
  for (int k = 0; k < kLongCountGlyphs; ++k) {
    const std::int32_t digit = texts.glyphDigits[k];
    items.push_back({PictureItemKind::LongCountGlyph, digit, k, 0, true,
                     glyphLine.At(places.glyphs[k], QString(QChar(MayaDigitChar(digit))))});
  }

  const Cells number(kNumberRingText);
  const HaabLabelSet haab = HaabLabelsOf(state, width, height);
  for (int i = 0; i < haab.count; ++i) {
    const HaabLabelSlot& slot = haab.labels[i];
    // Slot k = 1 is the day itself.
    const bool today = slot.offset == 1;
    items.push_back({PictureItemKind::MonthGlyph, slot.date.month, 0, 0, today,
                     QPolygonF(QRectF(QPointF(slot.glyph.x, slot.glyph.y), MonthGlyphSize(slot.date.month)))});
    items.push_back({PictureItemKind::HaabDay, slot.date.day, 0, slot.date.month, today,
                     number.At(slot.number, QString::number(slot.date.day))});
  }

  const double g = state.GearAngle;
  for (int i = 0; i < kNumberLabels; ++i) {
    const std::int32_t value = NumberLabelValue(i);
    const QString text = QString::number(value);
    const RingLabel label = NumberRingLabel(g, i);
    const PixelPoint at = RingLabelAnchor(layout.gear, kNumberRingRadius, number.Width(text), label.theta);
    items.push_back({PictureItemKind::Number, value, 0, 0, value == state.TzolkinNumber,
                     number.At(at, text, label.escapement)});
  }
  const Cells daySign(kDaySignRingText);
  for (int i = 0; i < kDaySignLabels; ++i) {
    const std::int32_t sign = DaySignOfDigit(i);
    const QString text(QChar(MayaDigitChar(i)));
    const RingLabel label = DaySignRingLabel(g, i);
    const PixelPoint at = RingLabelAnchor(layout.ring, kDaySignRingRadius, daySign.Width(text), label.theta);
    items.push_back({PictureItemKind::DaySign, sign, 0, 0, sign == state.TzolkinSign,
                     daySign.At(at, text, label.escapement)});
  }
  return items;
}

const PictureItem* PictureItemAt(std::span<const PictureItem> items, QPointF point) {
  for (const PictureItem& item : items) {
    if (item.area.containsPoint(point, Qt::OddEvenFill)) return &item;
  }
  return nullptr;
}

}  // namespace quoravel
