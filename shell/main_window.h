#pragma once
// The main window: the picture above a strip with the date entry, the two
// day-step buttons and the simulation switch. Handlers only wire the
// controls to the calendar state, the day-step module and the picture.
//
// Around the strip and the picture: the picture takes the keyboard focus and
// its own keys, names what the pointer rests on, fits any window size and
// zooms; every command, its keys and its place in the picture's context menu
// come from one table (window_commands.h).
#include <QCoreApplication>
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "calendar/calendar_round.h"
#include "calendar/civil_date.h"
#include "calendar/day_step.h"
#include "shell/step_timing.h"
#include "picture/picture_style.h"
#include "shell/frame_clock.h"
#include "shell/window_settings.h"

class QAction;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QTimer;
class QFrame;

namespace quoravel {

// The simulation's ticks, fastest first: the day step's own tick, then two
// days and one day a second, slow enough to explain each step.
inline constexpr std::chrono::milliseconds kSimulationSpeeds[] = {
    kSimulationInterval, std::chrono::milliseconds(500), std::chrono::milliseconds(1000)};

class LegendWindow;
class PaintBox;
class Scene;
struct PictureFit;

class MainWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
  using ErrorReporter = std::function<void(QWidget* parent, const QString& message)>;
  using SaveTargetAsker = std::function<QString(QWidget* parent, const QString& suggested)>;

