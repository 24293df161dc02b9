// Construction of the main window from its parts, its actions from the
// command table, its layout, the presentation view and its own events.
// Positions and sizes are in logical pixels; on a high-density screen Qt
// scales them and the picture is drawn at the screen's pixel ratio.
#include "shell/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "calendar/date_serial.h"
#include "picture/glyph_font.h"
#include "picture/scene.h"
#include "picture/text_styles.h"
#include "shell/command_actions.h"
#include "shell/control_strip.h"
#include "shell/display_sync.h"
#include "shell/famous_days.h"
#include "shell/frame_clock.h"
#include "shell/reference_pages.h"
#include "shell/picture_note.h"
#include "shell/picture_view.h"
#include "shell/about_box.h"
#include "shell/presentation_mode.h"
#include "shell/program_icon.h"
#include "shell/save_target.h"
#include "shell/step_timing.h"
#include "shell/window_layout.h"
#include "shell/screen_fit.h"
#include "shell/window_placement.h"

namespace quoravel {

// Members are built in their declaration order: the failure guard before every part that routes
// handlers through it, and the view before the note laid over it. The lambdas capture this and
// read members such as presentation_ when they are called, not now. The presentation mode itself
// is made in the body, once the actions it needs exist.
MainWindow::MainWindow(CalendarState& state, Scene& scene, QWidget* parent)
    : QWidget(parent, Qt::Window),
      state_(state),
      scene_(scene),
      failures_(*this),
      strip_(new ControlStrip(this)),
      view_(new PictureView(state, scene, [this](const auto& handler) { failures_.Run(handler); }, this)),
      note_(new PictureNote(view_, "pictureNote", [this] { return view_->ClearAreaAtTop(); })),
      simulation_(this, [this] { failures_.Run([this] { SimulationTick(); }); },
                  [this] { presentation_->SetSpeed(simulation_.Shown()); }),
      refreshTimer_(new QTimer(this)),
      animation_(state,
                 {.prepare = [this] { view_->Prepare(); },
                  .show =
                      [this](bool newDay) {
                        // Only a step that reaches a new day refreshes the date fields and the
                        // screen reader's description, and it does so before that day's picture is
                        // shown.
                        if (newDay) DateChanged();
                        view_->ShowNow();
                        // The new day's picture too: the pacer times every drawing whole.
                        WaitForDisplay();
                      },
                  .started = [this] { refreshTimer_->stop(); },
                  .ended =
                      [this] {
                        // The refresh timer was stopped when the step started, so that its tick
                        // does not redraw during the step. It runs again now, the guard learns the
                        // busy span is over, and the neighbouring pictures are prepared around the
                        // day now shown.
                        refreshTimer_->start();
                        failures_.BusyEnded();
                        PrepareNextPictures();
                      },
                  .refreshRate = [this] { return screen() != nullptr ? screen()->refreshRate() : 0.0; },
                  .run = [this](const auto& hook) { failures_.Run(hook); }},
                 EventLoopFrameClock()),
      placement_(std::make_unique<WindowPlacement>(*this,
                                                   [this](QSize room) {
                                                     // A remembered size wins but is cut to the room on
                                                     // each side; for example, 1600x1000 in a room of
                                                     // 1280x800 gives 1280x800. Without a remembered
                                                     // size, the size is worked out from the room.
                                                     const auto remembered = settings_.Recalled().size;
                                                     return remembered ? remembered->boundedTo(room)
                                                                       : ClientSizeFor(room);
                                                   })),
      pages_(std::make_unique<ReferencePages>(this)),
      askSaveTarget_(AskSaveTarget),
      today_([] { return quoravel::Date(); }) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Quoravel"));
  setWindowIcon(ProgramIcon());
  // The strip and the view inherit this font unless they set their own; 13 is in logical pixels.
  QFont font(QString::fromLatin1(kTextFontFamily));
  font.setPixelSize(13);
  setFont(font);
  // Wherever the strip and view leave the window uncovered, it paints its own background from the
  // palette's Window colour, white.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  view_->setAccessibleName(tr("Kalenderrunde"));
  setTabOrder(strip_, view_);
  // The guard asks the animation whether a day step is turning; the animation's ended hook tells
  // the guard when that span is over.
  failures_.SetBusy([this] { return animation_.Turning(); });

  refreshTimer_->setObjectName(QStringLiteral("Timer2"));
  refreshTimer_->setInterval(kRefreshInterval);
  // Each tick runs through the failure guard, so a throwing refresh is reported rather than
  // escaping the event loop.
  connect(refreshTimer_, &QTimer::timeout, this, [this] { failures_.Run([this] { RefreshTick(); }); });

