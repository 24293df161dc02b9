// quoravel-cli glyphs --png FILE: a review sheet of the program's glyph art
// (picture/glyph_sheet.h) saved as PNG. Runs without a display.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/offscreen_gui.h"
#include "picture/glyph_sheet.h"
#include "shell/glyph_font.h"

namespace quoravel::cli {

namespace {

std::string ParsePngPath(Args args) {
  if (args.size() != 2 || std::strcmp(args[0], "--png") != 0)
    throw CliError("expected --png FILE");
  if (args[1][0] == '\0') throw CliError("--png needs a file name");
  return args[1];
}

}  // namespace

int RunGlyphs(Args args) {
  const std::string path = ParsePngPath(args);
  const std::unique_ptr<QGuiApplication> app = StartOffscreenGui();
  EnsureGlyphFont();
  const QImage sheet = DrawGlyphSheet();
  if (!sheet.save(QString::fromStdString(path), "PNG"))
    throw CliError("cannot write '" + path + "'");
  RemoveGlyphFont();
  std::printf("%s\n", path.c_str());
  return 0;
}

}  // namespace quoravel::cli
