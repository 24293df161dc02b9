#pragma once
// Every command of the main window, each defined once: its name, its menu
// text, its keys and where they work, its place in the picture's context
// menu, what `quoravel --help` and the manual page say of it, and for a
// simulation speed its tick. The window makes its actions, its menu, the
// strip's buttons and the presentation's hint from this table, the legend
// its list of keys, and --help and the manual page theirs; a new command is
// one more row and one more handler.
#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace quoravel {

// The commands, in the context menu's order.
enum class Command {
  StepForward,
  StepBack,
  Simulate,
  Today,
  ApplyDate,
  SimulateQuickly,
  SimulateTwoDaysASecond,
  SimulateOneDayASecond,
  SimulateSlowMotion,
  SimulateSlower,
  SimulateFaster,
  JumpForward13,
  JumpBack13,
  JumpForward20,
  JumpBack20,
  JumpForward260,
  JumpBack260,
  JumpForward365,
  JumpBack365,
  JumpForwardKatun,
  JumpBackKatun,
  JumpForwardCalendarRound,
  JumpBackCalendarRound,
  ZoomIn,
  ZoomOut,
  ZoomToFit,
  PanLeft,
  PanRight,
  PanUp,
  PanDown,
  FullScreen,
  Presentation,
  Leave,
  BarDotNumerals,
  ReadingGuide,
  GoToDay,
  FamousDays,
  CopyDate,
  SavePicture,
  PrintWorksheet,
  Legend,
  Explanation,
  About,
};

// Where a command's keys work.
enum class KeyScope {
  Window,     // anywhere in the window
  Picture,    // anywhere but in a date field the user is editing: plain keys a field keeps then
  DateField,  // while a date field has the focus
};

// Where a command stands in the picture's context menu, in the table's order.
enum class MenuPlace {
  Menu,
  SpeedMenu,  // the submenu of simulation speeds, where its first row stands
  JumpMenu,   // the submenu of jumps, where its first row stands
  KeysOnly,   // on its keys only
};

struct WindowCommand {
  Command id;
  const char* name;  // the action's objectName
  // The menu's text in German, the window's language; translated in the
  // window's context. Marked with QT_TRANSLATE_NOOP("MainWindow", ...).
  const char* text;
  const char* help;  // for --help and the manual page, in English
  QKeyCombination keys[2] = {Qt::Key_unknown, Qt::Key_unknown};  // Key_unknown: none
  KeyScope scope = KeyScope::Window;
  MenuPlace menu = MenuPlace::Menu;
  bool separatorBefore = false;
  bool checkable = false;
  // A simulation speed: the tick it runs at. The speeds are checked one at
  // a time, in the table's order from fastest to slowest.
  std::optional<std::chrono::milliseconds> tick = std::nullopt;
  // With a speed, how long each picture of a day step stays at least
  // (zero: one refresh of the display).
  std::chrono::milliseconds hold{0};
  // A jump: how many days, and which way.
  std::int64_t jumpDays = 0;
  // A date field keeps the command's keys for itself only while it holds a
  // selection (the copy key copies the field's selection, else the date).
  bool fieldsKeepKeysOnlyForSelection = false;
  // Shown in the hint of the keys when a presentation begins.
  bool inPresentationHint = false;
};

// The table, in the context menu's order.
std::span<const WindowCommand> WindowCommands();
const WindowCommand& CommandOf(Command id);

// The speed rows of the table, fastest first.
std::vector<const WindowCommand*> SimulationSpeeds();

// The command's keys, its menu text in the window's language (without a
// trailing ellipsis when `plain`), and its keys' names joined by ", ".
QList<QKeySequence> CommandKeys(const WindowCommand& command);
QString CommandText(const WindowCommand& command, bool plain = false);
QString CommandKeyNames(const WindowCommand& command);

// A key's name as the platform writes it, with a Plus or Minus after a
// modifier spelled out ("Ctrl+Plus", not the ambiguous "Ctrl++").
QString KeyName(const QKeySequence& key);

// The keys of every command that has some, with its help text: what
// --help and the manual page list.
std::vector<std::pair<std::string, std::string>> WindowKeyList();

}  // namespace quoravel
