#pragma once
// The whole gear-train picture of a calendar state: the 20-tooth ring, the
// 13-tooth gear and the arc of the Haab' gear, their labels and the text
// read-outs. Knows nothing of widgets: the window and the CLI both use it.
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <span>

#include "calendar/calendar_round.h"
#include "picture/label_cache.h"
#include "picture/month_glyphs.h"
#include "picture/picture_style.h"
#include "picture/read_outs.h"
#include "picture/reading_guide.h"
#include "picture/scene_layout.h"

namespace quoravel {

class Canvas;
struct PictureItem;

class Scene {
 public:
  // Month glyphs from the program's Qt resources.
  Scene();
  // Month glyphs from another source of asset bytes (tests use fixtures).
  explicit Scene(AssetBytesSource glyphSource);

  // Draws the whole picture of `state` into a fresh white image of logical
  // size width x height at device pixel ratio dpr (the image's pixel size is
  // scaled, its devicePixelRatio set, the layout stays logical) and returns it.
  // Throws (std::runtime_error-derived) when a month glyph cannot be loaded.
  QImage Render(const CalendarState& state, int width, int height, qreal dpr = 1.0);
  // The same picture, but only the part `visible` of it: device pixels of
  // the whole picture at dpr, within it. The image is visible's size; its
  // pixels are those the whole picture has there, a zoomed view's worth of
  // memory instead of the whole zoomed picture's.
  // Without its read-outs when `withReadOuts` is false: a zoomed view draws
  // them over the picture where they stand unzoomed (RenderReadOuts).
  QImage Render(const CalendarState& state, int width, int height, qreal dpr, QRect visible,
                bool withReadOuts = true);

  // Only the read-outs of the picture, in the part `part` of it (device
  // pixels of the whole picture at dpr), on a transparent ground with a
  // white halo around their ink, so they read over the gears of a zoomed
  // view without hiding them behind a panel.
  QImage RenderReadOuts(const CalendarState& state, int width, int height, qreal dpr, QRect part);

  // Prepares the turned labels the picture of `state` would draw in the
  // part `visible` (as for Render), without drawing it: a later Render of
  // that state finds them kept.
  void PrepareLabels(const CalendarState& state, int width, int height, qreal dpr, QRect visible);

  // How the pictures drawn from now on look; the default is the colour
  // picture with day-sign glyphs in the Long Count line.
  void SetStyle(const PictureStyle& style) { style_ = style; }
  const PictureStyle& Style() const { return style_; }
  // The names the reading guide writes (English unless told).
  void SetGuideNames(const GuideNames& names);
  const GuideNames& GuideNamesInUse() const { return guideNames_; }

  // The device pixels of the last picture that may differ from the one
  // before it: all of it, unless only the gears turned (a sub-step), when
  // the read-outs and the white around the wheels stood still and were not
  // drawn again.
  QRegion LastChanged() const { return lastChanged_; }

  // The Haab' month (0..18) whose glyph is held; -1 before the first load.
  int LoadedMonthGlyph() const { return glyphs_.LoadedMonthGlyph(); }
  // The rotated labels kept between paints.
  const LabelCache& Labels() const { return labels_; }

 private:
  // Draws the whole picture on frame_, which holds the picture's pixels.
  void Draw(const CalendarState& state, const ReadOuts& texts, const SceneLayout& layout, QPoint origin,
            const QRegion& clip, bool withReadOuts);
  void DrawGears(Canvas& canvas, const SceneLayout& layout, double g) const;
  void DrawHaabGear(Canvas& canvas, const SceneLayout& layout, double phase) const;
  // The items `wanted` picks, each as the list says it is drawn.
  void DrawItems(Canvas& canvas, std::span<const PictureItem> items,
                 const std::function<bool(const PictureItem&)>& wanted);
  // A month glyph's bitmap as the style draws it at pixel ratio dpr, and the
  // name it is kept under.
  struct MonthGlyphImage {
    QImage image;
    QString name;
  };
  MonthGlyphImage MonthGlyphOf(const PictureItem& item, qreal dpr);
  void DrawMonthGlyph(Canvas& canvas, const PictureItem& item);
  void DrawBarDotNumeral(Canvas& canvas, const PictureItem& item) const;
  void DrawReadingGuide(Canvas& canvas, const ReadingGuide& guide) const;

  // A fresh white image of `pixels` at dpr in `frame`, reusing its pixels
  // when nobody else holds them; false when memory has no room for it.
  static bool MakeWhiteFrame(QImage& frame, QSize pixels, qreal dpr);

  QImage frame_;  // the picture last drawn
  // What stands still while the gears turn, as frame_ last showed it.
  struct Ground {
    ReadOuts texts;
    int width, height;
    qreal dpr;
    QRect visible;
    PictureStyle style;
    bool withReadOuts;
    bool operator==(const Ground&) const = default;
  };
  std::optional<Ground> ground_;
  QRegion lastChanged_;
  PictureStyle style_;
  GuideNames guideNames_;
  LabelCache labels_;
  MonthGlyphHolder glyphs_;
  std::array<QString, 19> monthNames_;  // names of the month glyphs' content
};

}  // namespace quoravel
