#pragma once
// What stands where in the picture: every label on the gears, every month
// glyph on the Haab' band, every read-out and glyph of the Long Count line,
// and on request the names of the day signs and of the Haab' months, each with how it is drawn (its text,
// font, anchor and angle) and the area it covers. The scene draws the
// picture from this list and the window names what the pointer rests on
// from it, so the two cannot part.
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "calendar/calendar_round.h"
#include "picture/read_outs.h"
#include "picture/scene_layout.h"
#include "picture/text_styles.h"

namespace quoravel {

// The read-outs come first, up to LongCountGlyph (see IsReadOut).
enum class PictureItemKind {
  TzolkinReadOut,
  HaabReadOut,
  DateReadOut,
  LongCountReadOut,
  LongCountGlyph,  // value: the digit; place: 0 (Baktun) .. 4 (Kin)
  MonthGlyph,      // value: the Haab' month 0..18
  HaabDay,         // value: the day 0..19; month: its Haab' month
  Number,          // value: 1..13 on the 13-tooth gear
  DaySign,         // value: the day sign 0..19 on the ring
  SignName,        // value: the day sign 0..19 whose name stands by the ring
  MonthName,       // value: the Haab' month 0..18 named beside its glyph
};

// The read-outs and the Long Count glyphs: what stands still while the
// gears turn.
constexpr bool IsReadOut(PictureItemKind kind) { return kind <= PictureItemKind::LongCountGlyph; }

struct PictureItem {
  PictureItemKind kind = PictureItemKind::TzolkinReadOut;
  std::int32_t value = 0;
  std::int32_t place = 0;  // LongCountGlyph only
  std::int32_t month = 0;  // HaabDay only
  bool current = false;    // the day's own label, read where the gears mesh
  QPolygonF area;          // in the picture's own pixels
  // How it is drawn: `text` in `style` with the top-left of its cell at
  // `anchor`, turned by `degrees` counterclockwise; a month glyph's bitmap
  // stands with its top-left at `anchor`.
  QString text;
  TextStyle style{};
  PixelPoint anchor{};
  float degrees = 0.0f;
  // A name that stands away from its glyph: the line that joins them.
  QLineF leader;
};

// Which items a picture holds beyond those every picture has.
struct PictureItemChoice {
  // The day signs' names around the ring and the months' names beside
  // their glyphs on the Haab' band.
  bool signNames = false;
};

// The items of the picture of `state` at width x height, in the order they
// are drawn: the numbers, the Haab' labels (each day number, then its month
// glyph), the day signs, their names, the months' names, the read-outs and
// the Long Count glyphs. Needs a QGuiApplication and the glyph font.
std::vector<PictureItem> PictureItemsOf(const CalendarState& state, int width, int height,
                                        PictureItemChoice choice = {});
// The same, with the read-outs' texts already worked out.
std::vector<PictureItem> PictureItemsOf(const CalendarState& state, const ReadOuts& texts, int width, int height,
                                        PictureItemChoice choice = {});

// The item drawn last, so topmost, whose area holds the point, or nullptr.
const PictureItem* PictureItemAt(std::span<const PictureItem> items, QPointF point);

}  // namespace quoravel
