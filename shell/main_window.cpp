// Construction, layout and placement of the main window. Positions and
// sizes are in logical pixels; on a high-density screen Qt scales them and
// the picture is drawn at the screen's pixel ratio.
#include "shell/main_window.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include "calendar/date_serial.h"
#include "calendar/day_step.h"
#include "shell/error_box.h"
#include "shell/legend_window.h"
#include "shell/paint_box.h"
#include "shell/program_icon.h"
#include "shell/save_target.h"
#include "shell/window_layout.h"

namespace quoravel {

namespace {

QFont WindowFont() {
  QFont font(QStringLiteral("Verdana"));
  font.setPixelSize(13);
  return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QLineEdit* field) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font(QStringLiteral("Verdana"));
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

// A standard key's bindings on this platform, and keys of our own beside
// them, each once (a key bound twice would trigger nothing).
QList<QKeySequence> Shortcuts(std::optional<QKeySequence::StandardKey> standard,
                              QList<QKeySequence> own = {}) {
  QList<QKeySequence> keys;
  if (standard) keys = QKeySequence::keyBindings(*standard);
  for (const QKeySequence& key : own) {
    if (!keys.contains(key)) keys << key;
  }
  return keys;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TForm1::TForm1(CalendarState& state, Scene& scene, QWidget* parent)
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

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::NoFrame);
  Panel1->setAutoFillBackground(true);
  QPalette strip = Panel1->palette();
  strip.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  Panel1->setPalette(strip);
  Panel1->setFocusPolicy(Qt::NoFocus);

  PaintBox1 = new PaintBox(this);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->setAccessibleName(tr("Kalenderrunde"));
  PaintBox1->setPaintHandler([this](QPainter& painter) {
    RunHandler([this, &painter] { PaintBox1Paint(painter); });
  });
  PaintBox1->setKeyHandler([this](int key) {
    bool handled = false;
    RunHandler([this, key, &handled] { handled = PaintBox1KeyDown(key); });
    return handled;
  });
  PaintBox1->setWheelHandler([this](QPointF at, QPoint eighths, Qt::KeyboardModifiers modifiers) {
    RunHandler([&] { PaintBox1Wheel(at, eighths, modifiers); });
  });
  PaintBox1->setDragHandler([this](QPointF shift) { RunHandler([this, shift] { PanBy(shift); }); });
  PaintBox1->setHintHandler([this](QPointF at) {
    QString hint;
    RunHandler([this, at, &hint] { hint = PaintBox1Hint(at); });
    return hint;
  });

  Edit3 = MakeEdit(Panel1, "Edit3");
  Edit4 = MakeEdit(Panel1, "Edit4");
  Edit10 = MakeEdit(Panel1, "Edit10");
  L51 = MakeLabel(Panel1, "L51", tr("Tag"), Edit3);
  L92 = MakeLabel(Panel1, "L92", tr("Monat"), Edit4);
  L101 = MakeLabel(Panel1, "L101", tr("Jahr"), Edit10);
  btagplus = MakeButton(Panel1, "btagplus", tr("1 Tag weiter"));
  btagminus = MakeButton(Panel1, "btagminus", tr("1 Tag zurück"));
  bdatum = MakeButton(Panel1, "bdatum", tr("Datum übernehmen"));
  // Return in any entry field accepts the typed date.
  bdatum->setDefault(true);
  bsimula = MakeButton(Panel1, "bsimula", tr("Simulation"));

  // Holds no picture and is never shown; it lies below the strip's lower edge.
  i4 = new QLabel(Panel1);
  i4->setObjectName(QStringLiteral("i4"));
  i4->setGeometry(744, 200, 105, 105);
  i4->hide();

  // Left to right along the strip, then the picture.
  setTabOrder(Edit3, Edit4);
  setTabOrder(Edit4, Edit10);
  setTabOrder(Edit10, bdatum);
  setTabOrder(bdatum, btagplus);
  setTabOrder(btagplus, btagminus);
  setTabOrder(btagminus, bsimula);
  setTabOrder(bsimula, PaintBox1);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kSimulationInterval);
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(kRefreshInterval);

