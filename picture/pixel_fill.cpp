#include "picture/pixel_fill.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quoravel {
namespace {

// 16.16 fixed point, as the raster engine walks its edges.
using Fixed = std::int64_t;
constexpr Fixed kOne = 65536;
constexpr Fixed kHalf = kOne / 2;

struct Edge {
  Fixed x;     // crossing of the current row's centre line, plus half a pixel
  Fixed step;  // change of x from one row to the next
  int top;     // first and last row the edge crosses
  int bottom;
};

// The edge from a to b over rows top..bottom (already clipped to the rows
// the polygon and the image share). A row y is crossed at its centre y + 0.5.
Edge EdgeOf(OutlinePoint a, OutlinePoint b, int top, int bottom) {
  const Fixed ax = kHalf + Fixed{a.x} * kOne;
  if (a.x == b.x) return {ax, 0, top, bottom};
  const double slope = static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
  const Fixed step = static_cast<Fixed>(slope * static_cast<double>(kOne));
  const Fixed rowsDown = Fixed{top} * kOne + kHalf - Fixed{a.y} * kOne;
  return {ax + ((step * rowsDown) >> 16), step, top, bottom};
}

// Rows by address arithmetic: QImage::scanLine() checks for sharing on every call.
struct Rows {
  uchar* bits;
  qsizetype stride;
  explicit Rows(QImage& image) : bits(image.bits()), stride(image.bytesPerLine()) {}
  QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }
};

}  // namespace

void ScanPolygonOddEven(int width, int height, std::span<const OutlinePoint> points,
                        PolygonRuns& runs) {
  runs.firstRow = 0;
  runs.rowStart.assign(1, 0);
  runs.columns.clear();
  const int n = static_cast<int>(points.size());
  if (n < 3 || n > kOutlineCapacity) return;
  int minY = points[0].y;
  int maxY = points[0].y;
  for (const OutlinePoint& p : points) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const int firstRow = std::max(0, minY);
  const int lastRow = std::min(height - 1, maxY - 1);
  if (firstRow > lastRow) return;

  std::array<Edge, kOutlineCapacity> edges;
  int edgeCount = 0;
  for (int i = 0; i < n; ++i) {
    OutlinePoint a = points[i];
    OutlinePoint b = points[i + 1 < n ? i + 1 : 0];
    if (a.y == b.y) continue;  // horizontal edges cross no row centre
    if (a.y > b.y) std::swap(a, b);
    const int top = std::max(firstRow, a.y);
    const int bottom = std::min(lastRow, b.y - 1);
    if (top <= bottom) edges[edgeCount++] = EdgeOf(a, b, top, bottom);
  }
  if (edgeCount == 0) return;
  std::sort(edges.begin(), edges.begin() + edgeCount,
            [](const Edge& l, const Edge& r) { return l.top < r.top; });

  runs.firstRow = edges[0].top;
  std::array<Edge*, kOutlineCapacity> active;
  std::array<int, kOutlineCapacity> crossings;
  int activeCount = 0;
  int next = 0;
  for (int y = runs.firstRow; y <= lastRow; ++y) {
    for (; next < edgeCount && edges[next].top == y; ++next) active[activeCount++] = &edges[next];
    if (activeCount == 0 && next == edgeCount) break;
    int count = 0;
    for (int i = 0; i < activeCount; ++i) {
      Edge* e = active[i];
      // Pixels from the crossing's column on count as right of it; columns
      // are clamped to the image, as edges beyond it become its sides.
      const int column = static_cast<int>(std::clamp<Fixed>(e->x >> 16, 0, width));
      int j = count++;
      for (; j > 0 && crossings[j - 1] > column; --j) crossings[j] = crossings[j - 1];
      crossings[j] = column;
      if (e->bottom == y) {
        active[i--] = active[--activeCount];
      } else {
        e->x += e->step;
      }
    }
    for (int k = 0; k + 1 < count; k += 2) {
      if (crossings[k] == crossings[k + 1]) continue;
      runs.columns.push_back(crossings[k]);
      runs.columns.push_back(crossings[k + 1]);
    }
    runs.rowStart.push_back(static_cast<int>(runs.columns.size()));
  }
}