  // The actions must exist before the presentation mode, which is handed references to the
  // Presentation and FullScreen actions.
  MakeActions();
  // Named now and again on each LanguageChange.
  NameReadingGuide();
  presentation_ = std::make_unique<PresentationMode>(*this, *view_, *strip_, *action(Command::Presentation),
                                                     *action(Command::FullScreen),
                                                     [this] { ApplyLayout(size()); });
  resize(kClientSize);
  // A hidden widget gets its resize event only when it is shown, so the children are also laid out
  // now, at the starting size.
  ApplyLayout(kClientSize);
  refreshTimer_->start();
}

MainWindow::~MainWindow() = default;

// Looks the command up in the table; valid only once MakeActions has run.
QAction* MainWindow::action(Command command) const { return (*actions_)[command]; }

bool MainWindow::presenting() const { return presentation_->Presenting(); }

void MainWindow::setFrameClock(std::unique_ptr<FrameClock> clock) { animation_.SetClock(std::move(clock)); }

void MainWindow::MakeActions() {
  // Field actions go into the strip, and every triggered command reaches RunCommand through the
  // failure guard.
  actions_ = std::make_unique<CommandActions>(
      *this, *view_, [this](QAction* field) { strip_->AddFieldAction(field); },
      [this](Command id) { failures_.Run([this, id] { RunCommand(id); }); });
  // The famous-days action carries a menu. A chosen day goes to ShowDay through the guard, and the
  // second callback shows the note that CreationRefusal gives.
  action(Command::FamousDays)
      ->setMenu(MakeFamousDaysMenu(
          this, action(Command::FamousDays)->text(),
          [this](const CivilDate& day) { failures_.Run([this, day] { ShowDay(day); }); },
          [this] { ShowNote(CreationRefusal()); }));
  simulation_.SetActions(action(Command::Simulate), [this](Command id) { return action(id); });
  strip_->Bind(action(Command::ApplyDate), action(Command::StepForward), action(Command::StepBack),
               action(Command::Simulate));
}

void MainWindow::RunCommand(Command command) {
  switch (command) {
    case Command::StepForward: StepDay(StepDirection::Forward); break;
    case Command::StepBack: StepDay(StepDirection::Back); break;
    case Command::Simulate:
      simulation_.Toggle();
      // PrepareNextPictures reads Running() after the toggle. While simulating it prepares three
      // days forward; otherwise it prepares one step forward and one step back.
      PrepareNextPictures();
      break;
    case Command::Today: GoToToday(); break;
    case Command::ApplyDate: ApplyDate(); break;
    case Command::SimulateQuickly:
    case Command::SimulateTwoDaysASecond:
    case Command::SimulateOneDayASecond:
    case Command::SimulateSlowMotion: simulation_.Choose(command); break;
    case Command::SimulateSlower: simulation_.Slower(); break;
    case Command::SimulateFaster: simulation_.Faster(); break;
    case Command::JumpForward13:
    case Command::JumpBack13:
    case Command::JumpForward20:
    case Command::JumpBack20:
    case Command::JumpForward260:
    case Command::JumpBack260:
    case Command::JumpForward365:
    case Command::JumpBack365:
    case Command::JumpForwardKatun:
    case Command::JumpBackKatun:
    case Command::JumpForwardCalendarRound:
    // Each jump command's day count comes from its row in the command table, and its sign gives
    // the direction.
    case Command::JumpBackCalendarRound: Jump(CommandOf(command).jumpDays); break;
    case Command::ZoomIn: view_->ZoomIn(); break;
    case Command::ZoomOut: view_->ZoomOut(); break;
    case Command::ZoomToFit: view_->ZoomToFit(); break;
    // Pan steps are unit directions: x grows to the right and y grows downward.
    case Command::PanLeft: view_->PanStep(-1, 0); break;
    case Command::PanRight: view_->PanStep(1, 0); break;
    case Command::PanUp: view_->PanStep(0, -1); break;
    case Command::PanDown: view_->PanStep(0, 1); break;
    case Command::FullScreen: presentation_->ToggleFullScreen(); break;
    case Command::Presentation: presentation_->Toggle(); break;
    case Command::Leave:
      // Escape gives the keys back to the picture, else leaves the view.
      if (strip_->Editing()) {
        view_->setFocus(Qt::OtherFocusReason);
      } else {
        presentation_->Leave();
      }
      break;
    // These actions are checkable, so by the time the command runs, isChecked already holds the
    // new state.
    case Command::BarDotNumerals: ShowBarDotNumerals(action(command)->isChecked()); break;
    case Command::ReadingGuide: ShowReadingGuide(action(command)->isChecked()); break;
    case Command::GoToDay: GoToDay(); break;
    // The day is picked from the menu, whose callback shows it; triggering the action itself does
    // nothing.
    case Command::FamousDays: break;  // a submenu
    case Command::CopyDate: CopyDate(); break;
    case Command::SavePicture: SavePicture(); break;
    case Command::PrintWorksheet: PrintWorksheet(); break;
    case Command::Legend: pages_->ShowLegend(); break;
    case Command::Explanation: pages_->ShowExplanation(state_); break;
    case Command::About: ShowAboutBox(this); break;
  }
}

