#pragma once
// A picture as the bytes of a PNG file, for any writer to put where it goes.
#include <QByteArray>
#include <QImage>
#include <stdexcept>

namespace quoravel {

class PngEncodingError : public std::runtime_error {
 public:
  PngEncodingError() : std::runtime_error("the picture could not be encoded as PNG") {}
};

// The PNG encoding of `image`. Throws PngEncodingError when it cannot be made.
QByteArray EncodePng(const QImage& image);

}  // namespace quoravel
