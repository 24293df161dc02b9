#pragma once
// The main window: the picture above a strip with the date entry, the two
// day-step buttons and the simulation switch. It wires its parts together
// and to the calendar record: the picture view (fit, zoom, kept frames),
// the day-step animation, the control strip, the placement on the screen,
// the remembered settings and the error box; every command, its keys, its
// place in the picture's context menu and its button come from one table
// (window_commands.h). The arithmetic lives in calendar/, the drawing in
// picture/.
#include <QCoreApplication>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "calendar/calendar_round.h"
#include "calendar/civil_date.h"
#include "calendar/day_step.h"
#include "picture/picture_style.h"
#include "shell/day_step_animation.h"
#include "shell/handler_failures.h"
#include "shell/remembered_settings.h"
#include "shell/simulation.h"
#include "shell/window_commands.h"

class QAction;
class QTimer;

namespace quoravel {

class CommandActions;
class ControlStrip;
class FrameClock;
class PictureNote;
class PictureView;
class PresentationMode;
class ReferencePages;
class Scene;
class WindowPlacement;

class MainWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)

 public:
  using ErrorReporter = HandlerFailures::Reporter;
  using SaveTargetAsker = std::function<QString(QWidget* parent, const QString& suggested)>;

  // The state is the program's one calendar record; the scene draws it.
  MainWindow(CalendarState& state, Scene& scene, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The day the window starts on instead of today (the program's argument).
  void setStartDate(std::optional<CivilDate> date) { startDate_ = date; }
  // The file the window remembers its size, zoom and numerals in; none: it
  // remembers nothing.
  void setSettingsFile(const QString& file) { settings_.SetFile(file); }

  // For tests: what shows a failure (normally the modal error box), the
  // clock that paces day steps, where today's date serial comes from, and
  // where "Save picture" asks for the file (an empty name saves nothing).
  void setErrorReporter(ErrorReporter reporter) { failures_.SetReporter(std::move(reporter)); }
  void setFrameClock(std::unique_ptr<FrameClock> clock);
  void setToday(std::function<double()> today) { today_ = std::move(today); }
  void setSaveTargetAsker(SaveTargetAsker ask) { askSaveTarget_ = std::move(ask); }

  // The action of a command of the table.
  QAction* action(Command command) const;
  // The picture alone on the whole screen; Escape or the same key leaves.
  bool presenting() const;

  void setVisible(bool visible) override;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Construction (main_window.cpp).
  void MakeActions();
  void RunCommand(Command command);
  void ApplyLayout(QSize client);

  // The handlers (main_window_handlers.cpp).
  void OnFirstActivation();
  void StepDay(StepDirection direction);
  void SimulationTick();
  void RefreshTick();
  void ApplyDate();
  void GoToToday();
  // Jumps `days` days (either sign), turning the gears quickly through the
  // way, and says how far it went in a note.
  void Jump(std::int64_t days);
  // A short note over the picture that fades and needs no click.
  void ShowNote(const QString& text);

  void GoToDay();
  void ShowDay(const CivilDate& day);
  // After the date changed: the fields, and what a screen reader is told.
  void DateChanged();
  // The day after and the day before the shown one, turned sub-step by
  // sub-step, or while simulating the next few days: the pictures whose
  // labels are prepared while the window is idle.
  void PrepareNextPictures();
  void CopyDate();
  void SavePicture();
  void ShowBarDotNumerals(bool on);
  void ShowReadingGuide(bool on);
  // The reading guide's names in the window's language.
  void NameReadingGuide();
  // The worksheet through the print dialog, PDF included
  // (main_window_worksheet.cpp).
  void PrintWorksheet();

  CalendarState& state_;
  Scene& scene_;
  HandlerFailures failures_;
  RememberedSettings settings_;
  // The calendar Go to a day reads dates in, as last chosen.
  CivilCalendar goToDayCalendar_ = CivilCalendar::Gregorian;
  ControlStrip* strip_;
  PictureView* view_;
  PictureNote* note_;
  Simulation simulation_;
  QTimer* refreshTimer_;
  DayStepAnimation animation_;
  std::unique_ptr<WindowPlacement> placement_;
  std::unique_ptr<PresentationMode> presentation_;
  std::unique_ptr<ReferencePages> pages_;
  std::unique_ptr<CommandActions> actions_;
  SaveTargetAsker askSaveTarget_;
  std::function<double()> today_;
  std::optional<CivilDate> startDate_;
  bool activated_ = false;
  // The print dialog's choices, kept for the next worksheet.
  WorksheetSettings worksheet_;  // the worksheet dialog's choices, kept between runs
};

}  // namespace quoravel
