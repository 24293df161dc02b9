// Construction, layout and placement of the main window. Positions and
// sizes are in logical pixels; on a high-density screen Qt scales them and
// the picture is drawn at the screen's pixel ratio.
#include "shell/main_window.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include "calendar/date_serial.h"
#include "calendar/day_step.h"
#include "picture/text_styles.h"
#include "shell/error_box.h"
#include "shell/failure_messages.h"
#include "shell/legend_window.h"
#include "shell/paint_box.h"
#include "shell/program_icon.h"
#include "shell/save_target.h"
#include "shell/window_commands.h"
#include "shell/window_layout.h"
#include "shell/window_settings.h"

namespace quoravel {

namespace {

// How long a presentation's hint of its keys stays, and how long it fades.
constexpr std::chrono::milliseconds kPresentationHintShown(4000);
constexpr std::chrono::milliseconds kPresentationHintFade(1000);

QFont WindowFont() {
  QFont font(QString::fromLatin1(kTextFontFamily));
  font.setPixelSize(13);
  return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QLineEdit* field) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font(QString::fromLatin1(kTextFontFamily));
  font.setPixelSize(12);
  font.setBold(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
  label->setPalette(palette);
  // A screen reader names the field by its label.
  label->setBuddy(field);
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

MainWindow::MainWindow(CalendarState& state, Scene& scene, QWidget* parent)
    : QWidget(parent, Qt::Window),
      state_(state),
      scene_(scene),
      reportError_(ShowErrorBox),
      askSaveTarget_(AskSaveTarget),
      pacer_(EventLoopFrameClock()),
      today_([] { return quoravel::Date(); }) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Quoravel"));
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);

  controlStrip = new QFrame(this);
  controlStrip->setObjectName(QStringLiteral("Panel1"));
  controlStrip->setFrameShape(QFrame::NoFrame);
  controlStrip->setAutoFillBackground(true);
  QPalette strip = controlStrip->palette();
  strip.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  controlStrip->setPalette(strip);
  controlStrip->setFocusPolicy(Qt::NoFocus);

  pictureBox = new PaintBox(this);
  pictureBox->setObjectName(QStringLiteral("PaintBox1"));
  pictureBox->setAccessibleName(tr("Kalenderrunde"));
  pictureBox->setPaintHandler([this](QPainter& painter) {
    RunHandler([this, &painter] { paintPicture(painter); });
  });
  pictureBox->setWheelHandler([this](QPointF at, QPoint eighths, Qt::KeyboardModifiers modifiers) {
    RunHandler([&] { pictureWheel(at, eighths, modifiers); });
  });
  pictureBox->setDragHandler([this](QPointF shift) { RunHandler([this, shift] { PanBy(shift); }); });
  pictureBox->setHintHandler([this](QPointF at) {
    QString hint;
    RunHandler([this, at, &hint] { hint = pictureHint(at); });
    return hint;
  });

  dayEdit = MakeEdit(controlStrip, "Edit3");
  monthEdit = MakeEdit(controlStrip, "Edit4");
  yearEdit = MakeEdit(controlStrip, "Edit10");
  dayLabel = MakeLabel(controlStrip, "L51", tr("Tag"), dayEdit);
  monthLabel = MakeLabel(controlStrip, "L92", tr("Monat"), monthEdit);
  yearLabel = MakeLabel(controlStrip, "L101", tr("Jahr"), yearEdit);
  stepForwardButton = MakeButton(controlStrip, "btagplus", tr("1 Tag weiter"));
  stepBackButton = MakeButton(controlStrip, "btagminus", tr("1 Tag zurück"));
  applyDateButton = MakeButton(controlStrip, "bdatum", tr("Datum übernehmen"));
  // Return in any entry field accepts the typed date.
  applyDateButton->setDefault(true);
  simulateButton = MakeButton(controlStrip, "bsimula", tr("Simulation"));

  // Holds no picture and is never shown; it lies below the strip's lower edge.
  hiddenImage = new QLabel(controlStrip);
  hiddenImage->setObjectName(QStringLiteral("i4"));
  hiddenImage->setGeometry(744, 200, 105, 105);
  hiddenImage->hide();

