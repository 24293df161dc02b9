#pragma once
// Solid fills of integer polygons (alternate rule) and of aliased ellipses
// written straight into an RGB32 image, clipped to the image. They set the
// very pixels QPainter's aliased raster engine sets for the same shapes at a
// device pixel ratio of 1, without its per-call setup and span dispatch.
#include <QImage>
#include <QRgb>
#include <span>
#include <vector>

#include "picture/gear_outline.h"

namespace quoravel {

// Fills the polygon closed from the last point back to the first by the
// alternate (odd-even) rule. A pixel is inside when its centre is, with the
// raster engine's 16.16 fixed-point edge walk deciding centres on an edge.
void FillPolygonOddEven(QImage& image, std::span<const OutlinePoint> points, QRgb colour);

// The same fill in two steps, so that a fill can leave out the pixels a
// following fill will cover. Row firstRow + i holds the runs
// [columns[k], columns[k + 1]) for even k from rowStart[i] to rowStart[i + 1].
struct PolygonRuns {
  int firstRow = 0;
  std::vector<int> rowStart{0};
  std::vector<int> columns;
  int Rows() const { return static_cast<int>(rowStart.size()) - 1; }
};
void ScanPolygonOddEven(int width, int height, std::span<const OutlinePoint> points,
                        PolygonRuns& runs);
// Fills the runs, except pixels inside the runs of `except` when given.
void FillRuns(QImage& image, const PolygonRuns& runs, QRgb colour,
              const PolygonRuns* except = nullptr);

// The ellipse of the bounding rectangle (x, y, width, height) as the raster
// engine's midpoint algorithm draws it: width + 1 by height + 1 pixels, the
// interior in `fill` (unless fillInterior is false) and a 1-pixel rim in `rim`.
void DrawMidpointEllipse(QImage& image, int x, int y, int width, int height, bool fillInterior,
                         QRgb fill, QRgb rim);

}  // namespace quoravel