void MainWindow::ApplyLayout(QSize client) {
  const WindowLayout layout = strip_->LayoutFor(client);
  strip_->setGeometry(layout.strip);
  // A presentation shows the picture alone, over the whole window.
  view_->setGeometry(presentation_ ? presentation_->PictureArea(layout.paintBox) : layout.paintBox);
  // Never so small that a control is cut: the rows this width needs, and a
  // strip of picture above them; but never larger than the screen.
  const QSize least =
      LeastSizeOnScreen(*this, {strip_->MinimumClientWidth(), layout.strip.height() + kMinPictureHeight});
  // Each resize calls this again, so the minimum is set only when it changes. A minimum larger
  // than the current size makes Qt enlarge the window.
  if (minimumSize() != least) setMinimumSize(least);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  // The size in the event is the new one; the window's own size is not read here.
  ApplyLayout(event->size());
  QWidget::resizeEvent(event);
}

void MainWindow::setVisible(bool visible) {
  // Sized and centred before it is first shown, so the window manager
  // frames it where it belongs.
  if (visible && !activated_) placement_->PlaceBeforeShowing();
  QWidget::setVisible(visible);
}

bool MainWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      // showEvent usually does the first activation already; this catches an activation that comes
      // first, and activated_ keeps it to one run.
      if (!activated_) failures_.Run([this] { OnFirstActivation(); });
      break;
    case QEvent::WindowStateChange:
      failures_.Run([this] {
        presentation_->WindowStateChanged();
        // Presenting is full screen too.
        pages_->SetForRoom(isFullScreen());
      });
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

void MainWindow::changeEvent(QEvent* event) {
  // The read-outs speak the window's language and the user's date format.
  if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange) {
    if (event->type() == QEvent::LanguageChange) NameReadingGuide();
    // Whatever the view keeps is dropped, so the next picture is drawn with the new language or
    // date format.
    view_->Forget();
  }
  QWidget::changeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
  // The first activation comes while the window is being shown, before its
  // first paint, so the first picture already shows the start date.
  if (!activated_) {
    const WindowSettings& remembered = settings_.Recalled();
    // The check mark and the scene's style are both set from the same remembered value.
    action(Command::BarDotNumerals)->setChecked(remembered.barDotNumerals);
    ShowBarDotNumerals(remembered.barDotNumerals);
    action(Command::ReadingGuide)->setChecked(remembered.readingGuide);
    ShowReadingGuide(remembered.readingGuide);
    goToDayCalendar_ = remembered.julianDates ? CivilCalendar::Julian : CivilCalendar::Gregorian;
    worksheet_ = remembered.worksheet;
    // This sets activated_, so the later WindowActivate does not repeat it; the start date is in
    // place before the remembered zoom is applied.
    failures_.Run([this] { OnFirstActivation(); });
    if (remembered.zoom != 1.0) failures_.Run([this, &remembered] { view_->ZoomTo(remembered.zoom); });
  }
  QWidget::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A day step under way ends without drawing its remaining pictures.
  animation_.Close();
  simulation_.Stop();
  refreshTimer_->stop();
  pages_->Close();
  // A full-screen or maximized window keeps its restorable size; for example, maximized at
  // 1920x1040 with a normal geometry of 900x700, it keeps 900x700.
  const bool normal = !isFullScreen() && !isMaximized();
  settings_.Keep({normal ? size() : normalGeometry().size(), view_->Zoom(),
                  action(Command::BarDotNumerals)->isChecked(), action(Command::ReadingGuide)->isChecked(),
                  goToDayCalendar_ == CivilCalendar::Julian, worksheet_});
  // Paired with EnsureGlyphFont at the first activation; a failure here is reported like any
  // handler's.
  failures_.Run([] { RemoveGlyphFont(); });
  QWidget::closeEvent(event);
}

}  // namespace quoravel