  connect(btagplus, &QPushButton::clicked, this, [this] { RunHandler([this] { btagplusClick(btagplus); }); });
  connect(btagminus, &QPushButton::clicked, this, [this] { RunHandler([this] { btagplusClick(btagminus); }); });
  connect(bdatum, &QPushButton::clicked, this, [this] { RunHandler([this] { bdatumClick(); }); });
  connect(bsimula, &QPushButton::clicked, this, [this] { RunHandler([this] { bsimulaClick(); }); });
  // Queued: the tick's step then runs outside the timer's own call, so the
  // timer can tick again while the step turns and a step follows at once.
  connect(Timer1, &QTimer::timeout, this, [this] { RunHandler([this] { Timer1Timer(); }); },
          Qt::QueuedConnection);
  connect(Timer2, &QTimer::timeout, this, [this] { RunHandler([this] { Timer2Timer(); }); });
  QLineEdit* fields[] = {Edit3, Edit4, Edit10};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    connect(fields[i], &QLineEdit::returnPressed, bdatum, &QPushButton::click);
    connect(fields[i], &QLineEdit::textEdited, this, [this, i] { typed_[i] = true; });
    fields[i]->installEventFilter(this);
  }

  MakeActions();
  resize(kClientSize);
  ApplyLayout(kClientSize);
  Timer2->start();
}

TForm1::~TForm1() = default;

void TForm1::MakeActions() {
  // In the picture's context menu, or (inMenu false) only on the window's keys.
  auto make = [this](QAction*& action, const char* name, const QString& text,
                     QList<QKeySequence> keys, void (TForm1::*handler)(), bool inMenu = true) {
    action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
    if (inMenu) {
      PaintBox1->addAction(action);
    } else {
      addAction(action);
    }
  };
  auto separator = [this] {
    auto* line = new QAction(this);
    line->setSeparator(true);
    PaintBox1->addAction(line);
  };
  make(aLegende, "aLegende", tr("Legende"), Shortcuts(QKeySequence::HelpContents, {Qt::Key_F1}),
       &TForm1::aLegendeExecute);
  separator();
  make(aKopie, "aKopie", tr("Datum kopieren"), Shortcuts(QKeySequence::Copy), &TForm1::aKopieExecute);
  make(aSpeichern, "aSpeichern", tr("Bild speichern…"), Shortcuts(QKeySequence::Save),
       &TForm1::aSpeichernExecute);
  make(printWorksheet, "printWorksheet", tr("Arbeitsblatt drucken…"),
       Shortcuts(QKeySequence::Print, {Qt::CTRL | Qt::Key_P}), &TForm1::PrintWorksheet);
  separator();
  make(aGroesser, "aGroesser", tr("Vergrößern"),
       Shortcuts(QKeySequence::ZoomIn, {Qt::CTRL | Qt::Key_Equal}), &TForm1::aGroesserExecute);
  make(aKleiner, "aKleiner", tr("Verkleinern"), Shortcuts(QKeySequence::ZoomOut), &TForm1::aKleinerExecute);
  make(aNormal, "aNormal", tr("Passende Größe"), Shortcuts(std::nullopt, {Qt::CTRL | Qt::Key_0}),
       &TForm1::aNormalExecute);
  // A zoomed picture moves with Ctrl and the arrow keys (an entry field
  // keeps them for its own moves by word).
  make(aNachLinks, "aNachLinks", tr("Nach links"), {Qt::CTRL | Qt::Key_Left}, &TForm1::aNachLinksExecute, false);
  make(aNachRechts, "aNachRechts", tr("Nach rechts"), {Qt::CTRL | Qt::Key_Right}, &TForm1::aNachRechtsExecute,
       false);
  make(aNachOben, "aNachOben", tr("Nach oben"), {Qt::CTRL | Qt::Key_Up}, &TForm1::aNachObenExecute, false);
  make(aNachUnten, "aNachUnten", tr("Nach unten"), {Qt::CTRL | Qt::Key_Down}, &TForm1::aNachUntenExecute, false);
  // The simulation's speed: a choice in the menu, and keys to step it.
  auto* speedMenu = new QMenu(tr("Simulationstempo"), this);
  auto* speeds = new QActionGroup(this);
  const QString speedNames[] = {tr("Schnell"), tr("Zwei Tage je Sekunde"), tr("Ein Tag je Sekunde")};
  for (std::size_t i = 0; i < simulationSpeedActions.size(); ++i) {
    QAction* speed = speedMenu->addAction(speedNames[i]);
    speed->setCheckable(true);
    speeds->addAction(speed);
    connect(speed, &QAction::triggered, this,
            [this, i] { RunHandler([this, i] { SetSimulationSpeed(static_cast<int>(i)); }); });
    simulationSpeedActions[i] = speed;
  }
  simulationSpeedActions[0]->setChecked(true);
  speedMenu->addSeparator();
  make(simulateSlower, "simulateSlower", tr("Langsamer"), {Qt::Key_BracketLeft}, &TForm1::SimulateSlower, false);
  make(simulateFaster, "simulateFaster", tr("Schneller"), {Qt::Key_BracketRight}, &TForm1::SimulateFaster, false);
  speedMenu->addAction(simulateSlower);
  speedMenu->addAction(simulateFaster);
  PaintBox1->addAction(speedMenu->menuAction());
  make(aVollbild, "aVollbild", tr("Vollbild"), Shortcuts(QKeySequence::FullScreen, {Qt::Key_F11}),
       &TForm1::aVollbildExecute);
  aVollbild->setCheckable(true);
  make(barDotNumerals, "barDotNumerals", tr("Lange Zählung als Balken-und-Punkt-Zahlen"), {},
       &TForm1::ShowBarDotNumerals);
  barDotNumerals->setCheckable(true);
  separator();
  make(aUeber, "aUeber", tr("Über Quoravel"), {}, &TForm1::aUeberExecute);
  PaintBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TForm1::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ReportFailure(QString::fromUtf8(e.what()));
  }
}

