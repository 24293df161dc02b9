// Construction and layout of the main window. Positions and sizes are in
// logical pixels; on a high-density screen Qt scales them and the picture is
// drawn at the screen's pixel ratio.
#include "shell/main_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "shell/error_box.h"
#include "shell/paint_box.h"

namespace quoravel {

namespace {

constexpr int kClientWidth = 984;
constexpr int kClientHeight = 705;
constexpr int kStripHeight = 54;

QFont WindowFont() {
  QFont font(QStringLiteral("Verdana"));
  font.setPixelSize(13);
  return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font(QStringLiteral("Verdana"));
  font.setPixelSize(12);
  font.setBold(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
  label->setPalette(palette);
  // Placed at its position and sized to its text, so no font cuts it short.
  label->setGeometry(geometry);
  label->resize(std::max(geometry.width(), label->sizeHint().width()), geometry.height());
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect geometry) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(geometry);
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TForm1::TForm1(CalendarState& state, Scene& scene, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      scene_(scene),
      reportError_([](QWidget* parent, const QString& message) {
        // Shown once the failing handler has ended, never inside a paint.
        QMetaObject::invokeMethod(
            parent, [parent, message] { ShowErrorBox(parent, message); }, Qt::QueuedConnection);
      }) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Quoravel"));
  setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
  setFixedSize(kClientWidth, kClientHeight);
  setFont(WindowFont());
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(0, kClientHeight - kStripHeight, kClientWidth, kStripHeight);
  Panel1->setFrameShape(QFrame::NoFrame);
  Panel1->setAutoFillBackground(true);
  QPalette strip = Panel1->palette();
  strip.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  Panel1->setPalette(strip);
  Panel1->setFocusPolicy(Qt::NoFocus);

  PaintBox1 = new PaintBox(this);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->setGeometry(0, 0, kClientWidth, kClientHeight - kStripHeight);
  PaintBox1->setPaintHandler([this] { RunHandler([this] { PaintBox1Paint(PaintBox1); }); });

  L51 = MakeLabel(Panel1, "L51", QStringLiteral("Tag"), {16, 16, 24, 14});
  L92 = MakeLabel(Panel1, "L92", QStringLiteral("Monat"), {128, 16, 40, 14});
  L101 = MakeLabel(Panel1, "L101", QStringLiteral("Jahr"), {248, 16, 29, 14});
  Edit3 = MakeEdit(Panel1, "Edit3", {56, 12, 57, 24});
  Edit4 = MakeEdit(Panel1, "Edit4", {176, 12, 57, 24});
  Edit10 = MakeEdit(Panel1, "Edit10", {288, 12, 57, 24});
  btagplus = MakeButton(Panel1, "btagplus", QStringLiteral("1 Tag weiter"), {560, 10, 104, 25});
  btagminus = MakeButton(Panel1, "btagminus", QStringLiteral("1 Tag zurück"), {672, 10, 104, 25});
  bdatum = MakeButton(Panel1, "bdatum", QStringLiteral("Datum übernehmen"), {360, 10, 161, 25});
  bsimula = MakeButton(Panel1, "bsimula", QStringLiteral("Simulation"), {816, 10, 97, 25});

  // Holds no picture and is never shown; it lies below the strip's lower edge.
  i4 = new QLabel(Panel1);
  i4->setObjectName(QStringLiteral("i4"));
  i4->setGeometry(744, 200, 105, 105);
  i4->hide();

  setTabOrder(Edit3, Edit4);
  setTabOrder(Edit4, Edit10);
  setTabOrder(Edit10, btagplus);
  setTabOrder(btagplus, btagminus);
  setTabOrder(btagminus, bdatum);
  setTabOrder(bdatum, bsimula);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(500);

  connect(btagplus, &QPushButton::clicked, this, [this] { RunHandler([this] { btagplusClick(btagplus); }); });
  connect(btagminus, &QPushButton::clicked, this, [this] { RunHandler([this] { btagplusClick(btagminus); }); });
  connect(bdatum, &QPushButton::clicked, this, [this] { RunHandler([this] { bdatumClick(); }); });
  connect(bsimula, &QPushButton::clicked, this, [this] { RunHandler([this] { bsimulaClick(); }); });
  connect(Timer1, &QTimer::timeout, this, [this] { RunHandler([this] { Timer1Timer(); }); });
  connect(Timer2, &QTimer::timeout, this, [this] { RunHandler([this] { Timer2Timer(); }); });

  Timer2->start();
}

void TForm1::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    reportError_(this, QString::fromUtf8(e.what()));
  }
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) RunHandler([this] { EnsureActivated(); });
  return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
  // The first activation comes while the window is being shown, before its
  // first paint, so the first picture already shows today.
  if (!activated_) {
    if (const QScreen* screen = this->screen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
    RunHandler([this] { EnsureActivated(); });
  }
  QWidget::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  RunHandler([this] { FormClose(); });
  QWidget::closeEvent(event);
}

void TForm1::EnsureActivated() {
  if (!activated_) FormActivate();
}

}  // namespace quoravel
