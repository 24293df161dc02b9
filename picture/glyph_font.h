#pragma once
// Makes the glyph font "Vexlo04d" available to the picture. An installed
// family of that name is used only when it is our font: when the outlines
// and advances of its twenty day signs equal, by a digest, those of the
// copy carried in the program's resources (":/TFONT"). Otherwise that copy
// is added as an application font of this process only, and removed again
// when its owner is done with it: the main window when it closes, a drawing
// command when it ends. Where an installed font calls itself "Vexlo04d" and
// is not ours, the copy is added under a name of its own, which the picture
// then asks for, and the installed one is named once in a remark.
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QFont;

namespace quoravel {

// The family the picture asks for by name.
inline constexpr const char* kGlyphFontFamily = "Vexlo04d";
// The name the program's own copy takes where another font has the first.
inline constexpr const char* kOwnGlyphFontFamily = "Vexlo04d Quoravel";
// The family as the picture asks for it: kGlyphFontFamily, or
// kOwnGlyphFontFamily while an installed font of the first name is not ours.
QString GlyphFontFamily();

inline constexpr int kNullFontHandle = -1;

// Whether this run added the embedded font (so closing must remove it).
extern bool FontAdded;
// QFontDatabase application-font id of the added font; kNullFontHandle when
// none was added or the add failed.
extern int FontHandle;

// Whether `font`, as the font matching resolves it, is our glyph font: the
// outlines and advances of its twenty day signs are those of the embedded
// copy. A font that merely carries the name, or a copy of ours changed in
// one glyph, does not pass.
bool IsOurGlyphFont(const QFont& font);

// Where the provisioning's remarks go, one line each without the program's
// name (each program words them as its own); nowhere until set.
void SetGlyphFontRemarks(std::function<void(const std::string& line)> remark);

// Looks "Vexlo04d" up among the installed families (whole name, any letter
// case) and adds the embedded font when it is missing or is not ours. Run
// once, before the first paint.
void EnsureGlyphFont();

// Whether some font draws the digits and letters of the read-outs in the
// face the picture asks for (or the one the font matching puts in its place).
bool ReadOutFontAvailable();

// An installed family whose font draws every character of `text`, for a
// message where the read-outs' face draws none; nothing when none does.
std::optional<QString> FamilyThatDraws(const QString& text);

// What both programs say when no font draws the read-outs.
inline constexpr const char* kNoReadOutFont =
    "no installed font draws the digits and letters of the read-outs; install one, "
    "such as DejaVu Sans";

// Adds the embedded font, under `family` where given, and stores its
// handle. A failed add is silent: the handle is then kNullFontHandle and
// text falls back to another font.
void LoadEmbeddedFont(const QString& family = QString());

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