void TForm1::ReportFailure(const QString& message) {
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

void TForm1::ShowWaitingFailure() {
  if (!waitingFailure_) return;
  const QString message = *waitingFailure_;
  waitingFailure_.reset();
  reportError_(this, message);
  failureShowing_ = false;
}

bool TForm1::WaitForStep(Waiting request) {
  if (!stepping_) return false;
  // A tick only fills an empty place: what a user asked for goes first.
  if (request != Waiting::Tick || waiting_ == Waiting::Nothing) waiting_ = request;
  return true;
}

void TForm1::RunWaiting() {
  const Waiting request = waiting_;
  waiting_ = Waiting::Nothing;
  if (request == Waiting::Nothing || closing_) return;
  QMetaObject::invokeMethod(
      this,
      [this, request] {
        switch (request) {
          case Waiting::StepForward: RunHandler([this] { btagplusClick(btagplus); }); break;
          case Waiting::StepBack: RunHandler([this] { btagplusClick(btagminus); }); break;
          case Waiting::Accept: RunHandler([this] { bdatumClick(); }); break;
          case Waiting::Today: RunHandler([this] { GoToToday(); }); break;
          case Waiting::Tick:
            if (Timer1->isActive()) RunHandler([this] { Timer1Timer(); });
            break;
          case Waiting::Nothing: break;
        }
      },
      Qt::QueuedConnection);
}

void TForm1::ApplyLayout(QSize client) {
  StripWidths widths{};
  QWidget* controls[kStripControls] = {L51, Edit3, L92, Edit4, L101, Edit10, bdatum, btagplus, btagminus, bsimula};
  for (int i = 0; i < kStripControls; ++i) {
    widths[i] = qobject_cast<QLineEdit*>(controls[i]) ? 0 : controls[i]->sizeHint().width();
  }
  const WindowLayout layout = LayoutFor(client, widths);
  Panel1->setGeometry(layout.strip);
  PaintBox1->setGeometry(layout.paintBox);
  for (int i = 0; i < kStripControls; ++i) controls[i]->setGeometry(layout.controls[i]);
  // Never so small that a control is cut: the rows this width needs, and a
  // strip of picture above them.
  const QSize least(MinimumClientWidth(widths), layout.strip.height() + kMinPictureHeight);
  if (minimumSize() != least) setMinimumSize(least);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  ApplyLayout(event->size());
  QWidget::resizeEvent(event);
}

// The frame, not only the contents, goes on the screen's free area: the
// title bar stays reachable. Before the window manager has framed the
// window its frame is a guess; once it is known the window is placed again.
// On a scaled screen the frame's logical size is rounded, so a pixel more
// is kept free on each side.
int TForm1::SparePixels() const { return devicePixelRatioF() != 1.0 ? 1 : 0; }

QMargins TForm1::FrameMargins() const {
  const int spare = SparePixels();
  const QMargins known = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  if (known.isNull()) {
    return QMargins(spare, style()->pixelMetric(QStyle::PM_TitleBarHeight) + spare, spare, spare);
  }
  return known + QMargins(spare, spare, spare, spare);
}

bool TForm1::FrameKnown() const {
  return windowHandle() != nullptr && !windowHandle()->frameMargins().isNull();
}

void TForm1::PlaceOnScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr || isFullScreen() || isMaximized()) return;
  const QRect room = screen->availableGeometry();
  const QMargins frame = FrameMargins();
  const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  const QSize fits = ClientSizeFor(room.size() - frameSize).expandedTo(minimumSize());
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

