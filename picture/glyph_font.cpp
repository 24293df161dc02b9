#include "picture/glyph_font.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <cmath>

#include "calendar/long_count.h"
#include "messages/echoed_text.h"
#include "messages/typed_text.h"
#include "picture/font_name_table.h"
#include "picture/text_styles.h"

namespace quoravel {

bool FontAdded = false;
int FontHandle = kNullFontHandle;

namespace {
// The family as the picture asks for it; see GlyphFontFamily().
QString gGlyphFamily = QString::fromLatin1(kGlyphFontFamily);
std::function<void(const std::string&)> gRemark;
bool gRemarked = false;  // the foreign font is named once a run
}  // namespace

QString GlyphFontFamily() { return gGlyphFamily; }

void SetGlyphFontRemarks(std::function<void(const std::string& line)> remark) { gRemark = std::move(remark); }

namespace {

QByteArray EmbeddedFontBytes() {
  QFile resource(QStringLiteral(":/TFONT"));
  return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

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
    for (const QString& own : QFontDatabase::applicationFontFamilies(FontHandle)) families.removeAll(own);
  }
  return families;
}

bool IsInstalled(const QString& wanted) {
  for (const QString& family : InstalledFamilies()) {
    if (WithoutFoundry(family).compare(wanted, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// The font file that the font matching resolves `font` to, unhinted. Where
// no font is installed at all Qt draws boxes from a stand-in without any
// font tables, which counts as none.
QRawFont ResolvedFontFile(QFont font) {
  font.setHintingPreference(QFont::PreferNoHinting);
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

// The twenty day signs as `raw` draws them, each one's outline and advance
// at one pixel per font unit, as a digest; empty when one is missing.
QByteArray DaySignDigest(QRawFont raw) {
  if (!raw.isValid() || raw.unitsPerEm() <= 0) return {};
  raw.setPixelSize(raw.unitsPerEm());
  QCryptographicHash digest(QCryptographicHash::Sha256);
  const auto add = [&digest](qint64 value) { digest.addData(QByteArrayView(reinterpret_cast<const char*>(&value), sizeof value)); };
  for (int d = 0; d < 20; ++d) {
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(MayaDigitChar(d))));
    if (glyphs.size() != 1 || glyphs[0] == 0) return {};
    const QPainterPath outline = raw.pathForGlyph(glyphs[0]);
    if (outline.isEmpty()) return {};  // a file cut short keeps names and widths, not outlines
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    if (advances.size() != 1) return {};
    add(std::lround(advances[0].x() * 64));
    for (int i = 0; i < outline.elementCount(); ++i) {
      const QPainterPath::Element point = outline.elementAt(i);
      add(point.type);
      add(std::lround(point.x * 64));
      add(std::lround(point.y * 64));
    }
  }
  return digest.result();
}

const QByteArray& EmbeddedDigest() {
  static const QByteArray digest = [] {
    const QByteArray bytes = EmbeddedFontBytes();
    return DaySignDigest(QRawFont(bytes, 16, QFont::PreferNoHinting));
  }();
  return digest;
}

// The file fontconfig knows for the installed family `family`; "" for none.
std::string InstalledFileOf(const QString& family) {
  std::string file;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
  FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
  if (FcFontSet* fonts = FcFontList(nullptr, pattern, wanted)) {
    FcChar8* path = nullptr;
    if (fonts->nfont > 0 && FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &path) == FcResultMatch) {
      file = reinterpret_cast<const char*>(path);
    }
    FcFontSetDestroy(fonts);
  }
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return file;
}

void RemarkOnForeignFont(const QString& family) {
  if (gRemarked || !gRemark) return;
  gRemarked = true;
  const std::string file = InstalledFileOf(family);
  gRemark(MessageLine("the installed font " + Quoted(family.toStdString()) +
                      (file.empty() ? "" : " (" + EscapedText(file) + ")") +
                      " does not draw the program's day signs; the program's own copy is used"));
}

}  // namespace

bool IsOurGlyphFont(const QFont& font) {
  const QByteArray digest = DaySignDigest(ResolvedFontFile(font));
  return !digest.isEmpty() && digest == EmbeddedDigest();
}

bool ReadOutFontAvailable() {
  QFont font(QString::fromLatin1(kTextFontFamily));
  font.setBold(true);
  return DrawsEveryCharacter(font, QStringLiteral("0123456789"
                                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                  "abcdefghijklmnopqrstuvwxyz"));
}

std::optional<QString> FamilyThatDraws(const QString& text) {
  for (const QString& family : InstalledFamilies()) {
    if (DrawsEveryCharacter(QFont(family), text)) return family;
  }
  return std::nullopt;
}

void EnsureGlyphFont() {
  const QString name = QString::fromLatin1(kGlyphFontFamily);
  gGlyphFamily = name;
  FontAdded = false;
  const bool named = IsInstalled(name);
  if (named && IsOurGlyphFont(QFont(name))) return;
  if (named) {
    // The installed font would win the match by its name: ours takes one
    // of its own.
    RemarkOnForeignFont(name);
    LoadEmbeddedFont(QString::fromLatin1(kOwnGlyphFontFamily));
    if (FontHandle != kNullFontHandle) gGlyphFamily = QString::fromLatin1(kOwnGlyphFontFamily);
  } else {
    LoadEmbeddedFont();
  }
  FontAdded = true;
}

void LoadEmbeddedFont(const QString& family) {
  QByteArray bytes = EmbeddedFontBytes();
  if (!family.isEmpty()) bytes = FontCalled(bytes, family);
  FontHandle = QFontDatabase::addApplicationFontFromData(bytes);
}

void RemoveGlyphFont() {
  if (FontAdded && FontHandle != kNullFontHandle) QFontDatabase::removeApplicationFont(FontHandle);
  FontAdded = false;
  FontHandle = kNullFontHandle;
  gGlyphFamily = QString::fromLatin1(kGlyphFontFamily);
}

}  // namespace quoravel
