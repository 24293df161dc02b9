#pragma once
// What stands where in the picture, so the window can name it: every label
// on the gears, every glyph of the Long Count line and every read-out, with
// the area it covers in the picture's own pixels. The areas come from the
// same placement functions and fonts the scene draws with, so they turn
// with the gears.
#include <QPointF>
#include <QPolygonF>
#include <cstdint>
#include <span>
#include <vector>

#include "calendar/calendar_round.h"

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
};

// The read-outs and the Long Count glyphs: what stands still while the
// gears turn.
constexpr bool IsReadOut(PictureItemKind kind) { return kind <= PictureItemKind::LongCountGlyph; }

struct PictureItem {
  PictureItemKind kind;
  std::int32_t value = 0;
  std::int32_t place = 0;     // LongCountGlyph only
  std::int32_t month = 0;     // HaabDay only
  bool current = false;       // the day's own label, read where the gears mesh
  QPolygonF area;
};

// The items of the picture of `state` at width x height, in the order they
// are looked up: read-outs and Long Count glyphs, then the Haab' labels, the
// numbers and the day signs. Needs a QGuiApplication and the glyph font.
std::vector<PictureItem> PictureItemsOf(const CalendarState& state, int width, int height);

// The first item whose area holds the point, or nullptr.
const PictureItem* PictureItemAt(std::span<const PictureItem> items, QPointF point);

}  // namespace quoravel