void TForm1::KeepFrameOnScreen() {
  const QScreen* screen = this->screen();
  if (placeUntil_.hasExpired() || !isVisible() || screen == nullptr || !FrameKnown()) return;
  const QMargins frame = FrameMargins();
  if (!screen->availableGeometry().contains(geometry().marginsAdded(frame))) PlaceOnScreen();
}

bool TForm1::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      RunHandler([this] { EnsureActivated(); });
      break;
    case QEvent::Move:
    case QEvent::Resize:
      KeepFrameOnScreen();
      break;
    case QEvent::WindowStateChange:
      aVollbild->setChecked(isFullScreen());
      break;
    case QEvent::KeyPress:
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

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // An entry field copies its own selection; with nothing selected the copy
  // key is left to the window, which copies the date.
  if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    if (const auto* field = qobject_cast<QLineEdit*>(watched); field != nullptr && !field->hasSelectedText()) {
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
  // The read-outs speak the window's language and the user's date format.
  if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange) {
    keptKey_.reset();
    readOutsKey_.reset();
    if (activated_) PaintBox1->update();
  }
  QWidget::changeEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
  // The first activation comes while the window is being shown, before its
  // first paint, so the first picture already shows the start date.
  if (!activated_) {
    // The window manager frames the window a moment after it is shown, and
    // says so without an event of its own: look again a few times.
    placeUntil_.setRemainingTime(3000);
    PlaceOnScreen();
    for (int ms : {100, 300, 1000, 2500}) QTimer::singleShot(ms, this, [this] { KeepFrameOnScreen(); });
    RunHandler([this] { EnsureActivated(); });
  }
  QWidget::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A day step under way ends without drawing its remaining sub-steps.
  closing_ = true;
  pacer_.Cancel();
  Timer1->stop();
  Timer2->stop();
  if (legend_) legend_->close();
  RunHandler([this] { FormClose(); });
  QWidget::closeEvent(event);
}

void TForm1::EnsureActivated() {
  if (!activated_) FormActivate();
}

}  // namespace quoravel
