/*
 * Puts a white halo behind ink. The ink's alpha is spread by a square maximum filter, and each
 * spread alpha becomes premultiplied white at up to 230 of 255 opacity. The original ink is then
 * painted over it.
 */
#include "picture/halo.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace quoravel {

namespace {

// How opaque the halo is where it is whole.
constexpr int kHaloAlpha = 230;

// The largest alpha within `radius` along each row, then along each column.
std::vector<std::uint8_t> Dilated(const QImage& ink, int radius) {
  // Two one-dimensional passes give the maximum over a (2r + 1) square: radius 2 looks at a 5 by 5
  // block. Each line is read as 32-bit pixels, which WithHalo ensures by converting first.
  const int w = ink.width(), h = ink.height();
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * h), rows(alpha.size());
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
    for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(qAlpha(line[x]));
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t most = 0;
      // The window is clamped at the image edge, so border pixels look only inward; radius 0
      // copies the alpha unchanged.
      for (int dx = std::max(0, x - radius); dx <= std::min(w - 1, x + radius); ++dx) {
        most = std::max(most, alpha[static_cast<std::size_t>(y) * w + dx]);
      }
      rows[static_cast<std::size_t>(y) * w + x] = most;
    }
  }
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      std::uint8_t most = 0;
      for (int dy = std::max(0, y - radius); dy <= std::min(h - 1, y + radius); ++dy) {
        most = std::max(most, rows[static_cast<std::size_t>(dy) * w + x]);
      }
      alpha[static_cast<std::size_t>(y) * w + x] = most;
    }
  }
  return alpha;
}

}  // namespace

QImage WithHalo(const QImage& ink, int radius) {
  // Pixel for pixel: the painter would draw an image of another ratio scaled.
  QImage source = ink.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  source.setDevicePixelRatio(1.0);
  const std::vector<std::uint8_t> reach = Dilated(source, radius);
  QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      // Full reach 255 gives 230, and reach 128 gives 128 * 230 / 255 = 115.
      const int a = reach[static_cast<std::size_t>(y) * result.width() + x] * kHaloAlpha / 255;
      // Equal colour and alpha keep the value valid as premultiplied white.
      line[x] = qRgba(a, a, a, a);  // premultiplied white
    }
  }
  {
    QPainter painter(&result);
    // The painter's default source-over mode puts the ink on top of the halo.
    painter.drawImage(0, 0, source);
  }
  // The caller's ratio is restored after the work has been done at ratio 1.
  result.setDevicePixelRatio(ink.devicePixelRatio());
  return result;
}

}  // namespace quoravel
