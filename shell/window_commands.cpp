#include "shell/window_commands.h"

#include <QCoreApplication>
#include <iterator>

namespace quoravel {

namespace {

using Qt::CTRL;

// One row a command, in the context menu's order.
constexpr WindowCommand kCommands[] = {
    {.id = Command::StepForward,
     .name = "stepForward",
     .text = QT_TRANSLATE_NOOP("MainWindow", "1 Tag weiter"),
     .help = "one day forward (unless typing in a date field)",
     .keys = {Qt::Key_Right},
     .scope = KeyScope::Picture,
     .inPresentationHint = true},
    {.id = Command::StepBack,
     .name = "stepBack",
     .text = QT_TRANSLATE_NOOP("MainWindow", "1 Tag zurück"),
     .help = "one day back (unless typing in a date field)",
     .keys = {Qt::Key_Left},
     .scope = KeyScope::Picture,
     .inPresentationHint = true},
    {.id = Command::Simulate,
     .name = "simulate",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Simulation"),
     .help = "start and stop the simulation (unless typing in a date field)",
     .keys = {Qt::Key_Space},
     .scope = KeyScope::Picture,
     .checkable = true,
     .inPresentationHint = true},
    {.id = Command::Today,
     .name = "today",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Heute"),
     .help = "go to today (unless typing in a date field)",
     .keys = {Qt::Key_Home},
     .scope = KeyScope::Picture,
     .inPresentationHint = true},
    {.id = Command::ApplyDate,
     .name = "applyDate",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Datum übernehmen"),
     .help = "in a date field: accept the typed date",
     .keys = {Qt::Key_Return, Qt::Key_Enter},
     .scope = KeyScope::DateField,
     .menu = MenuPlace::KeysOnly},
    {.id = Command::SimulateQuickly,
     .name = "simulateQuickly",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Schnell"),
     .help = "simulate at the quick tick",
     .menu = MenuPlace::SpeedMenu,
     .checkable = true,
     .tick = std::chrono::milliseconds(100)},
    {.id = Command::SimulateTwoDaysASecond,
     .name = "simulateTwoDaysASecond",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Zwei Tage je Sekunde"),
     .help = "simulate two days a second",
     .menu = MenuPlace::SpeedMenu,
     .checkable = true,
     .tick = std::chrono::milliseconds(500)},
    {.id = Command::SimulateOneDayASecond,
     .name = "simulateOneDayASecond",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Ein Tag je Sekunde"),
     .help = "simulate one day a second",
     .menu = MenuPlace::SpeedMenu,
     .checkable = true,
     .tick = std::chrono::milliseconds(1000)},
    {.id = Command::SimulateSlowMotion,
     .name = "simulateSlowMotion",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Zeitlupe: ein Tag in drei Sekunden"),
     .help = "slow motion: each day step over three seconds, its pictures one by one",
     .menu = MenuPlace::SpeedMenu,
     .checkable = true,
     .tick = std::chrono::milliseconds(3000),
     .hold = std::chrono::milliseconds(333)},
    {.id = Command::SimulateSlower,
     .name = "simulateSlower",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Langsamer"),
     .help = "simulate slower: quick steps, two days or one day a second, slow motion",
     .keys = {Qt::Key_BracketLeft},
     .menu = MenuPlace::SpeedMenu,
     .separatorBefore = true},
    {.id = Command::SimulateFaster,
     .name = "simulateFaster",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Schneller"),
     .help = "simulate faster",
     .keys = {Qt::Key_BracketRight},
     .menu = MenuPlace::SpeedMenu},
    {.id = Command::JumpForward13,
     .name = "jumpForward13",
     .text = QT_TRANSLATE_NOOP("MainWindow", "13 Tage weiter"),
     .help = "jump forward 13 days: the same number on the small gear",
     .keys = {Qt::SHIFT | Qt::Key_Right},
     .scope = KeyScope::Picture,
     .menu = MenuPlace::JumpMenu,
     .jumpDays = 13},
    {.id = Command::JumpBack13,
     .name = "jumpBack13",
     .text = QT_TRANSLATE_NOOP("MainWindow", "13 Tage zurück"),
     .help = "jump back 13 days: the same number on the small gear",
     .keys = {Qt::SHIFT | Qt::Key_Left},
     .scope = KeyScope::Picture,
     .menu = MenuPlace::JumpMenu,
     .jumpDays = -13},
    {.id = Command::JumpForward20,
     .name = "jumpForward20",
     .text = QT_TRANSLATE_NOOP("MainWindow", "20 Tage weiter"),
     .help = "jump forward 20 days: the same day sign, one turn of the ring",
     .keys = {Qt::Key_Down},
     .scope = KeyScope::Picture,
     .menu = MenuPlace::JumpMenu,
     .jumpDays = 20},
    {.id = Command::JumpBack20,
     .name = "jumpBack20",
     .text = QT_TRANSLATE_NOOP("MainWindow", "20 Tage zurück"),
     .help = "jump back 20 days: the same day sign, one turn of the ring",
     .keys = {Qt::Key_Up},
     .scope = KeyScope::Picture,
     .menu = MenuPlace::JumpMenu,
     .jumpDays = -20},
    {.id = Command::JumpForward260,
     .name = "jumpForward260",
     .text = QT_TRANSLATE_NOOP("MainWindow", "260 Tage weiter"),
     .help = "jump forward 260 days: the same Tzolk'in day",
     .keys = {Qt::Key_PageDown},
     .scope = KeyScope::Picture,
     .menu = MenuPlace::JumpMenu,
     .jumpDays = 260},
    {.id = Command::JumpBack260,
     .name = "jumpBack260",
     .text = QT_TRANSLATE_NOOP("MainWindow", "260 Tage zurück"),
     .help = "jump back 260 days: the same Tzolk'in day",
     .keys = {Qt::Key_PageUp},
     .scope = KeyScope::Picture,
     .menu = MenuPlace::JumpMenu,
     .jumpDays = -260},
    {.id = Command::JumpForward365,
     .name = "jumpForward365",
     .text = QT_TRANSLATE_NOOP("MainWindow", "365 Tage weiter"),
     .help = "jump forward 365 days: the same Haab' day",
     .keys = {Qt::SHIFT | Qt::Key_PageDown},
     .scope = KeyScope::Picture,
     .menu = MenuPlace::JumpMenu,
     .jumpDays = 365},
    {.id = Command::JumpBack365,
     .name = "jumpBack365",
     .text = QT_TRANSLATE_NOOP("MainWindow", "365 Tage zurück"),
     .help = "jump back 365 days: the same Haab' day",
     .keys = {Qt::SHIFT | Qt::Key_PageUp},
     .scope = KeyScope::Picture,
     .menu = MenuPlace::JumpMenu,
     .jumpDays = -365},
    {.id = Command::JumpForwardKatun,
     .name = "jumpForwardKatun",
     .text = QT_TRANSLATE_NOOP("MainWindow", "ein K'atun (7200 Tage) weiter"),
     .help = "jump forward one k'atun, 7,200 days",
     .keys = {Qt::ALT | Qt::Key_PageDown},
     .scope = KeyScope::Picture,
     .menu = MenuPlace::JumpMenu,
     .jumpDays = 7200},
    {.id = Command::JumpBackKatun,
     .name = "jumpBackKatun",
     .text = QT_TRANSLATE_NOOP("MainWindow", "ein K'atun (7200 Tage) zurück"),
     .help = "jump back one k'atun, 7,200 days",
     .keys = {Qt::ALT | Qt::Key_PageUp},
     .scope = KeyScope::Picture,
     .menu = MenuPlace::JumpMenu,
     .jumpDays = -7200},
    {.id = Command::JumpForwardCalendarRound,
     .name = "jumpForwardCalendarRound",
     .text = QT_TRANSLATE_NOOP("MainWindow", "eine Kalenderrunde (18 980 Tage) weiter"),
     .help = "jump forward one Calendar Round, 18,980 days: the same Calendar Round",
     .keys = {CTRL | Qt::Key_PageDown},
     .scope = KeyScope::Picture,
     .menu = MenuPlace::JumpMenu,
     .jumpDays = 18980},
    {.id = Command::JumpBackCalendarRound,
     .name = "jumpBackCalendarRound",
     .text = QT_TRANSLATE_NOOP("MainWindow", "eine Kalenderrunde (18 980 Tage) zurück"),
     .help = "jump back one Calendar Round, 18,980 days: the same Calendar Round",
     .keys = {CTRL | Qt::Key_PageUp},
     .scope = KeyScope::Picture,
     .menu = MenuPlace::JumpMenu,
     .jumpDays = -18980},
    {.id = Command::ZoomIn,
     .name = "zoomIn",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Vergrößern"),
     .help = "zoom the picture in",
     .keys = {CTRL | Qt::Key_Plus, CTRL | Qt::Key_Equal},
     .separatorBefore = true,
     .inPresentationHint = true},
    {.id = Command::ZoomOut,
     .name = "zoomOut",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Verkleinern"),
     .help = "zoom the picture out",
     .keys = {CTRL | Qt::Key_Minus},
     .inPresentationHint = true},
    {.id = Command::ZoomToFit,
     .name = "zoomToFit",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Passende Größe"),
     .help = "the picture back at the size that fits",
     .keys = {CTRL | Qt::Key_0}},
    // A zoomed picture moves with Ctrl and the arrow keys (an entry field
    // keeps them for its own moves by word).
    {.id = Command::PanLeft,
     .name = "panLeft",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Nach links"),
     .help = "move a zoomed picture's view left",
     .keys = {CTRL | Qt::Key_Left},
     .menu = MenuPlace::KeysOnly},
    {.id = Command::PanRight,
     .name = "panRight",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Nach rechts"),
     .help = "move a zoomed picture's view right",
     .keys = {CTRL | Qt::Key_Right},
     .menu = MenuPlace::KeysOnly},
    {.id = Command::PanUp,
     .name = "panUp",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Nach oben"),
     .help = "move a zoomed picture's view up",
     .keys = {CTRL | Qt::Key_Up},
     .menu = MenuPlace::KeysOnly},
    {.id = Command::PanDown,
     .name = "panDown",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Nach unten"),
     .help = "move a zoomed picture's view down",
     .keys = {CTRL | Qt::Key_Down},
     .menu = MenuPlace::KeysOnly},
    {.id = Command::FullScreen,
     .name = "fullScreen",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Vollbild"),
     .help = "full screen on and off (Escape leaves it)",
     .keys = {Qt::Key_F11},
     .separatorBefore = true,
     .checkable = true},
    {.id = Command::Presentation,
     .name = "presentation",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Präsentation"),
     .help = "presentation: the picture alone on the screen (Escape leaves it)",
     .keys = {Qt::Key_F5},
     .checkable = true},
    {.id = Command::Leave,
     .name = "leave",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Präsentation oder Vollbild beenden"),
     .help = "leave the presentation or full screen; in a date field, stop typing",
     .keys = {Qt::Key_Escape},
     .menu = MenuPlace::KeysOnly,
     .inPresentationHint = true},
    {.id = Command::BarDotNumerals,
     .name = "barDotNumerals",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Lange Zählung als Balken-und-Punkt-Zahlen"),
     .help = "the Long Count line's digits as bar-and-dot numerals",
     .checkable = true},
    {.id = Command::ReadingGuide,
     .name = "readingGuide",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Lesehilfe"),
     .help = "the reading guide on and off: where the day is read, and what each read-out is",
     .keys = {Qt::Key_F3},
     .checkable = true},
    {.id = Command::GoToDay,
     .name = "goToDay",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Gehe zu Tag…"),
     .help = "go to a day: YYYY-MM-DD (Gregorian or Julian), a Long Count, jdn:N, or next/previous 4 Ahau 8 Cumku",
     .keys = {CTRL | Qt::Key_G},
     .separatorBefore = true},
    {.id = Command::FamousDays,
     .name = "famousDays",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Berühmte Tage"),
     .help = "a menu of famous days of Maya history, each shown with its inscribed date"},
    {.id = Command::CopyDate,
     .name = "copyDate",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Datum kopieren"),
     .help = "copy the date (in a date field with nothing selected too)",
     .keys = {CTRL | Qt::Key_C},
     .fieldsKeepKeysOnlyForSelection = true},
    {.id = Command::SavePicture,
     .name = "savePicture",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Bild speichern…"),
     .help = "save the picture as a PNG file",
     .keys = {CTRL | Qt::Key_S}},
    {.id = Command::PrintWorksheet,
     .name = "printWorksheet",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Arbeitsblatt drucken…"),
     .help = "print a worksheet (or a PDF file): the picture in black on white",
     .keys = {CTRL | Qt::Key_P}},
    {.id = Command::Legend,
     .name = "legend",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Legende"),
     .help = "the legend: every day sign and month, how to read the gears, the keys",
     .keys = {Qt::Key_F1},
     .separatorBefore = true},
    {.id = Command::Explanation,
     .name = "explanation",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Erklärung"),
     .help = "the explanation: the Tzolk'in, the Haab', the Calendar Round, the Long Count, the Lords of the Night",
     .keys = {Qt::Key_F2}},
    {.id = Command::About,
     .name = "about",
     .text = QT_TRANSLATE_NOOP("MainWindow", "Über Quoravel"),
     .help = "about the program"},
};

// Each row stands at its command's place, so a command is found by its number.
constexpr bool RowsInCommandOrder() {
  for (std::size_t i = 0; i < std::size(kCommands); ++i) {
    if (static_cast<std::size_t>(kCommands[i].id) != i) return false;
  }
  return true;
}
static_assert(RowsInCommandOrder());
static_assert(std::size(kCommands) == static_cast<std::size_t>(Command::About) + 1);

}  // namespace

std::span<const WindowCommand> WindowCommands() { return kCommands; }

const WindowCommand& CommandOf(Command id) { return kCommands[static_cast<std::size_t>(id)]; }

std::vector<const WindowCommand*> SimulationSpeeds() {
  std::vector<const WindowCommand*> speeds;
  for (const WindowCommand& command : kCommands) {
    if (command.tick) speeds.push_back(&command);
  }
  return speeds;
}

QList<QKeySequence> CommandKeys(const WindowCommand& command) {
  QList<QKeySequence> keys;
  for (const QKeyCombination key : command.keys) {
    if (key.key() != Qt::Key_unknown) keys << QKeySequence(key);
  }
  return keys;
}

QString CommandText(const WindowCommand& command, bool plain) {
  QString text = QCoreApplication::translate("MainWindow", command.text);
  if (plain && text.endsWith(QChar(0x2026))) text.chop(1);
  return text;
}

QString KeyName(const QKeySequence& key) {
  QString name = key.toString(QKeySequence::NativeText);
  if (key.count() != 1 || key[0].keyboardModifiers() == Qt::NoModifier) return name;
  // The platform writes Ctrl and Plus as "Ctrl++": the last character is
  // the key, the one before it the modifiers' joint.
  if (key[0].key() == Qt::Key_Plus) {
    name.chop(1);
    name += QCoreApplication::translate("MainWindow", "Plus");
  } else if (key[0].key() == Qt::Key_Minus) {
    name.chop(1);
    name += QCoreApplication::translate("MainWindow", "Minus");
  }
  return name;
}

QString CommandKeyNames(const WindowCommand& command) {
  QStringList names;
  for (const QKeySequence& key : CommandKeys(command)) names << KeyName(key);
  return names.join(QStringLiteral(", "));
}

std::vector<std::pair<std::string, std::string>> WindowKeyList() {
  std::vector<std::pair<std::string, std::string>> list;
  for (const WindowCommand& command : WindowCommands()) {
    if (!CommandKeys(command).isEmpty()) list.emplace_back(CommandKeyNames(command).toStdString(), command.help);
  }
  return list;
}

}  // namespace quoravel
