#pragma once
// Small month-glyph bitmaps made in the test: white ground, one black and one
// grey pixel, stored as 8-bit palette BMP files like the real assets.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <map>
#include <optional>

#include "picture/month_glyphs.h"

namespace quoravel::testing {

inline constexpr int kFixtureSide = 8;
inline constexpr QPoint kFixtureBlack{2, 2};
inline constexpr QPoint kFixtureGrey{5, 3};
inline constexpr int kFixtureGreyLevel = 0x99;

inline QByteArray FixtureGlyphBmp() {
  QImage image(kFixtureSide, kFixtureSide, QImage::Format_Indexed8);
  image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0),
                       qRgb(kFixtureGreyLevel, kFixtureGreyLevel, kFixtureGreyLevel)});
  image.fill(0);
  image.setPixel(kFixtureBlack, 1);
  image.setPixel(kFixtureGrey, 2);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

// Serves the fixture for every month name, except names mapped to a
// replacement (nullopt: not found) and counts the loads.
struct FixtureGlyphs {
  std::map<QString, std::optional<QByteArray>> overrides;
  int loads = 0;

  AssetBytesSource Source() {
    return [this](const QString& name) -> std::optional<QByteArray> {
      ++loads;
      auto it = overrides.find(name);
      if (it != overrides.end()) return it->second;
      return FixtureGlyphBmp();
    };
  }
};

}  // namespace quoravel::testing
