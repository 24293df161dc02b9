// quoravel-cli render [YYYY-MM-DD] --png FILE [--size WxH] [--substep K]
// [--back] [--scale F]: writes the picture exactly as the window paints it.
#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calendar/calendar_round.h"
#include "calendar/date_serial.h"
#include "calendar/day_step.h"
#include "cli/cli_io.h"
#include "cli/commands.h"
#include "cli/offscreen_gui.h"
#include "picture/scene.h"

namespace quoravel::cli {
namespace {

constexpr int kDefaultWidth = 984;
constexpr int kDefaultHeight = 651;
constexpr int kMaxSide = 16384;  // pixels of the written image, per side

struct RenderOptions {
  const char* dateText = nullptr;
  const char* pngPath = nullptr;
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  int substep = 0;
  bool back = false;
  double scale = 1.0;
};

const char* OptionValue(Args args, std::size_t& i) {
  if (i + 1 >= args.size()) throw CliError(std::string("option ") + args[i] + " needs a value");
  return args[++i];
}

void ParseSize(const char* text, RenderOptions& options) {
  const char* x = std::strchr(text, 'x');
  if (x == nullptr) throw CliError(std::string("--size wants WxH, got '") + text + "'");
  const std::string w(text, x);
  options.width = static_cast<int>(ParseCountArgument(w.c_str(), "--size width", 1, kMaxSide));
  options.height = static_cast<int>(ParseCountArgument(x + 1, "--size height", 1, kMaxSide));
}

double ParseScale(const char* text) {
  char* end = nullptr;
  const double scale = std::strtod(text, &end);
  if (end == text || *end != '\0' || !(scale >= 0.25 && scale <= 8.0)) {
    throw CliError(std::string("--scale wants a number from 0.25 to 8, got '") + text + "'");
  }
  return scale;
}

RenderOptions ParseOptions(Args args) {
  RenderOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const char* a = args[i];
    if (std::strcmp(a, "--png") == 0) {
      options.pngPath = OptionValue(args, i);
    } else if (std::strcmp(a, "--size") == 0) {
      ParseSize(OptionValue(args, i), options);
    } else if (std::strcmp(a, "--substep") == 0) {
      options.substep = static_cast<int>(ParseCountArgument(OptionValue(args, i), "--substep", 1, 8));
    } else if (std::strcmp(a, "--back") == 0) {
      options.back = true;
    } else if (std::strcmp(a, "--scale") == 0) {
      options.scale = ParseScale(OptionValue(args, i));
    } else if (a[0] == '-' && a[1] == '-') {
      throw CliError(std::string("unknown option '") + a + "'");
    } else if (options.dateText == nullptr) {
      options.dateText = a;
    } else {
      throw CliError(std::string("unexpected argument '") + a + "'");
    }
  }
  if (options.pngPath == nullptr) throw CliError("--png FILE is required");
  if (options.back && options.substep == 0) throw CliError("--back needs --substep K");
  if (options.width * options.scale > kMaxSide || options.height * options.scale > kMaxSide) {
    throw CliError("--size times --scale exceeds " + std::to_string(kMaxSide) + " pixels");
  }
  return options;
}

// The glyph font travels as the resource ":/TFONT"; an installed copy wins.
void MakeGlyphFontAvailable() {
  if (QFontDatabase::families().contains(QStringLiteral("Vexlo04d"))) return;
  QFile file(QStringLiteral(":/TFONT"));
  if (file.open(QIODevice::ReadOnly)) QFontDatabase::addApplicationFontFromData(file.readAll());
}

}  // namespace

int RunRender(Args args) {
  const RenderOptions options = ParseOptions(args);
  const CivilDate date =
      options.dateText ? ParseDateArgument(options.dateText) : DecodeDate(quoravel::Date());

  CalendarState state;
  SetCalendarDate(state, date.year, date.month, date.day);
  // The k-th of the eight sub-steps of a day step, turned as the window turns it.
  TurnToSubStep(state, options.back ? StepDirection::Back : StepDirection::Forward, options.substep);

  const auto app = StartOffscreenGui();
  MakeGlyphFontAvailable();

  Scene scene;
  const QImage image = scene.Render(state, options.width, options.height, options.scale);
  if (!image.save(QString::fromLocal8Bit(options.pngPath), "PNG")) {
    throw CliError(std::string("cannot write '") + options.pngPath + "'");
  }
  return 0;
}

}  // namespace quoravel::cli