  // The state is the program's one calendar record; the scene draws it.
  MainWindow(CalendarState& state, Scene& scene, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The day the window starts on instead of today (the program's argument).
  void setStartDate(std::optional<CivilDate> date) { startDate_ = date; }

  // For tests: what shows a failure (normally the modal error box), the
  // clock that paces day steps, where today's date serial comes from, and
  // where "Save picture" asks for the file (normally a file dialog; an empty
  // name saves nothing).
  void setErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }
  void setFrameClock(std::unique_ptr<FrameClock> clock) { pacer_ = SubStepPacer(std::move(clock)); }
  void setToday(std::function<double()> today) { today_ = std::move(today); }
  void setSaveTargetAsker(SaveTargetAsker ask) { askSaveTarget_ = std::move(ask); }
  // The file the window remembers its size, zoom and numerals in, read when
  // it is first shown and written when it closes; none: it remembers nothing.
  void setSettingsFile(const QString& file) { settingsFile_ = file; }

  // Whether the Long Count line's digits are drawn as bar-and-dot numerals
  // instead of day signs: off at first, remembered between runs.
  bool barDotNumerals() const;
  void setBarDotNumerals(bool on);

  // The window's own events: its first activation, the picture's paint,
  // the two timers' ticks and its close.
  void onFirstActivation();
  void paintPicture(QPainter& painter);
  void simulationTick();
  void refreshTick();
  void onClose();

  // The commands of the window's table (window_commands.cpp): the strip's
  // buttons, the picture's keys, the context menu and the window's keys.
  void stepForward() { stepDay(StepDirection::Forward); }
  void stepBack() { stepDay(StepDirection::Back); }
  void toggleSimulation();
  void goToToday();
  void applyDate();
  void simulateQuickly() { setSimulationSpeed(0); }
  void simulateTwoDaysASecond() { setSimulationSpeed(1); }
  void simulateOneDayASecond() { setSimulationSpeed(2); }
  void simulateSlower() { setSimulationSpeed(simulationSpeed_ + 1); }
  void simulateFaster() { setSimulationSpeed(simulationSpeed_ - 1); }
  void zoomIn();
  void zoomOut();
  void zoomToFit();
  void panLeft();
  void panRight();
  void panUp();
  void panDown();
  void toggleFullScreen();
  void togglePresentation();
  void copyDate();
  void savePicture();
  void showLegend();
  void showAbout();
  // Asks for a day in any written form (GoToDayDialog) and shows it.
  void goToDay();
  // The worksheet through the print dialog, PDF included.
  void printWorksheet();
  // The numerals as the menu's check mark says.
  void showBarDotNumerals();

  // The action of a command of the table, by its name; null for none.
  QAction* action(const char* name) const;
  // The picture alone on the whole screen; Escape or the same key leaves.
  bool presenting() const { return presenting_; }
  // The keys shown over the picture when a presentation begins; they fade.
  QLabel* presentationHint() const { return presentationHint_; }

  // What the pointer rests on at a point of the picture's box (logical
  // pixels), for its tooltip; empty where nothing is named.
  QString pictureHint(QPointF at);
  // The simulation's tick: index into kSimulationSpeeds, held within it.
  void setSimulationSpeed(int speed);
  // The wheel zooms about the pointer; with Shift it moves the picture.
  void pictureWheel(QPointF at, QPoint eighths, Qt::KeyboardModifiers modifiers);

  // The picture's zoom over the size that fits the window: 1 fits.
  double Zoom() const { return zoom_; }
  // Zooms to `zoom` (clamped to the zooms there are), holding the picture
  // point under `at` (logical pixels of the picture's box) where it is, or
  // else putting the mesh of the gears in the middle.
  void ZoomTo(double zoom, std::optional<QPointF> at = std::nullopt);
  // Moves a zoomed picture by `shift` logical pixels, as far as it still
  // covers the box.
  void PanBy(QPointF shift);
  // The point of the picture (its own pixels) in the middle of the box.
  QPointF Focus() const;
  // How many pictures have been drawn anew; showing a kept one counts not.
  int Renders() const { return renders_; }
  // The text the "Copy date" action puts on the clipboard.
  QString DateAsText() const;

  QFrame* controlStrip;
  PaintBox* pictureBox;
  QLabel* dayLabel;
  QLabel* monthLabel;
  QLabel* yearLabel;
  QLineEdit* dayEdit;
  QLineEdit* monthEdit;
  QLineEdit* yearEdit;
  QPushButton* stepForwardButton;
  QPushButton* stepBackButton;
  QPushButton* applyDateButton;
  QPushButton* simulateButton;
  QLabel* hiddenImage;
  QTimer* simulationTimer;
  QTimer* refreshTimer;

protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  // What waits while a day step turns: at most one thing, the last a user
  // asked for; a simulation tick only when nothing else waits.
  enum class Waiting { Nothing, StepForward, StepBack, Accept, Today, ChosenDay, Tick };

  // Runs a handler; a failure that escapes it ends the handler and is shown
  // in the error box once the handler has returned (after the day step
  // under way), and the program goes on.
  void RunHandler(const std::function<void()>& handler);
  // At most one error box is open: a failure while one is waiting or open
  // (a tick that fails every time, say) is not shown again.
  void ReportFailure(const QString& message);
  void ShowWaitingFailure();
  // Keeps a request for after the day step under way; true when one turns.
  bool WaitForStep(Waiting request);
  void RunWaiting();
  void EnsureActivated();
  // The actions and the picture's context menu, made from the command table.
  void MakeActions();
  // One day forward or back: what both step buttons and keys run.
  void stepDay(StepDirection direction);
  void EnterPresentation();
  void LeavePresentation();
  void ShowPresentationHint();
  void PlacePresentationHint();
  void PlaceOnScreen();
  void KeepFrameOnScreen();
  void SettleFrame();
  // The window frame's sides as far as known, each with the pixel of
  // rounding a scaled screen may add.
  QMargins FrameMargins() const;
  bool FrameKnown() const;
  int SparePixels() const;
  void ApplyLayout(QSize client);
  // Writes the date into the entry fields; while the simulation runs, a
  // field that has the focus or was typed into since is left as it is.
  void WriteDateFields();
  void DateChanged();
  void ShowChosenDay();
  // Sets the calendar to `day` and shows it, fields and picture.
  void ShowDay(const CivilDate& day);
  // Shows the picture of the current state now, from the kept frame when
  // nothing it shows has changed.
  void Redraw();
  // Draws the picture of the current state now unless it is kept, to be
  // shown by the next Redraw, so a day step's deadline waits only for the
  // copy to the screen. A failure is left for the paint to report.
  void PrepareRedraw();
  // The kept frame made to show the current state at the current fit.
  void KeepCurrentPicture();
  // Sub-step k (1..kSubSteps) of the step under way, or its new day after them.
  void ShowStepPicture(int k);
  void EndStep();
  void StopSimulation();
  // The picture's fit in the box at the ratio it is drawn at: the box's own,
  // or less on a box so large its pixels would not fit in memory.
  PictureFit CurrentFit() const;
  double DrawnRatio() const;
  // The read-outs of an unzoomed picture over a zoomed one, where they stand
  // in the box unzoomed.
  void PaintReadOutsOver(QPainter& painter);
  void PanByStep(int right, int down);

  CalendarState& state_;
  Scene& scene_;
  ErrorReporter reportError_;
  SaveTargetAsker askSaveTarget_;
  SubStepPacer pacer_;
  std::function<double()> today_;
  std::optional<CivilDate> startDate_;
  std::unique_ptr<LegendWindow> legend_;
  CivilDate chosenDay_{};  // the day GoToDay shows, once a step under way ends
  std::array<bool, 3> typed_{};  // day, month, year typed into since written
  // The last picture drawn and what it shows; shown again while that holds.
  struct FrameKey {
    double gearAngle = 0.0;
    double savedGearAngle = 0.0;
    int year = 0, month = 0, day = 0;
    double scale = 0.0;
    QRect placed;
    PictureStyle style;
    bool operator==(const FrameKey&) const = default;
  };
  FrameKey CurrentFrameKey() const;
  QImage kept_;
  // The read-outs for a zoomed view: each one's pixels and where they
  // stand (device pixels of the unzoomed picture), and what they show.
  struct ReadOutPixels {
    QImage pixels;
    QPoint at;
  };
  std::vector<ReadOutPixels> readOuts_;
  std::optional<FrameKey> readOutsKey_;
  std::optional<FrameKey> keptKey_;
  // The part of the box (logical pixels) whose picture changed since it was
  // last shown; a redraw sends only that to the screen.
  QRegion unshown_;
  int renders_ = 0;
  // The pictures of the day step under way: its sub-steps, then the new day.
  std::array<CalendarState, kSubSteps + 1> stepPictures_{};
  double zoom_ = 1.0;
  int simulationSpeed_ = 0;
  // The speed choices' actions, as in kSimulationSpeeds.
  std::array<QAction*, std::size(kSimulationSpeeds)> speedActions_{};
  QString settingsFile_;
  WindowSettings remembered_;
  bool presenting_ = false;
  bool fullScreenBeforePresenting_ = false;
  QLabel* presentationHint_ = nullptr;
  // The print dialog's choices, kept for the next worksheet.
  PictureStyle worksheetStyle_{.print = true};
  std::optional<QPointF> focus_;  // of the zoomed picture; none: its middle
  bool activated_ = false;
  bool failureShowing_ = false;
  std::optional<QString> waitingFailure_;
  bool stepping_ = false;
  bool closing_ = false;
  Waiting waiting_ = Waiting::Nothing;
  int placements_ = 0;          // how often the window was put on the screen
  bool frameSettling_ = false;  // just shown: the frame is kept on the screen
};

}  // namespace quoravel
