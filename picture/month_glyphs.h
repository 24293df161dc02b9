#pragma once
// The Haab' month glyphs: bitmaps found by name ("M_1" for month 0 up to
// "M_19" for month 18) and a one-entry holder that keeps the glyph loaded
// last, so a glyph is loaded again only when the month changes.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace quoravel {

class ResourceNotFoundError : public std::runtime_error {
 public:
  explicit ResourceNotFoundError(const QString& name)
      : std::runtime_error("Resource " + name.toStdString() + " not found"), name_(name) {}
  const QString& name() const { return name_; }

 private:
  QString name_;
};

class InvalidBitmapError : public std::runtime_error {
 public:
  InvalidBitmapError() : std::runtime_error("Bitmap image is not valid") {}
};

// Gives the bytes of the asset with that name, or nothing when there is none.
using AssetBytesSource = std::function<std::optional<QByteArray>(const QString& name)>;

// The program's own assets: the Qt resource ":/<name>".
std::optional<QByteArray> ResourceAssetBytes(const QString& name);

inline constexpr int kMonthGlyphs = 19;

QString MonthGlyphName(int month);

// Throws ResourceNotFoundError or InvalidBitmapError. The image is RGB32.
QImage LoadMonthGlyph(const AssetBytesSource& source, int month);

class MonthGlyphHolder {
 public:
  explicit MonthGlyphHolder(AssetBytesSource source);

  // The glyph of `month` (0..18), loaded unless it is the one held. On a
  // failed load the holder and LoadedMonthGlyph() stay as they were.
  const QImage& GlyphOf(int month);
  int LoadedMonthGlyph() const { return loadedMonthGlyph_; }

 private:
  AssetBytesSource source_;
  QImage glyph_;
  int loadedMonthGlyph_ = -1;
};

}  // namespace quoravel
