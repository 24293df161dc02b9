#pragma once
// The bytes of a TrueType font file rebuilt from the tables of the font Qt
// resolved, so FreeType can open exactly that face, whether it came from a
// file on disk or from the program's own font data.
#include <QByteArray>
#include <QRawFont>

namespace quoravel {

// A font file of the tables FreeType reads for outlines, hinting and metrics;
// empty when the font has no TrueType outlines ('glyf').
QByteArray TrueTypeFileOf(const QRawFont& font);

}  // namespace quoravel
