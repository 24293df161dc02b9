#pragma once
// Makes the glyph font "Vexlo04d" available to the picture. An installed
// family is used when it is one that draws the twenty day signs; otherwise
// the copy carried in the program's resources (":/TFONT") is added as an
// application font of this process only, and removed again when its owner
// is done with it: the main window when it closes, a drawing command when
// it ends.
#include <QString>

class QFont;

namespace quoravel {

// The family the picture asks for by name.
inline constexpr const char* kGlyphFontFamily = "Vexlo04d";
// The family as the picture asks for it: "Vexlo04d", or "Vexlo04d [foundry]"
// while an installed font of that name that is not ours would otherwise
// take the place of the copy this run added.
QString GlyphFontFamily();

inline constexpr int kNullFontHandle = -1;

// The advance of every day sign, in font units.
inline constexpr double kGlyphAdvance = 2000;

// Whether this run added the embedded font (so closing must remove it).
extern bool FontAdded;
// QFontDatabase application-font id of the added font; kNullFontHandle when
// none was added or the add failed.
extern int FontHandle;

// Whether `font`, as the font matching resolves it, is a glyph font of ours:
// it maps the twenty code points of the day signs to glyphs of the right
// advance, so a font that merely carries the name does not pass.
bool IsOurGlyphFont(const QFont& font);

// Looks "Vexlo04d" up among the installed families (whole name, any letter
// case) and adds the embedded font when it is missing or is not one that
// draws the day signs. Run once, before the first paint.
void EnsureGlyphFont();

// Whether some font draws the digits and letters of the read-outs in the
// face the picture asks for (or the one the font matching puts in its place).
bool ReadOutFontAvailable();

// What both programs say when it does not.
inline constexpr const char* kNoReadOutFont =
    "no installed font draws the digits and letters of the read-outs; install one, "
    "such as DejaVu Sans";

// Adds the embedded font and stores its handle. A failed add is silent: the
// handle is then kNullFontHandle and text falls back to another font.
void LoadEmbeddedFont();

// Removes the embedded font if EnsureGlyphFont added it. For the window's close.
void RemoveGlyphFont();

// The glyph font for as long as this object lives: EnsureGlyphFont when made,
// RemoveGlyphFont when gone. Needs a QGuiApplication that outlives it.
class ScopedGlyphFont {
 public:
  ScopedGlyphFont() { EnsureGlyphFont(); }
  ~ScopedGlyphFont() { RemoveGlyphFont(); }
  ScopedGlyphFont(const ScopedGlyphFont&) = delete;
  ScopedGlyphFont& operator=(const ScopedGlyphFont&) = delete;
};

}  // namespace quoravel
