/*
 * Builds the ordered list of everything drawn in the calendar picture, each with its text, style,
 * anchor, angle and covered polygon. PictureItemsOf lays out the scene, then fills the list with
 * the gear numbers, the Haab' day and month-glyph pairs, the day signs and, on request, the sign
 * and month names. The read-outs go into a separate list first, so that names can be rejected
 * where they would overlap one. They are appended only at the end. PictureItemAt searches from the
 * end, so the read-outs, drawn last, are also found first.
 */
#include "picture/picture_map.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <iterator>
#include <optional>

#include "calendar/long_count.h"
#include "calendar/calendar_round.h"
#include "picture/haab_labels.h"
#include "picture/label_cache.h"
#include "picture/month_glyphs.h"
#include "picture/name_leaders.h"
#include "picture/ring_labels.h"

namespace quoravel {
namespace {

// Text cells in one style, as the canvas places them: top-left at the
// anchor, turned by the label's angle about it.
class Cells {
 public:
  // Holds one style's font metrics so a loop of labels measures all its texts with a single
  // QFontMetricsF.
  explicit Cells(const TextStyle& style) : style_(style), metrics_(FontOf(style)) {}

  qreal Width(const QString& text) const { return metrics_.horizontalAdvance(text); }
  // The cell height is ascent plus descent, without leading, so stacked cells of this style carry
  // no extra line gap.
  qreal Height() const { return metrics_.ascent() + metrics_.descent(); }

