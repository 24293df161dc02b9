#pragma once
// A closed outline of integer points drawn as 1-pixel lines straight into an
// RGB32 image, clipped to the image. Qt's general stroker costs more than the
// fill of a whole gear for these many short edges; the picture only needs
// one-pixel lines between integer points at a device pixel ratio of 1.
#include <QImage>
#include <QRgb>
#include <span>

#include "picture/gear_outline.h"

namespace quoravel {

void DrawClosedOutline(QImage& image, std::span<const OutlinePoint> points, QRgb colour);

}  // namespace quoravel
