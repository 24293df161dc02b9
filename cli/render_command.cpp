// quoravel-cli render [DAY] --png FILE [--size WxH] [--substep K]
// [--back] [--scale F | --fit WxH] [--style colour|print] [--sign-names]
// [--numerals day-signs|bar-dot] [--guides] [--calendar C]: writes the picture exactly as
// the window paints it, or as the window prints it.
#include <QImage>
#include <QPainter>
#include <QString>
#include <charconv>
#include <optional>
#include <string>

#include "calendar/calendar_round.h"
#include "calendar/date_serial.h"
#include "calendar/day_step.h"
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/offscreen_gui.h"
#include "cli/output.h"
#include "cli/png_output.h"
#include "messages/typed_text.h"
#include "picture/glyph_font.h"
#include "picture/picture_fit.h"
#include "picture/read_outs.h"
#include "picture/scene.h"

namespace quoravel::cli {
namespace {

constexpr int kMaxSide = 16384;  // pixels of the written image, per side
// Pixels of the written image in all: above this an image takes seconds
// and gigabytes to draw and to write.
constexpr double kMaxPixels = 100e6;

// A worksheet's picture across A4's long side, 297 mm less margins of
// 10 mm, at 300 dots an inch: its day-sign names some 30 pixels high.
constexpr double kPrintScale = (297.0 - 2 * 10.0) / 25.4 * 300.0 / 984.0;

constexpr ArgumentDescription kArguments[] = {
    {"DAY", "the day, from 0001-01-01 to 9999-12-31 (Gregorian), the days the picture\n"
            "draws, in any form Go to a day takes: a date (in the calendar of\n"
            "--calendar), a Long Count with or without its Calendar Round, or\n"
            "jdn:N (default: today)"},
};

// The sub-step range follows the window's count of sub-steps.
const std::string kLastSubStep = std::to_string(kSubSteps);
const std::string kSubStepHelp = "the K-th of the " + kLastSubStep +
                                 " sub-steps of a day step, 0 to " + kLastSubStep +
                                 "\n(default: 0, the standing picture)";
const std::string kBackHelp =
    "a day step back instead of forward (with --substep 1 to " + kLastSubStep + ")";

const OptionDescription kOptions[] = {
    {"png", "FILE", "the PNG file to write; - writes the PNG to standard output (required)"},
    {"size", "WxH", "the picture's size in the window's pixels, where the read-outs stand\n"
                    "clear of the gears and of each other (default: 984x651)"},
    {"substep", "K", kSubStepHelp.c_str()},
    {"back", nullptr, kBackHelp.c_str()},
    {"scale", "F", "device pixels per window pixel, 0.25 to 8 (default: 1)"},
    {"fit", "WxH", "the whole picture scaled to fit W x H pixels, centred on white\n"
                   "(instead of --scale)"},
    {"style", "colour|print", "colour, as the window shows it (the default), or print: black line\n"
                              "art on white, as the window prints a worksheet"},
    {"sign-names", nullptr, "every day sign's name around the ring and every month's name beside\n"
                            "its glyph on the Haab' band"},
    {"numerals", "day-signs|bar-dot",
     "the Long Count glyph line's digits: day-signs, each digit as the day\n"
     "sign the window shows (the default), or bar-dot, as Maya numerals"},
    kCalendarOption,
    {"guides", nullptr, "the reading guide: rings around what is read where the gears mesh,\n"
                        "and the names of the Tzolk'in, the Haab' and the Long Count"},
};

struct RenderOptions {
  const char* dayText = nullptr;  // points into the command line
  std::string pngPath;
  int width = kPictureSize.width();
  int height = kPictureSize.height();
  int substep = 0;
  bool back = false;
  double scale = 1.0;
  std::optional<QSize> fit;
  PictureStyle style;
};

QSize ParseSize(const std::string& text, const std::string& option) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) {
    throw UsageError(option + " takes WxH such as 984x651, not " + Quoted(text));
  }
  const std::string width = text.substr(0, x), height = text.substr(x + 1);
  return {static_cast<int>(ParseIntegerArgument(width, option + " width", 1, kMaxSide)),
          static_cast<int>(ParseIntegerArgument(height, option + " height", 1, kMaxSide))};
}

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

double ParseScale(const std::string& text) {
  double scale = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, scale, std::chars_format::fixed);
  if (ec != std::errc() || stop != end || !(scale >= 0.25 && scale <= 8.0)) {
    throw UsageError("--scale takes a number from 0.25 to 8, not " + Quoted(text));
  }
  return scale;
}

