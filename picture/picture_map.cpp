#include "picture/picture_map.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QTransform>
#include <array>
#include <optional>

#include "calendar/long_count.h"
#include "calendar/calendar_round.h"
#include "picture/haab_labels.h"
#include "picture/label_cache.h"
#include "picture/month_glyphs.h"
#include "picture/ring_labels.h"

namespace quoravel {
namespace {

// Text cells in one style, as the canvas places them: top-left at the
// anchor, turned by the label's angle about it.
class Cells {
 public:
  explicit Cells(const TextStyle& style) : style_(style), metrics_(FontOf(style)) {}

  qreal Width(const QString& text) const { return metrics_.horizontalAdvance(text); }
  qreal Height() const { return metrics_.ascent() + metrics_.descent(); }

  PictureItem Item(PictureItemKind kind, std::int32_t value, bool current, PixelPoint anchor, QString text,
                   float degrees = 0.0f) const {
    const QRectF cell(0, 0, Width(text), Height());
    QTransform frame;
    frame.translate(anchor.x, anchor.y);
    frame.rotate(ScreenRotationOf(EscapementOf(degrees)));
    PictureItem item;
    item.kind = kind;
    item.value = value;
    item.current = current;
    item.area = frame.map(QPolygonF(cell));
    item.text = std::move(text);
    item.style = style_;
    item.anchor = anchor;
    item.degrees = degrees;
    return item;
  }

 private:
  TextStyle style_;
  QFontMetricsF metrics_;
};

QSize MonthGlyphSize(int month) {
  static std::array<std::optional<QSize>, kMonthGlyphs> sizes;
  if (!sizes[month]) sizes[month] = LoadMonthGlyph(ResourceAssetBytes, month).size();
  return *sizes[month];
}

void AddNumbers(std::vector<PictureItem>& items, const CalendarState& state, const SceneLayout& layout) {
  const Cells number(kNumberRingText);
  for (int i = 0; i < kNumberLabels; ++i) {
    const std::int32_t value = NumberLabelValue(i);
    QString text = QString::number(value);
    const RingLabel label = NumberRingLabel(state.GearAngle, i);
    const PixelPoint at = RingLabelAnchor(layout.gear, kNumberRingRadius, number.Width(text), label.theta);
    items.push_back(
        number.Item(PictureItemKind::Number, value, value == state.TzolkinNumber, at, std::move(text), label.degrees));
  }
}

void AddHaabLabels(std::vector<PictureItem>& items, const CalendarState& state, const SceneLayout& layout) {
  const Cells number(kNumberRingText);
  const HaabLabelSet haab = HaabLabelsOf(state, layout.width, layout.height);
  for (int i = 0; i < haab.count; ++i) {
    const HaabLabelSlot& slot = haab.labels[i];
    // Slot k = 1 is the day itself.
    const bool today = slot.offset == 1;
    PictureItem day =
        number.Item(PictureItemKind::HaabDay, slot.date.day, today, slot.number, QString::number(slot.date.day));
    day.month = slot.date.month;
    items.push_back(std::move(day));
    PictureItem glyph;
    glyph.kind = PictureItemKind::MonthGlyph;
    glyph.value = slot.date.month;
    glyph.current = today;
    glyph.area = QPolygonF(QRectF(QPointF(slot.glyph.x, slot.glyph.y), MonthGlyphSize(slot.date.month)));
    glyph.anchor = slot.glyph;
    items.push_back(std::move(glyph));
  }
}

void AddDaySigns(std::vector<PictureItem>& items, const CalendarState& state, const SceneLayout& layout) {
  const Cells daySign(kDaySignRingText);
  for (int i = 0; i < kDaySignLabels; ++i) {
    const std::int32_t sign = DaySignOfDigit(i);
    QString text(QChar(MayaDigitChar(i)));
    const RingLabel label = DaySignRingLabel(state.GearAngle, i);
    const PixelPoint at = RingLabelAnchor(layout.ring, kDaySignRingRadius, daySign.Width(text), label.theta);
    items.push_back(
        daySign.Item(PictureItemKind::DaySign, sign, sign == state.TzolkinSign, at, std::move(text), label.degrees));
  }
}

void AddSignNames(std::vector<PictureItem>& items, const CalendarState& state, const SceneLayout& layout) {
  const Cells name(kSignNameText);
  for (int i = 0; i < kDaySignLabels; ++i) {
    const std::int32_t sign = DaySignOfDigit(i);
    QString text = QString::fromLatin1(TzolkinNames[sign]);
    const auto place = SignNamePlaceOf(layout, state.GearAngle, i, name.Width(text), name.Height());
    if (!place) continue;
    const float degrees = DaySignRingLabel(state.GearAngle, i).degrees;
    items.push_back(name.Item(PictureItemKind::SignName, sign, sign == state.TzolkinSign, place->anchor,
                              std::move(text), place->halfTurned ? degrees + 180.0f : degrees));
  }
}

void AddReadOuts(std::vector<PictureItem>& items, const ReadOuts& texts, const SceneLayout& layout) {
  const Cells readOut(kReadOutText), longCount(kLongCountText), glyphLine(kGlyphLineText);
  QString glyphs[kLongCountGlyphs];
  for (int k = 0; k < kLongCountGlyphs; ++k) glyphs[k] = QString(QChar(MayaDigitChar(texts.glyphDigits[k])));
  // The glyph line's advance (34.18 pixels, not whole) is measured in its own font.
  const ReadOutPlaces places = ReadOutPlacesOf(layout.width, layout.height, readOut.Width(texts.haab),
                                               readOut.Width(texts.date), glyphLine.Width(glyphs[0]));
  items.push_back(readOut.Item(PictureItemKind::TzolkinReadOut, 0, true, places.tzolkin, texts.tzolkin));
  items.push_back(readOut.Item(PictureItemKind::HaabReadOut, 0, true, places.haab, texts.haab));
  items.push_back(readOut.Item(PictureItemKind::DateReadOut, 0, true, places.date, texts.date));
  items.push_back(longCount.Item(PictureItemKind::LongCountReadOut, 0, true, places.longCount, texts.longCount));
  for (int k = 0; k < kLongCountGlyphs; ++k) {
    PictureItem glyph = glyphLine.Item(PictureItemKind::LongCountGlyph, texts.glyphDigits[k], true, places.glyphs[k],
                                       std::move(glyphs[k]));
    glyph.place = k;
    items.push_back(std::move(glyph));
  }
}

}  // namespace

std::vector<PictureItem> PictureItemsOf(const CalendarState& state, int width, int height, PictureItemChoice choice) {
  return PictureItemsOf(state, ReadOutsOf(state), width, height, choice);
}

std::vector<PictureItem> PictureItemsOf(const CalendarState& state, const ReadOuts& texts, int width, int height,
                                        PictureItemChoice choice) {
  std::vector<PictureItem> items;
  items.reserve(80);
  const SceneLayout layout = SceneLayoutOf(width, height);
  AddNumbers(items, state, layout);
  AddHaabLabels(items, state, layout);
  AddDaySigns(items, state, layout);
  if (choice.signNames) AddSignNames(items, state, layout);
  AddReadOuts(items, texts, layout);
  return items;
}

const PictureItem* PictureItemAt(std::span<const PictureItem> items, QPointF point) {
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (item->area.containsPoint(point, Qt::OddEvenFill)) return &*item;
  }
  return nullptr;
}

}  // namespace quoravel
