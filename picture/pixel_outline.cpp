#include "picture/pixel_outline.h"

#include <cstdlib>

namespace quoravel {
namespace {

// Bresenham's line, both ends included; pixels outside the image are skipped.
void DrawLine(QImage& image, OutlinePoint a, OutlinePoint b, QRgb colour) {
  const int w = image.width();
  const int h = image.height();
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const int dx = std::abs(b.x - a.x);
  const int dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1;
  const int sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  int x = a.x;
  int y = a.y;
  for (;;) {
    if (x >= 0 && x < w && y >= 0 && y < h) {
      reinterpret_cast<QRgb*>(bits + y * stride)[x] = colour;
    }
    if (x == b.x && y == b.y) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace

void DrawClosedOutline(QImage& image, std::span<const OutlinePoint> points, QRgb colour) {
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) DrawLine(image, points[i], points[(i + 1) % n], colour);
}

}  // namespace quoravel
