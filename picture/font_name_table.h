#pragma once
// The family a TrueType or OpenType font file calls itself, changed in a
// copy of its bytes: so the program's own glyph font can be added under a
// name of its own where an installed font takes its name.
#include <QByteArray>
#include <QString>

namespace quoravel {

// `font` with a new 'name' table that gives `family` as its family, full
// and PostScript name (style "Regular"); the old table is left unused in
// the file. Empty when `font` is no font file this can read.
QByteArray FontCalled(const QByteArray& font, const QString& family);

}  // namespace quoravel
