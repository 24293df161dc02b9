// quoravel-cli glyphs --png FILE: a review sheet of the program's glyph art
// (picture/glyph_sheet.h) saved as PNG. Runs without a display.
#include <QImage>
#include <string>

#include "cli/commands.h"
#include "cli/offscreen_gui.h"
#include "cli/output.h"
#include "cli/png_output.h"
#include "messages/typed_text.h"
#include "picture/glyph_font.h"
#include "picture/glyph_sheet.h"

namespace quoravel::cli {

namespace {

constexpr OptionDescription kOptions[] = {
    {"png", "FILE", "the PNG file to write; - writes the PNG to standard output (required)"},
};

}  // namespace

int RunGlyphs(const CommandLine& line, Output& out) {
  const std::string path = PngTargetOf(line);
  const OffscreenGui gui;
  QImage sheet;
  {
    const ScopedGlyphFont font;
    if (!ReadOutFontAvailable()) throw CliError(kNoReadOutFont);
    sheet = DrawGlyphSheet();
  }
  // The name is printed unless it is where standard output goes: after the
  // PNG data it would spoil the picture.
  const bool toStandardOutput = IsStandardOutput(path);
  WritePng(sheet, path, out);
  if (!toStandardOutput) {
    out.Put(EscapedText(path));
    out.Put('\n');
  }
  return 0;
}

const CommandDescription kGlyphsCommand = {
    "glyphs",
    "glyphs --png FILE",
    "review sheet of the day signs and month glyphs",
    "Draws the review sheet of the glyph art (every day sign of the glyph font\n"
    "and every month glyph, at the sizes the picture draws them and larger,\n"
    "labelled) and writes it as PNG; prints the file's name.\n",
    {},
    kOptions,
    0,
    0,
    "glyphs --png sheet.png",
    RunGlyphs,
};

}  // namespace quoravel::cli