  // Left to right along the strip, then the picture.
  setTabOrder(dayEdit, monthEdit);
  setTabOrder(monthEdit, yearEdit);
  setTabOrder(yearEdit, applyDateButton);
  setTabOrder(applyDateButton, stepForwardButton);
  setTabOrder(stepForwardButton, stepBackButton);
  setTabOrder(stepBackButton, simulateButton);
  setTabOrder(simulateButton, pictureBox);

  simulationTimer = new QTimer(this);
  simulationTimer->setObjectName(QStringLiteral("Timer1"));
  simulationTimer->setInterval(kSimulationInterval);
  refreshTimer = new QTimer(this);
  refreshTimer->setObjectName(QStringLiteral("Timer2"));
  refreshTimer->setInterval(kRefreshInterval);

  connect(stepForwardButton, &QPushButton::clicked, this, [this] { RunHandler([this] { stepForward(); }); });
  connect(stepBackButton, &QPushButton::clicked, this, [this] { RunHandler([this] { stepBack(); }); });
  connect(applyDateButton, &QPushButton::clicked, this, [this] { RunHandler([this] { applyDate(); }); });
  connect(simulateButton, &QPushButton::clicked, this, [this] { RunHandler([this] { toggleSimulation(); }); });
  // Queued: the tick's step then runs outside the timer's own call, so the
  // timer can tick again while the step turns and a step follows at once.
  connect(simulationTimer, &QTimer::timeout, this, [this] { RunHandler([this] { simulationTick(); }); },
          Qt::QueuedConnection);
  connect(refreshTimer, &QTimer::timeout, this, [this] { RunHandler([this] { refreshTick(); }); });
  QLineEdit* fields[] = {dayEdit, monthEdit, yearEdit};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    connect(fields[i], &QLineEdit::textEdited, this, [this, i] { typed_[i] = true; });
    fields[i]->installEventFilter(this);
  }

  // The presentation's hint of its keys, over the foot of the picture.
  presentationHint_ = new QLabel(pictureBox);
  presentationHint_->setObjectName(QStringLiteral("presentationHint"));
  presentationHint_->setAutoFillBackground(true);
  QPalette hint = presentationHint_->palette();
  hint.setColor(QPalette::Window, QColor(0, 0, 0, 200));
  hint.setColor(QPalette::WindowText, Qt::white);
  presentationHint_->setPalette(hint);
  presentationHint_->setMargin(10);
  presentationHint_->setWordWrap(true);
  presentationHint_->setAlignment(Qt::AlignCenter);
  presentationHint_->setGraphicsEffect(new QGraphicsOpacityEffect(presentationHint_));
  presentationHint_->hide();

  MakeActions();
  resize(kClientSize);
  ApplyLayout(kClientSize);
  refreshTimer->start();
}

MainWindow::~MainWindow() = default;

void MainWindow::MakeActions() {
  QMenu* speedMenu = nullptr;
  std::size_t speeds = 0;
  auto* speedGroup = new QActionGroup(this);
  for (const WindowCommand& command : WindowCommands()) {
    auto* action = new QAction(CommandText(command), this);
    action->setObjectName(QString::fromLatin1(command.name));
    action->setShortcuts(CommandKeys(command));
    action->setCheckable(command.checkable);
    connect(action, &QAction::triggered, this,
            [this, run = command.run] { RunHandler([this, run] { (this->*run)(); }); });
    // The keys' scope: a widget's shortcut works only while that widget has
    // the focus, so an entry field keeps its plain keys.
    switch (command.scope) {
      case KeyScope::Window:
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        break;
      case KeyScope::Picture:
        action->setShortcutContext(Qt::WidgetShortcut);
        break;
      case KeyScope::DateField:
        action->setShortcutContext(Qt::WidgetShortcut);
        for (QLineEdit* field : {dayEdit, monthEdit, yearEdit}) field->addAction(action);
        break;
    }
    // The context menu lists the picture's actions in the table's order.
    QWidget* menu = pictureBox;
    if (command.menu == MenuPlace::KeysOnly) {
      if (command.scope == KeyScope::Picture) pictureBox->addAction(action);
      continue;
    }
    if (command.menu == MenuPlace::SpeedMenu) {
      if (speedMenu == nullptr) {
        speedMenu = new QMenu(tr("Simulationstempo"), this);
        pictureBox->addAction(speedMenu->menuAction());
      }
      menu = speedMenu;
      // The checkable rows are the speeds, as in kSimulationSpeeds.
      if (command.checkable && speeds < speedActions_.size()) {
        speedGroup->addAction(action);
        speedActions_[speeds++] = action;
      }
    }
    if (command.separatorBefore) {
      auto* line = new QAction(this);
      line->setSeparator(true);
      menu->addAction(line);
    }
    menu->addAction(action);
  }
  if (speedActions_[0] != nullptr) speedActions_[0]->setChecked(true);
  pictureBox->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QAction* MainWindow::action(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void MainWindow::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ReportFailure(FailureMessages::Of(e));
  }
}

