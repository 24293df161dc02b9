#include "picture/png_encoding.h"

#include <QBuffer>

namespace quoravel {

QByteArray EncodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw PngEncodingError();
  return bytes;
}

}  // namespace quoravel