void FillRuns(QImage& image, const PolygonRuns& runs, QRgb colour, const PolygonRuns* except) {
  const Rows rows(image);
  const int rowCount = runs.Rows();
  for (int i = 0; i < rowCount; ++i) {
    const int y = runs.firstRow + i;
    QRgb* row = rows[y];
    const int* run = runs.columns.data() + runs.rowStart[i];
    const int* runEnd = runs.columns.data() + runs.rowStart[i + 1];
    const int* cover = nullptr;
    const int* coverEnd = nullptr;
    if (except != nullptr && y >= except->firstRow && y < except->firstRow + except->Rows()) {
      const int j = y - except->firstRow;
      cover = except->columns.data() + except->rowStart[j];
      coverEnd = except->columns.data() + except->rowStart[j + 1];
    }
    for (; run != runEnd; run += 2) {
      int x = run[0];
      const int end = run[1];
      // Runs of the other shape are sorted and apart: step past those that
      // end before x, then fill the gaps between those that start before end.
      while (cover != coverEnd && cover[1] <= x) cover += 2;
      for (const int* c = cover; x < end; c += 2) {
        if (c == coverEnd || c[0] >= end) {
          std::fill(row + x, row + end, colour);
          break;
        }
        if (c[0] > x) std::fill(row + x, row + c[0], colour);
        x = std::max(x, c[1]);
      }
    }
  }
}

void FillPolygonOddEven(QImage& image, std::span<const OutlinePoint> points, QRgb colour) {
  PolygonRuns runs;
  ScanPolygonOddEven(image.width(), image.height(), points, runs);
  FillRuns(image, runs, colour);
}

namespace {

struct Span {
  int x, len, y;
};

// Clips a span to the image and fills it.
void FillSpan(const QImage& image, const Rows& rows, Span s, QRgb colour) {
  if (s.y < 0 || s.y >= image.height() || s.len <= 0) return;
  const int left = std::max(s.x, 0);
  const int right = std::min(s.x + s.len, image.width());
  if (left >= right) return;
  QRgb* row = rows[s.y];
  std::fill(row + left, row + right, colour);
}

struct EllipseSpans {
  const QImage& image;
  Rows rows;
  int x, y, width, height;
  bool fillInterior;
  QRgb fill, rim;

  // The rim run of `length` pixels at (rx, ry) from the middle, mirrored into
  // the four quadrants, and the interior between the left and right runs.
  void Points(int rx, int ry, int length) {
    if (length == 0) return;
    const int midx = x + (width + 1) / 2;
    const int midy = y + (height + 1) / 2;
    const int ax = rx + midx;
    const int ay = midy - ry;
    Span outline[4];
    outline[0].x = midx + (midx - ax) - (length - 1) - (width & 1);
    outline[0].len = std::min(length, ax - outline[0].x);
    outline[0].y = ay;
    outline[1] = {ax, length, ay};
    outline[2] = {outline[0].x, outline[0].len, midy + (midy - ay) - (height & 1)};
    outline[3] = {ax, length, outline[2].y};

    if (fillInterior && outline[0].x + outline[0].len < outline[1].x) {
      Span top{outline[0].x + outline[0].len - 1, 0, outline[1].y};
      top.len = std::max(0, outline[1].x - top.x);
      Span bottom{outline[2].x + outline[2].len - 1, 0, outline[3].y};
      bottom.len = std::max(0, outline[3].x - bottom.x);
      FillSpan(image, rows, top, fill);
      if (top.y < bottom.y) FillSpan(image, rows, bottom, fill);
    }
    const int rimSpans = outline[1].y >= outline[2].y ? 2 : 4;
    for (int i = 0; i < rimSpans; ++i) FillSpan(image, rows, outline[i], rim);
  }
};

}  // namespace

void DrawMidpointEllipse(QImage& image, int x, int y, int width, int height, bool fillInterior,
                         QRgb fill, QRgb rim) {
  if (width <= 0 || height <= 0) return;
  EllipseSpans spans{image, Rows(image), x, y, width, height, fillInterior, fill, rim};
  const double a = width / 2.0;
  const double b = height / 2.0;
  double d = b * b - (a * a * b) + 0.25 * a * a;
  int px = 0;
  int py = (height + 1) / 2;
  int startx = px;

  // Region 1: the flatter part, where x moves faster than y.
  while (a * a * (2 * py - 1) > 2 * b * b * (px + 1)) {
    if (d < 0) {
      d += b * b * (2 * px + 3);
      ++px;
    } else {
      d += b * b * (2 * px + 3) + a * a * (-2 * py + 2);
      spans.Points(startx, py, px - startx + 1);
      startx = ++px;
      --py;
    }
  }
  spans.Points(startx, py, px - startx + 1);

  // Region 2: the steeper part, one row at a time.
  d = b * b * (px + 0.5) * (px + 0.5) + a * a * ((py - 1) * (py - 1) - b * b);
  const int minY = height & 1;
  while (py > minY) {
    if (d < 0) {
      d += b * b * (2 * px + 2) + a * a * (-2 * py + 3);
      ++px;
    } else {
      d += a * a * (-2 * py + 3);
    }
    --py;
    spans.Points(px, py, 1);
  }
}

}  // namespace quoravel