void MainWindow::ReportFailure(const QString& message) {
  if (failureShowing_) return;
  failureShowing_ = true;
  // Shown once the failing handler has ended, never inside a paint, and not
  // in the middle of a day step.
  QMetaObject::invokeMethod(
      this,
      [this, message] {
        waitingFailure_ = message;
        if (!stepping_) ShowWaitingFailure();
      },
      Qt::QueuedConnection);
}

void MainWindow::ShowWaitingFailure() {
  if (!waitingFailure_) return;
  const QString message = *waitingFailure_;
  waitingFailure_.reset();
  reportError_(this, message);
  failureShowing_ = false;
}

bool MainWindow::WaitForStep(Waiting request) {
  if (!stepping_) return false;
  // A tick only fills an empty place: what a user asked for goes first.
  if (request != Waiting::Tick || waiting_ == Waiting::Nothing) waiting_ = request;
  return true;
}

void MainWindow::RunWaiting() {
  const Waiting request = waiting_;
  waiting_ = Waiting::Nothing;
  if (request == Waiting::Nothing || closing_) return;
  QMetaObject::invokeMethod(
      this,
      [this, request] {
        switch (request) {
          case Waiting::StepForward: RunHandler([this] { stepForward(); }); break;
          case Waiting::StepBack: RunHandler([this] { stepBack(); }); break;
          case Waiting::Accept: RunHandler([this] { applyDate(); }); break;
          case Waiting::Today: RunHandler([this] { goToToday(); }); break;
          case Waiting::ChosenDay: RunHandler([this] { ShowChosenDay(); }); break;
          case Waiting::Tick:
            if (simulationTimer->isActive()) RunHandler([this] { simulationTick(); });
            break;
          case Waiting::Nothing: break;
        }
      },
      Qt::QueuedConnection);
}

void MainWindow::ApplyLayout(QSize client) {
  StripWidths widths{};
  QWidget* controls[kStripControls] = {dayLabel,        dayEdit,           monthLabel,     monthEdit,
                                       yearLabel,       yearEdit,          applyDateButton, stepForwardButton,
                                       stepBackButton,  simulateButton};
  for (int i = 0; i < kStripControls; ++i) {
    widths[i] = qobject_cast<QLineEdit*>(controls[i]) ? 0 : controls[i]->sizeHint().width();
  }
  const WindowLayout layout = LayoutFor(client, widths);
  controlStrip->setGeometry(layout.strip);
  pictureBox->setGeometry(layout.paintBox);
  for (int i = 0; i < kStripControls; ++i) controls[i]->setGeometry(layout.controls[i]);
  // A presentation shows the picture alone, over the whole window.
  if (presenting_) {
    pictureBox->setGeometry(rect());
    PlacePresentationHint();
  }
  // Never so small that a control is cut: the rows this width needs, and a
  // strip of picture above them.
  const QSize least(MinimumClientWidth(widths), layout.strip.height() + kMinPictureHeight);
  if (minimumSize() != least) setMinimumSize(least);
}

void MainWindow::EnterPresentation() {
  fullScreenBeforePresenting_ = isFullScreen();
  presenting_ = true;
  controlStrip->hide();
  ApplyLayout(size());
  if (!isFullScreen()) showFullScreen();
  pictureBox->setFocus(Qt::OtherFocusReason);
  action("presentation")->setChecked(true);
  action("fullScreen")->setChecked(false);
  ShowPresentationHint();
}

