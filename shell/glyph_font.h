#pragma once
// Makes the glyph font "Vexlo04d" available to the picture. An installed
// family is used as it is; otherwise the copy carried in the program's
// resources (":/TFONT") is added as an application font of this process
// only, and removed again when the main window closes.

namespace quoravel {

inline constexpr const char* kGlyphFontFamily = "Vexlo04d";
inline constexpr int kNullFontHandle = -1;

// Whether this run added the embedded font (so closing must remove it).
extern bool FontAdded;
// QFontDatabase application-font id of the added font; kNullFontHandle when
// none was added or the add failed.
extern int FontHandle;

// Looks "Vexlo04d" up among the installed families (whole name, any letter
// case) and adds the embedded font when it is missing. Run once, before the
// first paint.
void EnsureGlyphFont();

// Adds the embedded font and stores its handle. A failed add is silent: the
// handle is then kNullFontHandle and text falls back to another font.
void LoadEmbeddedFont();

// Removes the embedded font if EnsureGlyphFont added it. For the window's close.
void RemoveGlyphFont();

}  // namespace quoravel
