#include "picture/glyph_font.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <cmath>

#include "calendar/long_count.h"
#include "picture/text_styles.h"

namespace quoravel {

bool FontAdded = false;
int FontHandle = kNullFontHandle;

namespace {
// The family as the picture asks for it; see GlyphFontFamily().
QString gGlyphFamily = QString::fromLatin1(kGlyphFontFamily);
}  // namespace

QString GlyphFontFamily() { return gGlyphFamily; }

namespace {

// QFontDatabase names a family offered by several foundries "Family [Foundry]".
QString WithoutFoundry(const QString& family) {
  if (!family.endsWith(QLatin1Char(']'))) return family;
  const qsizetype open = family.lastIndexOf(QLatin1String(" ["));
  return open < 0 ? family : family.left(open);
}

// The installed families: QFontDatabase also lists the application fonts
// this program added, which do not count as installed.
QStringList InstalledFamilies() {
  QStringList families = QFontDatabase::families();
  if (FontHandle != kNullFontHandle) {
    for (const QString& own : QFontDatabase::applicationFontFamilies(FontHandle)) {
      families.removeAll(own);
    }
  }
  return families;
}

bool IsInstalled(const QString& wanted) {
  for (const QString& family : InstalledFamilies()) {
    if (WithoutFoundry(family).compare(wanted, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// The font file that the font matching resolves `font` to. Where no font is
// installed at all Qt draws boxes from a stand-in without any font tables,
// which counts as none.
QRawFont ResolvedFontFile(const QFont& font) {
  QRawFont raw = QRawFont::fromFont(font);
  if (raw.isValid() && raw.fontTable("cmap").isEmpty()) return QRawFont();
  return raw;
}

// Whether `font`, as the font matching resolves it, has a glyph for every
// character of `text`.
bool DrawsEveryCharacter(const QFont& font, const QString& text) {
  const QRawFont raw = ResolvedFontFile(font);
  if (!raw.isValid()) return false;
  for (const QChar c : text) {
    if (!raw.supportsCharacter(c)) return false;
  }
  return true;
}

}  // namespace

bool IsOurGlyphFont(const QFont& font) {
  QRawFont raw = ResolvedFontFile(font);
  if (!raw.isValid() || raw.unitsPerEm() <= 0) return false;
  // At one pixel per font unit the advances read in font units.
  raw.setPixelSize(raw.unitsPerEm());
  for (int d = 0; d < 20; ++d) {
    const QString sign(QChar(MayaDigitChar(d)));
    const QList<quint32> glyphs = raw.glyphIndexesForString(sign);
    if (glyphs.size() != 1 || glyphs[0] == 0) return false;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    if (advances.size() != 1 || std::abs(advances[0].x() - kGlyphAdvance) > 0.5) return false;
    // A file cut short keeps its tables of names and widths but loses outlines.
    if (raw.pathForGlyph(glyphs[0]).isEmpty()) return false;
  }
  return true;
}

bool ReadOutFontAvailable() {
  QFont font(QString::fromLatin1(kTextFontFamily));
  font.setBold(true);
  return DrawsEveryCharacter(font, QStringLiteral("0123456789"
                                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                  "abcdefghijklmnopqrstuvwxyz"));
}

void EnsureGlyphFont() {
  const QString name = QString::fromLatin1(kGlyphFontFamily);
  gGlyphFamily = name;
  const bool installed = IsInstalled(name) && IsOurGlyphFont(QFont(name));
  FontAdded = false;
  if (!installed) {
    LoadEmbeddedFont();
    FontAdded = true;
    // An installed font of that name that is not ours may still win the
    // match by name alone; the added copy is then asked for with its foundry.
    if (!IsOurGlyphFont(QFont(name))) {
      for (const QString& family : QFontDatabase::families()) {
        if (WithoutFoundry(family).compare(name, Qt::CaseInsensitive) == 0 &&
            IsOurGlyphFont(QFont(family))) {
          gGlyphFamily = family;
          break;
        }
      }
    }
  }
}

void LoadEmbeddedFont() {
  QFile resource(QStringLiteral(":/TFONT"));
  QByteArray bytes;
  if (resource.open(QIODevice::ReadOnly)) bytes = resource.readAll();
  FontHandle = QFontDatabase::addApplicationFontFromData(bytes);
}

void RemoveGlyphFont() {
  if (FontAdded && FontHandle != kNullFontHandle) {
    QFontDatabase::removeApplicationFont(FontHandle);
  }
  FontAdded = false;
  FontHandle = kNullFontHandle;
  gGlyphFamily = QString::fromLatin1(kGlyphFontFamily);
}

}  // namespace quoravel