  // The area is the unrotated cell at the origin, translated to the anchor and then rotated, so
  // the turn pivots on the cell's top-left. The stored degrees stay the label's own; only the area
  // uses the converted screen rotation.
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

// Loads each month's bitmap once and keeps its size for later calls. `month` indexes the cache
// directly, so it must lie in 0 to kMonthGlyphs - 1.
QSize MonthGlyphSize(int month) {
  static std::array<std::optional<QSize>, kMonthGlyphs> sizes;
  if (!sizes[month]) sizes[month] = LoadMonthGlyph(ResourceAssetBytes, month).size();
  return *sizes[month];
}

// A number is current when its value equals the day's Tzolk'in number. Its anchor depends on the
// text's width as well as the label's angle on the gear.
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
  // Each slot adds two items, the day number and then its month glyph, so the pair stays adjacent
  // in drawing order.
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
    // The glyph's area is the unturned bitmap rectangle with its top-left at the glyph anchor.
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

// Places names in two rounds. A name goes outside the teeth, else inside the ring, and only where
// its area misses every read-out. Names at the mesh, and any that fit neither place, wait for a
// second round that sets them aside with leader lines, clear of all areas in `taken`.
void AddSignNames(std::vector<PictureItem>& items, std::span<const PictureItem> readOuts, const CalendarState& state,
                  const SceneLayout& layout) {
  const Cells name(kSignNameText);
  const auto textOf = [](int i) { return QString::fromLatin1(TzolkinNames[DaySignOfDigit(i)]); };
  std::vector<QPolygonF> taken;
  std::vector<int> besideMesh;
  for (int i = 0; i < kDaySignLabels; ++i) {
    const std::int32_t sign = DaySignOfDigit(i);
    QString text = textOf(i);
    if (NameStandsBesideMesh(state.GearAngle, i)) {
      besideMesh.push_back(i);
      continue;
    }
    const float degrees = DaySignRingLabel(state.GearAngle, i).degrees;
    const auto itemAt = [&](const std::optional<SignNamePlace>& place) -> std::optional<PictureItem> {
      if (!place) return std::nullopt;
      PictureItem item = name.Item(PictureItemKind::SignName, sign, sign == state.TzolkinSign, place->anchor, text,
                                   place->halfTurned ? degrees + 180.0f : degrees);
      const bool clear = std::none_of(readOuts.begin(), readOuts.end(),
                                      [&](const PictureItem& r) { return r.area.intersects(item.area); });
      return clear ? std::optional(std::move(item)) : std::nullopt;
    };
    // Outside the teeth, else inside the ring where a read-out stands outside.
    auto item = itemAt(SignNamePlaceOf(layout, state.GearAngle, i, name.Width(text), name.Height()));
    if (!item) item = itemAt(SignNameInsidePlaceOf(layout, state.GearAngle, i, name.Width(text), name.Height()));
    if (!item) {
      besideMesh.push_back(i);
      continue;
    }
    taken.push_back(item->area);
    items.push_back(std::move(*item));
  }
  // Nearest the mesh first: the sign at the mesh goes to the side with
  // fewer names, below on a tie.
  const auto meshward = [&](int i) {
    return std::cos(DaySignRingLabel(state.GearAngle, i).theta + std::numbers::pi / 30.0);
  };
  // Sorted by that cosine, largest first; the second round walks this order backwards.
  std::sort(besideMesh.begin(), besideMesh.end(), [&](int a, int b) { return meshward(a) > meshward(b); });
  std::vector<int> sides;
  int up = 0, down = 0;
  for (const int i : besideMesh) {
    const int side = SideOfMesh(state.GearAngle, i);
    sides.push_back(side);
    // For example, up = 2 and down = 3 sends every side-0 name to -1. On a tie it goes to 1.
    up += side < 0;
    down += side > 0;
  }
  for (int& side : sides) {
    if (side == 0) side = up < down ? -1 : 1;
  }
  // Each side's ranks, nearest the mesh 0; placed farthest first, so each
  // nearer name finds its room beyond those, its leader in its own lane.
  std::vector<int> ranks(besideMesh.size());
  int count[3] = {0, 0, 0};
  // Ranks count up separately per side in sorted order, through count[side + 1]. Sides -1, 1, -1
  // give ranks 0, 0, 1.
  for (std::size_t k = 0; k < besideMesh.size(); ++k) ranks[k] = count[sides[k] + 1]++;
  // Slot 0 belongs to side -1 and starts at the picture's bottom. Slot 2 belongs to side 1 and
  // starts at 0. Slot 1 is never read once every side is ±1.
  double beyond[3] = {static_cast<double>(layout.height), 0.0, 0.0};  // the far edge so far, up and down
  // `k-- > 0` runs k from the last index down to 0, so the names farthest from the mesh are placed
  // first.
  for (std::size_t k = besideMesh.size(); k-- > 0;) {
    const int i = besideMesh[k];
    const std::int32_t sign = DaySignOfDigit(i);
    QString text = textOf(i);
    const auto place =
        LeaderedNameOf(layout, state.GearAngle, i, name.Width(text), name.Height(), sides[k], ranks[k],
                       beyond[sides[k] + 1], taken);
    // A name with no room left is dropped from the picture.
    if (!place) continue;
    // Records the far edge this name reached on its side, which the next nearer name must stay
    // beyond: the bottom when going down, the top when going up.
    beyond[sides[k] + 1] = sides[k] > 0 ? place->cell.bottom() : place->cell.top();
    const PixelPoint at{RoundEven(place->cell.left()), RoundEven(place->cell.top())};
    // Leadered names carry no angle and stand unturned.
    PictureItem item = name.Item(PictureItemKind::SignName, sign, sign == state.TzolkinSign, at, std::move(text));
    item.leader = place->leader;
    taken.push_back(item.area);
    items.push_back(std::move(item));
  }
}

// Each month glyph's name to its right, upright and centred on it, where
// it stays inside the picture and clear of the read-outs.
void AddMonthNames(std::vector<PictureItem>& items, std::span<const PictureItem> readOuts, const SceneLayout& layout) {
  const Cells name(kSignNameText);
  constexpr double kGap = 4.0;
  // The count is taken before the loop, so names appended during it are not scanned as glyphs.
  const std::size_t glyphs = items.size();
  for (std::size_t k = 0; k < glyphs; ++k) {
    if (items[k].kind != PictureItemKind::MonthGlyph) continue;
    const QRectF glyph = items[k].area.boundingRect();
    QString text = QString::fromLatin1(HaabNames[items[k].value]);
    const PixelPoint at{RoundEven(glyph.right() + kGap), RoundEven(glyph.center().y() - name.Height() / 2.0)};
    PictureItem item = name.Item(PictureItemKind::MonthName, items[k].value, items[k].current, at, std::move(text));
    const QRectF cell = item.area.boundingRect();
    // A name is skipped when its cell leaves the picture at the top, bottom or right.
    if (cell.top() < 0 || cell.bottom() > layout.height || cell.right() > layout.width) continue;
    if (std::any_of(readOuts.begin(), readOuts.end(),
                    [&](const PictureItem& r) { return r.area.intersects(item.area); })) {
      continue;
    }
    items.push_back(std::move(item));
  }
}

void AddReadOuts(std::vector<PictureItem>& items, const ReadOuts& texts, const SceneLayout& layout) {
  const Cells readOut(kReadOutText), longCount(kLongCountText), glyphLine(kGlyphLineText);
  QString glyphs[kLongCountGlyphs];
  // Each Long Count digit becomes a single glyph character.
  for (int k = 0; k < kLongCountGlyphs; ++k) glyphs[k] = QString(QChar(MayaDigitChar(texts.glyphDigits[k])));
  // The glyph line's advance (34.18 pixels, not whole) is measured in its own font.
  const ReadOutPlaces places = ReadOutPlacesOf(layout.width, layout.height, readOut.Width(texts.haab),
                                               readOut.Width(texts.date), glyphLine.Width(glyphs[0]));
  // Read-outs carry value 0 and are always current.
  items.push_back(readOut.Item(PictureItemKind::TzolkinReadOut, 0, true, places.tzolkin, texts.tzolkin));
  items.push_back(readOut.Item(PictureItemKind::HaabReadOut, 0, true, places.haab, texts.haab));
  items.push_back(readOut.Item(PictureItemKind::DateReadOut, 0, true, places.date, texts.date));
  items.push_back(longCount.Item(PictureItemKind::LongCountReadOut, 0, true, places.longCount, texts.longCount));
  for (int k = 0; k < kLongCountGlyphs; ++k) {
    PictureItem glyph = glyphLine.Item(PictureItemKind::LongCountGlyph, texts.glyphDigits[k], true, places.glyphs[k],
                                       std::move(glyphs[k]));
    // `place` keeps the glyph's position in the line, from 0 to kLongCountGlyphs - 1.
    glyph.place = k;
    items.push_back(std::move(glyph));
  }
}

}  // namespace

// Works out the read-out texts from the state, then delegates to the overload below.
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
  std::vector<PictureItem> readOuts;
  // The read-outs are built before the names, which test against their areas, but are kept apart
  // so they end up last.
  AddReadOuts(readOuts, texts, layout);
  if (choice.signNames) {
    AddSignNames(items, readOuts, state, layout);
    AddMonthNames(items, readOuts, layout);
  }
  // Moved to the end, so the read-outs and glyphs are drawn over everything else.
  items.insert(items.end(), std::make_move_iterator(readOuts.begin()), std::make_move_iterator(readOuts.end()));
  return items;
}

// Walks from the back so the topmost item wins where areas overlap. The returned pointer refers
// into `items` and stays valid only as long as that storage does.
const PictureItem* PictureItemAt(std::span<const PictureItem> items, QPointF point) {
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (item->area.containsPoint(point, Qt::OddEvenFill)) return &*item;
  }
  return nullptr;
}

}  // namespace quoravel