RenderOptions ParseOptions(const CommandLine& line) {
  RenderOptions options;
  if (!line.arguments.empty()) options.dayText = line.arguments[0].c_str();
  options.pngPath = PngTargetOf(line);
  if (const auto size = line.Value("size")) {
    const QSize parsed = ParseSize(*size, "--size");
    options.width = parsed.width();
    options.height = parsed.height();
  }
  if (const auto fit = line.Value("fit")) options.fit = ParseSize(*fit, "--fit");
  if (const auto substep = line.Value("substep")) {
    options.substep = static_cast<int>(ParseIntegerArgument(*substep, "--substep", 0, kSubSteps));
  }
  options.back = line.Has("back");
  if (const auto scale = line.Value("scale")) {
    if (options.fit) throw UsageError("--fit chooses the scale itself; leave out --scale");
    options.scale = ParseScale(*scale);
  }

  if (const auto style = line.Value("style")) {
    if (*style == "print") {
      options.style.print = true;
    } else if (*style != "colour") {
      throw UsageError("--style takes colour or print, not " + Quoted(*style));
    }
  }
  options.style.signNames = line.Has("sign-names");
  if (const auto numerals = line.Value("numerals")) {
    if (*numerals == "bar-dot") {
      options.style.numerals = LongCountNumerals::BarDot;
    } else if (*numerals != "day-signs") {
      throw UsageError("--numerals takes day-signs or bar-dot, not " + Quoted(*numerals));
    }
  }

  options.style.readingGuide = line.Has("guides");

  if (options.back && options.substep == 0) {
    throw UsageError("--back needs --substep K from 1 to " + kLastSubStep);
  }
  // A worksheet drawn without a size of its own is drawn fit for A4.
  if (options.style.print && !line.Value("size") && !line.Value("scale") && !options.fit) {
    options.scale = kPrintScale;
  }
  if (options.width * options.scale > kMaxSide || options.height * options.scale > kMaxSide) {
    throw UsageError("--size times --scale exceeds " + std::to_string(kMaxSide) + " pixels");
  }
  const QSize drawn = options.fit ? *options.fit
                                  : QSize(qRound(options.width * options.scale),
                                          qRound(options.height * options.scale));
  if (static_cast<double>(drawn.width()) * drawn.height() > kMaxPixels) {
    throw UsageError(SizeText(drawn.width(), drawn.height()) + " pixels would be " +
                     std::to_string(static_cast<long long>(drawn.width()) * drawn.height() /
                                    1000000) +
                     " megapixels; render draws at most " +
                     std::to_string(static_cast<int>(kMaxPixels / 1e6)) + " megapixels");
  }
  // Scene::Render makes an image of qRound(side * scale) pixels per side.
  if (!options.fit &&
      (qRound(options.width * options.scale) < 1 || qRound(options.height * options.scale) < 1)) {
    throw UsageError("--size " + std::to_string(options.width) + "x" +
                     std::to_string(options.height) +
                     " at this --scale is under one pixel wide or high");
  }
  return options;
}

int RunRender(const CommandLine& line, Output& out) {
  const RenderOptions options = ParseOptions(line);
  const CivilDate date =
      options.dayText ? ParsePictureDay(options.dayText, ReckoningOf(line))
                      : DecodeDate(quoravel::Date());

  CalendarState state;
  SetCalendarDate(state, date.year, date.month, date.day);
  // The k-th sub-step of a day step, turned as the window turns it.
  TurnToSubStep(state, options.back ? StepDirection::Back : StepDirection::Forward, options.substep);

  const OffscreenGui gui;
  QImage image;
  {
    const ScopedGlyphFont font;
    if (!ReadOutFontAvailable()) throw CliError(kNoReadOutFont);
    // Only where the read-outs stand clear is the picture laid out at a size
    // of its own; any size at all takes the whole picture scaled.
    if (!ReadOutsStandClear(options.width, options.height)) {
      if (!line.Value("size")) {
        throw CliError("the fonts at hand put the read-outs on the gears or on each other");
      }
      const std::string size = SizeText(options.width, options.height);
      throw UsageError("--size " + size +
                       " would put the read-outs on the gears or on each other; --fit " + size +
                       " draws the whole picture at that size");
    }
    Scene scene;
    scene.SetStyle(options.style);
    if (options.fit) {
      const PictureFit fit = FitPicture({options.width, options.height}, *options.fit, 1.0);
      image = QImage(*options.fit, QImage::Format_RGB32);
      const QImage picture =
          fit.scale > 0.0 ? scene.Render(state, options.width, options.height, fit.scale) : QImage();
      QPainter painter(&image);
      PaintFitted(painter, picture, fit, 1.0, image.size());
    } else {
      image = scene.Render(state, options.width, options.height, options.scale);
    }
  }
  WritePng(image, options.pngPath, out);
  return 0;
}

}  // namespace

const CommandDescription kRenderCommand = {
    "render",
    "render [DAY] --png FILE [--size WxH] [--substep K] [--back] [--scale F | --fit WxH] "
    "[--style colour|print] [--sign-names] [--numerals day-signs|bar-dot] [--guides] [--calendar C]",
    "write the gear-train picture of a day as PNG",
    "Draws the picture of a day exactly as the window paints it, off screen,\n"
    "and writes it as PNG: at a size of the window's pixels and a scale, or\n"
    "with --fit the whole picture scaled to fill a desktop or a web page.\n"
    "--style print draws it as a worksheet, black line art on white, fit for\n"
    "A4 at 300 dots an inch unless --size, --scale or --fit say otherwise,\n"
    "--numerals bar-dot writes the Long Count line's digits as bars and\n"
    "dots, and --guides marks where the day is read, as the window's reading\n"
    "guide. An image of more than 100 megapixels is refused.\n"
    "A file that exists keeps its owner and mode, and a link is written\n"
    "through to the file it names.\n",
    kArguments,
    kOptions,
    0,
    1,
    "render 2012-12-21 --png quoravel.png --substep 4",
    RunRender,
};

}  // namespace quoravel::cli