void MainWindow::LeavePresentation() {
  presenting_ = false;
  presentationHint_->hide();
  controlStrip->show();
  if (!fullScreenBeforePresenting_) showNormal();
  ApplyLayout(size());
  action("presentation")->setChecked(false);
  action("fullScreen")->setChecked(isFullScreen());
}

void MainWindow::ShowPresentationHint() {
  // The picture's keys, then how to leave: read once, then out of the way.
  QStringList keys;
  for (const char* name : {"stepForward", "stepBack", "simulate", "today", "zoomIn", "zoomOut"}) {
    for (const WindowCommand& command : WindowCommands()) {
      if (qstrcmp(command.name, name) == 0) {
        keys << QStringLiteral("%1  %2").arg(CommandKeyNames(command).section(QStringLiteral(", "), 0, 0),
                                            CommandText(command, true));
      }
    }
  }
  keys << tr("%1  Präsentation beenden").arg(KeyName(QKeySequence(Qt::Key_Escape)));
  presentationHint_->setText(keys.join(QStringLiteral("    ")));
  PlacePresentationHint();
  auto* opacity = static_cast<QGraphicsOpacityEffect*>(presentationHint_->graphicsEffect());
  opacity->setOpacity(1.0);
  presentationHint_->show();
  presentationHint_->raise();
  auto* fade = new QPropertyAnimation(opacity, "opacity", presentationHint_);
  fade->setStartValue(1.0);
  fade->setEndValue(0.0);
  fade->setDuration(kPresentationHintFade.count());
  connect(fade, &QPropertyAnimation::finished, presentationHint_, &QWidget::hide);
  QTimer::singleShot(kPresentationHintShown, fade, [fade] { fade->start(QAbstractAnimation::DeleteWhenStopped); });
}

void MainWindow::PlacePresentationHint() {
  // Centred over the foot of the picture, in as many lines as its width needs.
  constexpr int kSpace = 24;
  presentationHint_->setMaximumWidth(std::max(1, pictureBox->width() - 2 * kSpace));
  presentationHint_->resize(presentationHint_->maximumWidth(), 0);
  presentationHint_->adjustSize();
  presentationHint_->move((pictureBox->width() - presentationHint_->width()) / 2,
                          std::max(0, pictureBox->height() - presentationHint_->height() - kSpace));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  ApplyLayout(event->size());
  QWidget::resizeEvent(event);
}

// The frame, not only the contents, goes on the screen's free area: the
// title bar stays reachable. Before the window manager has framed the
// window its frame is a guess; once it is known the window is placed again.
// On a scaled screen the frame's logical size is rounded, so a pixel more
// is kept free on each side.
int MainWindow::SparePixels() const { return devicePixelRatioF() != 1.0 ? 1 : 0; }

QMargins MainWindow::FrameMargins() const {
  const int spare = SparePixels();
  const QMargins known = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  if (known.isNull()) {
    return QMargins(spare, style()->pixelMetric(QStyle::PM_TitleBarHeight) + spare, spare, spare);
  }
  return known + QMargins(spare, spare, spare, spare);
}

bool MainWindow::FrameKnown() const {
  return windowHandle() != nullptr && !windowHandle()->frameMargins().isNull();
}

void MainWindow::PlaceOnScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr || isFullScreen() || isMaximized()) return;
  const QRect room = screen->availableGeometry();
  const QMargins frame = FrameMargins();
  const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  // The size the window had when it was last closed, as far as it fits;
  // else its own size where that fits.
  const QSize free = room.size() - frameSize;
  const QSize fits =
      (remembered_.size ? remembered_.size->boundedTo(free) : ClientSizeFor(free)).expandedTo(minimumSize());
  if (fits != size()) resize(fits);
  QRect placed(QPoint(0, 0), fits + frameSize);
  if (placements_ == 0) {
    placed.moveCenter(room.center());
  } else {
    placed.moveTopLeft(geometry().topLeft() - QPoint(frame.left(), frame.top()));
  }
  // Within the free area, the top-left corner first.
  placed.moveLeft(std::max(room.left(), std::min(placed.left(), room.right() + 1 - placed.width())));
  placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() + 1 - placed.height())));
  // move() places the frame; the spare pixel stays outside it.
  move(placed.topLeft() + QPoint(SparePixels(), SparePixels()));
  ++placements_;
}

