#pragma once
// A white halo around ink on a transparent ground: every pixel within
// `radius` pixels of ink is made mostly opaque white beneath it, so dark
// text reads over a busy picture without a panel that hides it.
#include <QImage>

namespace quoravel {

// `ink` in ARGB32 premultiplied; the result keeps its size and pixel ratio.
QImage WithHalo(const QImage& ink, int radius);

}  // namespace quoravel
