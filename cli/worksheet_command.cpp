// quoravel-cli worksheet [DAY...] [--dates-from FILE|-] --pdf FILE
// [--answers|--no-answers] [--reference] [--per-page 1|2|4] [--paper a4|letter]
// [--landscape] [--colour] [--no-names] [--language de|en|es] [--calendar C]:
// the window's worksheet as a PDF file, one sheet for every day.
#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "calendar/date_serial.h"
#include "calendar/day_list.h"
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/notes.h"
#include "cli/offscreen_gui.h"
#include "cli/output.h"
#include "cli/png_output.h"
#include "file_output/regular_file_read.h"
#include "messages/typed_text.h"
#include "picture/glyph_font.h"
#include "picture/read_outs.h"
#include "shell/translation.h"
#include "shell/worksheet_page.h"

namespace quoravel::cli {
namespace {

// A class's list of days is a few kilobytes; more is no list.
constexpr std::size_t kMaxListBytes = 1 << 20;

// A DAY is parsed at once with no catch around it, so a bad argument ends the command, unlike a
// bad --dates-from line, which is only reported.
constexpr ArgumentDescription kArguments[] = {
    {"DAY", "a day, from 0001-01-01 to 9999-12-31 (Gregorian), in any form Go to a\n"
            "day takes: a date (in the calendar of --calendar), a Long Count with or\n"
            "without its Calendar Round, or jdn:N"},
};

// The table shows no exclusions between options; ChoicesOf checks --answers, --no-answers and
// --reference against each other.
const OptionDescription kOptions[] = {
    {"pdf", "FILE", "the PDF file to write; - writes it to standard output (required)"},
    {"dates-from", "FILE|-", "more days, one a line, each with an optional name after a comma\n"
                             "(\"2011-05-14, Lena\"); - reads them from standard input"},
    {"answers", nullptr, "answer pages after the pupils' pages (the default)"},
    {"no-answers", nullptr, "the pupils' pages only"},
    {"reference", nullptr, "reference sheets: the read-outs kept and the answers written"},
    {"per-page", "1|2|4", "days a page (default: 1)"},
    {"paper", "a4|letter", "the paper (default: a4)"},
    {"landscape", nullptr, "the page turned wide"},
    {"colour", nullptr, "the picture in colour, not in black line art"},
    {"no-names", nullptr, "the day signs and months not named in the picture"},
    {"language", "de|en|es", "the language of the title and the tasks (default: the user's, as\n"
                             "the window speaks it)"},
    kCalendarOption,
};

// Returns the whole --dates-from text from standard input for "-", else from a regular file, with
// the same cap of kMaxListBytes either way.
std::string ListText(const std::string& source) {
  if (source == "-") {
    std::string text;
    char buffer[4096];
    // A short last read sets the stream's fail state, yet gcount still says how many bytes came,
    // so the last partial buffer is appended before the loop ends.
    while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
      text.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
      // The size is checked after appending, so at most one 4096-byte buffer beyond the cap is
      // held before the error.
      if (text.size() > kMaxListBytes) throw UsageError("--dates-from -: more than a megabyte of days");
    }
    return text;
  }
  const RegularFileRead read = ReadRegularFile(source, kMaxListBytes);
  switch (read.outcome) {
    case RegularFileRead::Outcome::Read: return read.bytes;
    case RegularFileRead::Outcome::Missing: throw UsageError("--dates-from " + Quoted(source) + ": no such file");
    case RegularFileRead::Outcome::NotAFile:
      throw UsageError("--dates-from " + Quoted(source) + " is a " + read.kind + ", not a file");
    case RegularFileRead::Outcome::TooLarge:
      throw UsageError("--dates-from " + Quoted(source) + ": more than a megabyte of days");
    // A file that cannot be read goes on to the CliError below, worded by strerror. The other
    // outcomes are the user's mistakes and so usage errors.
    case RegularFileRead::Outcome::Unreadable: break;
  }
  throw CliError("cannot read " + Quoted(source) + ": " + std::strerror(read.systemError));
}

// With no --language, LanguageFor picks from the system locale's UI languages. Otherwise only the
// exact spellings de, en and es are taken; "DE" is refused.
WindowLanguage LanguageOf(const CommandLine& line) {
  const auto language = line.Value("language");
  if (!language) return LanguageFor(QLocale::system().uiLanguages());
  if (*language == "de") return WindowLanguage::German;
  if (*language == "en") return WindowLanguage::English;
  if (*language == "es") return WindowLanguage::Spanish;
  throw UsageError("--language takes de, en or es, not " + Quoted(*language));
}

// With no flags: answers on, reference off, line art, names shown, and perPage as WorksheetChoices
// starts it. --reference alone keeps answers true, and --reference --no-answers is allowed, but
// --reference --answers is refused.
WorksheetChoices ChoicesOf(const CommandLine& line) {
  WorksheetChoices choices;
  if (line.Has("answers") && line.Has("no-answers")) throw UsageError("--answers and --no-answers exclude each other");
  choices.answers = !line.Has("no-answers");
  choices.reference = line.Has("reference");
  if (choices.reference && line.Has("answers")) {
    throw UsageError("--reference writes the answers on its sheets; leave out --answers");
  }
  choices.colour = line.Has("colour");
  choices.names = !line.Has("no-names");
  if (const auto perPage = line.Value("per-page")) {
    // Only the exact strings "1", "2" and "4" pass, so std::stoi below cannot throw, and "02" or "
    // 2" is refused.
    if (*perPage != "1" && *perPage != "2" && *perPage != "4") {
      throw UsageError("--per-page takes 1, 2 or 4, not " + Quoted(*perPage));
    }
    choices.perPage = std::stoi(*perPage);
  }
  return choices;
}

QPageLayout PageOf(const CommandLine& line) {
  QPageSize::PageSizeId paper = QPageSize::A4;
  if (const auto name = line.Value("paper")) {
    if (*name == "letter") {
      paper = QPageSize::Letter;
    } else if (*name != "a4") {
      throw UsageError("--paper takes a4 or letter, not " + Quoted(*name));
    }
  }
  // Margins of 10 mm, as a printer's printable area leaves about.
  return QPageLayout(QPageSize(paper), line.Has("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// Every option is checked before any day is parsed or the offscreen GUI comes up, so a bad option
// fails before anything is drawn or written.
int RunWorksheet(const CommandLine& line, Output& out) {
  const std::string target = OutputTargetOf(line, "--pdf", "PDF");
  const WorksheetChoices choices = ChoicesOf(line);
  const QPageLayout page = PageOf(line);
  const WindowLanguage language = LanguageOf(line);
  const Reckoning reckoning = ReckoningOf(line);

  // Days from the arguments come first, in their order and with no name, then the list's days.
  std::vector<WorksheetDay> days;
  for (const std::string& day : line.arguments) {
    const CivilDate date = ParsePictureDay(day, reckoning);
    days.push_back({date, {}});
  }
  // Becomes 1 when any list line is skipped; the other days are still drawn and written.
  int status = 0;
  if (const auto source = line.Value("dates-from")) {
    for (const DayListLine& entry : DayListLinesOf(ListText(*source), reckoning)) {
      try {
        days.push_back({ParsePictureDay(entry.day, reckoning), QString::fromStdString(entry.name)});
      } catch (const UsageError& e) {
        Complain("line " + std::to_string(entry.number) + ": " + e.what());
        status = 1;
      }
    }
  }
  // A list whose every line failed also ends here, so no empty PDF is ever written.
  if (days.empty()) throw UsageError("no day: give DAY arguments or --dates-from FILE");

  // Built before the block that dereferences QCoreApplication::instance(), and it outlives that
  // block.
  const OffscreenGui gui;
  QByteArray pdf;
  {
    // Scoped to the block: the font goes once the PDF bytes exist, before the file is written. It
    // is checked only after it is installed.
    const ScopedGlyphFont font;
    if (!ReadOutFontAvailable()) throw CliError(kNoReadOutFont);
    // Translations and the default locale are set just before drawing, so the title and tasks come
    // out in the chosen language. QLocale::setDefault affects the whole process.
    InstallTranslations(*QCoreApplication::instance(), language);
    QLocale::setDefault(QLocale(language == WindowLanguage::German    ? QLocale::German
                                : language == WindowLanguage::Spanish ? QLocale::Spanish
                                                                      : QLocale::English));
    pdf = WorksheetsPdf(page, days, choices, QStringLiteral("Quoravel"));
  }
  // An empty byte array is the only failure sign WorksheetsPdf gives here.
  if (pdf.isEmpty()) throw CliError("the worksheet could not be drawn");
  WriteOutputFile(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), target, out, "--pdf",
                  "PDF");
  // Returns 1 when list lines were skipped and 0 otherwise, only after the file has been written.
  return status;
}

}  // namespace

// Zero arguments are allowed because the days may all come from --dates-from; RunWorksheet is what
// insists on at least one day.
const CommandDescription kWorksheetCommand = {
    "worksheet",
    "worksheet [DAY...] [--dates-from FILE|-] --pdf FILE [--answers|--no-answers] [--reference] "
    "[--per-page 1|2|4] [--paper a4|letter] [--landscape] [--colour] [--no-names] [--language de|en|es] "
    "[--calendar C]",
    "write worksheets of days as PDF, with answer pages",
    "Writes the window's worksheet as PDF: for every day a sheet with a title,\n"
    "lines for the pupil's name and class, the picture in black line art with\n"
    "every day sign and month named, and four tasks: the Tzolk'in day where the\n"
    "gears meet, the Haab' day, the Long Count and the Gregorian date. On the\n"
    "pupils' pages the read-outs are blanked; answer pages with them follow.\n"
    "A line of --dates-from that is no day is named by its number on standard\n"
    "error and left out, the others are written, and the exit status is 1.\n"
    "A file that exists keeps its owner and mode, and a link is written\n"
    "through to the file it names.\n",
    kArguments,
    kOptions,
    0,
    kAnyNumber,
    "worksheet 2012-12-21 0683-08-29 --pdf worksheet.pdf",
    RunWorksheet,
};

}  // namespace quoravel::cli