void MainWindow::KeepFrameOnScreen() {
  // While the window settles after it is first shown: the window manager
  // frames it a moment later, and a move made before that may land the
  // client where the frame was meant to go. Whenever the frame is known and
  // reaches beyond the free area, the window is placed again, a few times at
  // most so as never to fight a window manager.
  // Once the frame is seen on the screen, or the window is made full screen
  // or maximised, it has settled.
  constexpr int kMostPlacements = 4;
  const QScreen* screen = this->screen();
  if (!frameSettling_ || !isVisible() || screen == nullptr || !FrameKnown()) return;
  if (isFullScreen() || isMaximized() ||
      screen->availableGeometry().contains(geometry().marginsAdded(FrameMargins()))) {
    frameSettling_ = false;
    return;
  }
  if (placements_ < kMostPlacements) PlaceOnScreen();
}

void MainWindow::SettleFrame() {
  // The frame's extents may come after the last exposure, move or
  // activation, so it is looked at a few times a second as well, for a few
  // seconds; after that the window is where the user puts it.
  constexpr int kLooks = 25;
  constexpr int kLookInterval = 200;  // ms
  frameSettling_ = true;
  auto* look = new QTimer(this);
  look->setInterval(kLookInterval);
  connect(look, &QTimer::timeout, this, [this, look, looks = 0]() mutable {
    KeepFrameOnScreen();
    if (frameSettling_ && ++looks < kLooks) return;
    frameSettling_ = false;
    look->deleteLater();
  });
  look->start();
}

bool MainWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      RunHandler([this] { EnsureActivated(); });
      KeepFrameOnScreen();
      break;
    case QEvent::Move:
    case QEvent::Resize:
      KeepFrameOnScreen();
      break;
    case QEvent::WindowStateChange:
      // A window manager may take a presentation out of full screen.
      if (presenting_ && !isFullScreen()) RunHandler([this] { LeavePresentation(); });
      action("fullScreen")->setChecked(isFullScreen() && !presenting_);
      break;
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && presenting_) {
        RunHandler([this] { LeavePresentation(); });
        return true;
      }
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && isFullScreen()) {
        showNormal();
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The window manager shows the window once it has framed it: its frame
  // is known by then even where the window did not move.
  if (watched == windowHandle() && event->type() == QEvent::Expose) KeepFrameOnScreen();
  // An entry field copies its own selection; with nothing selected the copy
  // key is left to the window, which copies the date.
  if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    if (const auto* field = qobject_cast<QLineEdit*>(watched); field != nullptr && !field->hasSelectedText()) {
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
  // The read-outs speak the window's language and the user's date format.
  if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange) {
    keptKey_.reset();
    readOutsKey_.reset();
    if (activated_) pictureBox->update();
  }
  QWidget::changeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
  // The first activation comes while the window is being shown, before its
  // first paint, so the first picture already shows the start date.
  if (!activated_) {
    // The window manager frames the window a moment after it is shown; while
    // it settles, the window is placed again if its frame does not fit.
    SettleFrame();
    if (windowHandle() != nullptr) windowHandle()->installEventFilter(this);
    if (!settingsFile_.isEmpty()) remembered_ = ReadWindowSettings(settingsFile_);
    setBarDotNumerals(remembered_.barDotNumerals);
    PlaceOnScreen();
    RunHandler([this] { EnsureActivated(); });
    if (remembered_.zoom != 1.0) RunHandler([this] { ZoomTo(remembered_.zoom); });
  }
  QWidget::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A day step under way ends without drawing its remaining sub-steps.
  closing_ = true;
  pacer_.Cancel();
  simulationTimer->stop();
  refreshTimer->stop();
  if (legend_) legend_->close();
  if (!settingsFile_.isEmpty()) {
    const bool normal = !isFullScreen() && !isMaximized();
    WriteWindowSettings(settingsFile_, {normal ? size() : normalGeometry().size(), zoom_, barDotNumerals()});
  }
  RunHandler([this] { onClose(); });
  QWidget::closeEvent(event);
}

void MainWindow::EnsureActivated() {
  if (!activated_) onFirstActivation();
}

}  // namespace quoravel
