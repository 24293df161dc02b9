#include "picture/month_glyphs.h"

#include <QFile>
#include <QSize>

namespace quoravel {

std::optional<QByteArray> ResourceAssetBytes(const QString& name) {
  QFile file(QStringLiteral(":/") + name);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

QString MonthGlyphName(int month) { return QStringLiteral("M_") + QString::number(month + 1); }

QImage LoadMonthGlyph(const AssetBytesSource& source, int month) {
  const QString name = MonthGlyphName(month);
  const std::optional<QByteArray> bytes = source(name);
  if (!bytes) throw ResourceNotFoundError(name);
  QImage image;
  if (!image.loadFromData(*bytes, "BMP") || image.isNull()) throw InvalidBitmapError();
  // Converted once here so every AND-combined draw takes the direct RGB32 path;
  // the colour values stay exactly those of the palette.
  return image.convertToFormat(QImage::Format_RGB32);
}

QString MonthDrawingName(int month, int scale) {
  return MonthGlyphName(month) + QStringLiteral("@%1x").arg(scale);
}

int MonthDrawingScaleFor(qreal ratio) {
  if (ratio <= 1.0) return 1;
  for (int scale : kMonthDrawingScales)
    if (scale >= ratio) return scale;
  return kMonthDrawingScales.back();
}

QImage EnlargedMonthGlyph(const AssetBytesSource& source, int month, const QImage& bitmap, qreal ratio) {
  const int scale = MonthDrawingScaleFor(ratio);
  const QSize pixels(qRound(bitmap.width() * ratio), qRound(bitmap.height() * ratio));
  QImage drawing;
  const std::optional<QByteArray> bytes = source(MonthDrawingName(month, scale));
  QImage enlarged;
  if (bytes && drawing.loadFromData(*bytes, "PNG") && drawing.size() == bitmap.size() * scale) {
    enlarged = drawing.convertToFormat(QImage::Format_RGB32)
                   .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  } else {
    enlarged = bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  enlarged.setDevicePixelRatio(ratio);
  return enlarged;
}

MonthGlyphHolder::MonthGlyphHolder(AssetBytesSource source) : source_(std::move(source)) {}

const QImage& MonthGlyphHolder::GlyphOf(int month) {
  if (month != loadedMonthGlyph_) {
    glyph_ = LoadMonthGlyph(source_, month);
    loadedMonthGlyph_ = month;
  }
  return glyph_;
}

const QImage& MonthGlyphHolder::GlyphOf(int month, qreal ratio) {
  const QImage& bitmap = GlyphOf(month);
  if (ratio <= 1.0) return bitmap;
  if (ratio != enlargedRatio_) {
    enlarged_ = {};
    enlargedRatio_ = ratio;
  }
  QImage& enlarged = enlarged_[month];
  if (enlarged.isNull()) enlarged = EnlargedMonthGlyph(source_, month, bitmap, ratio);
  return enlarged;
}

}  // namespace quoravel
