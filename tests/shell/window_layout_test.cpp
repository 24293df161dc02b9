#include <algorithm>
#include <tuple>

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWheelEvent>

#include "calendar/date_serial.h"
#include "picture/date_text.h"
#include "picture/picture_fit.h"
#include "shell/window_layout.h"
#include "tests/shell/window_fixture.h"

namespace quoravel {
namespace {

using MainWindow = WindowTest;

TEST_F(MainWindow, WhiteResizableWindowTitledQuoravel) {
  EXPECT_EQ(form->objectName(), "Form1");
  EXPECT_EQ(form->windowTitle(), "Quoravel");
  EXPECT_EQ(form->size(), QSize(984, 705));
  EXPECT_LT(form->minimumSize().width(), 984);
  EXPECT_LT(form->minimumSize().height(), 705);
  EXPECT_GT(form->maximumSize().width(), 984);
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(form->palette().color(QPalette::Window), QColor(Qt::white));
}

// The title bar, the task bar and the switcher each take the size drawn for
// them.
TEST_F(MainWindow, IconCarriesEveryInstalledSize) {
  const QIcon icon = form->windowIcon();
  const QList<QSize> sizes = icon.availableSizes();
  for (int size : {16, 32, 48, 64, 128, 256}) {
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  }
  const QImage drawn(QStringLiteral(":/icons/quoravel-16.png"));
  ASSERT_FALSE(drawn.isNull());
  EXPECT_EQ(icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(drawn.format()), drawn)
      << "the 16-pixel icon is not the one drawn for that size";
}

TEST_F(MainWindow, ControlsStandWhereTheyBelongWithTheirTexts) {
  const struct {
    const char* name;
    QRect geometry;
    const char* text;
  } controls[] = {
      {"PaintBox1", {0, 0, 984, 651}, nullptr},  {"Panel1", {0, 651, 984, 54}, nullptr},
      {"L51", {16, 16, 24, 14}, "Tag"},          {"L92", {128, 16, 40, 14}, "Monat"},
      {"L101", {248, 16, 29, 14}, "Jahr"},       {"Edit3", {56, 12, 57, 24}, nullptr},
      {"Edit4", {176, 12, 57, 24}, nullptr},     {"Edit10", {288, 12, 57, 24}, nullptr},
      {"bdatum", {360, 10, 161, 25}, "Datum übernehmen"},
      {"btagplus", {560, 10, 104, 25}, "1 Tag weiter"},
      {"btagminus", {672, 10, 104, 25}, "1 Tag zurück"},
      {"bsimula", {816, 10, 97, 25}, "Simulation"},
      {"i4", {744, 200, 105, 105}, nullptr},
  };
  for (const auto& c : controls) {
    auto* widget = form->findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr) << c.name;
    if (qobject_cast<QLabel*>(widget) && widget != PartOf<QLabel>(*form, "i4")) {
      // Labels keep their place and grow to their text.
      EXPECT_EQ(widget->pos(), c.geometry.topLeft()) << c.name;
      EXPECT_GE(widget->width(), std::max(c.geometry.width(), widget->sizeHint().width())) << c.name;
    } else {
      EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    }
    if (!c.text) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      EXPECT_EQ(button->text(), QString::fromUtf8(c.text));
    }
  }
  EXPECT_FALSE(PartOf<QLabel>(*form, "i4")->isVisible());
  EXPECT_EQ(ControlStrip()->palette().color(QPalette::Window), QColor(240, 240, 240));
  EXPECT_EQ(PartOf<QLabel>(*form, "L51")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_TRUE(PartOf<QLabel>(*form, "L51")->font().bold());
  EXPECT_EQ(PartOf<QLabel>(*form, "L51")->font().pixelSize(), 12);
  EXPECT_EQ(DayEdit()->font().pixelSize(), 13);
}

// What a screen reader says of the strip and of the picture.
TEST_F(MainWindow, EachLabelNamesItsFieldAndThePictureReadsTheDateOut) {
  EXPECT_EQ(PartOf<QLabel>(*form, "L51")->buddy(), DayEdit());
  EXPECT_EQ(PartOf<QLabel>(*form, "L92")->buddy(), MonthEdit());
  EXPECT_EQ(PartOf<QLabel>(*form, "L101")->buddy(), YearEdit());
  EXPECT_EQ(View()->accessibleName(), "Kalenderrunde");
  Accept(21, 12, 2012);
  EXPECT_EQ(View()->accessibleDescription(),
            QString::fromUtf8("Tzolk'in 4 Ahau (Ajaw), Haab' 3 Kankin (K'ank'in), gregorianisch ") +
                ShortDateText(2012, 12, 21) +
                QStringLiteral(", Lange Zählung 13.0.0.0.0, Herr der Nacht G9"));
  StepForwardButton()->click();
  EXPECT_TRUE(View()->accessibleDescription().startsWith("Tzolk'in 5 Imix, Haab' 4 Kankin"))
      << View()->accessibleDescription().toStdString();
}

TEST_F(MainWindow, TimersStartAsTheSimulationStoppedAndTheRefreshRunning) {
  EXPECT_EQ(SimulationTimer()->interval(), 100);
  EXPECT_FALSE(SimulationTimer()->isActive());
  EXPECT_EQ(RefreshTimer()->interval(), 500);
  EXPECT_TRUE(RefreshTimer()->isActive());
}

TEST_F(MainWindow, TabGoesAlongTheStripFromLeftToRightThenToThePicture) {
  const QWidget* expected[] = {DayEdit(),    MonthEdit(),     YearEdit(),  ApplyDateButton(),
                               StepForwardButton(), StepBackButton(), SimulateButton(), View()};
  const QWidget* w = DayEdit();
  for (const QWidget* want : expected) {
    EXPECT_EQ(w, want) << want->objectName().toStdString();
    do {
      w = w->nextInFocusChain();
    } while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
  }
  EXPECT_EQ(w, DayEdit());
}

TEST_F(MainWindow, FirstActivationShowsTodayAndFocusesTheDayField) {
  const CivilDate today = DecodeDate(quoravel::Date());
  EXPECT_EQ(Current(), today);
  EXPECT_EQ(Fields(), (QStringList{QString::number(today.day), QString::number(today.month),
                                   QString::number(today.year)}));
  EXPECT_EQ(state.JulianOffset, 2415018.5);
  EXPECT_EQ(state.GearAngle, GearAngleOf(state.TzolkinNumber, state.TzolkinSign));
  EXPECT_EQ(state.SavedGearAngle, state.GearAngle);
  EXPECT_EQ(form->focusWidget(), DayEdit());
  EXPECT_GE(Paints(), 1);
}

TEST(FirstActivation, StartsOnTheDayTheProgramWasGiven) {
  CalendarState state;
  Scene scene;
  quoravel::MainWindow form(state, scene);
  form.setStartDate(CivilDate{2012, 12, 21});
  form.show();
  QApplication::processEvents();
  EXPECT_EQ((CivilDate{state.CurYear, state.CurMonth, state.CurDay}), (CivilDate{2012, 12, 21}));
  EXPECT_EQ(YearEditOf(form)->text(), "2012");
  EXPECT_EQ(state.GearAngle, GearAngleOf(4, 19));
}

TEST_F(MainWindow, ComingBackToTheWindowKeepsTheDateTheUserSet) {
  Accept(21, 12, 2012);
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(form.get(), &activate);
  form->hide();
  form->show();
  QApplication::processEvents();
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 21}));
  EXPECT_EQ(Fields(), (QStringList{"21", "12", "2012"}));
}

// The picture the window shows: at its own size exactly the scene's picture,
// at any other size the scene's picture drawn at the scale that fits, centred
// on white, in the screen's device pixels.
TEST_F(MainWindow, ThePictureIsTheScenesDrawnAtTheScaleThatFits) {
  const qreal dpr = View()->devicePixelRatioF();
  if (const QByteArray expected = qgetenv("QUORAVEL_EXPECT_PIXEL_RATIO"); !expected.isEmpty()) {
    ASSERT_EQ(dpr, expected.toDouble());
  }
  Accept(21, 12, 2012);
  Scene reference;
  const struct {
    QSize client;
    double scale;   // picture pixels to logical pixels (0: whatever fits)
    QPoint offset;  // of the picture in the paint box, logical pixels
  } sizes[] = {{{984, 705}, 1.0, {0, 0}}, {{1968, 1410}, 2.0, {0, 27}}, {{700, 500}, 0, {}}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(std::to_string(s.client.width()) + "x" + std::to_string(s.client.height()));
    form->resize(s.client);
    QApplication::processEvents();
    if (form->size() != s.client) continue;  // a screen too small for it
    const QImage shown = View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const PictureFit fit = FitPicture(kPictureSize, View()->size(), dpr);
    if (s.scale > 0) {
      EXPECT_DOUBLE_EQ(fit.scale, s.scale * dpr);
      EXPECT_EQ(fit.placed.topLeft(), QPoint(qRound(s.offset.x() * dpr), qRound(s.offset.y() * dpr)));
    }
    const QImage expected = reference.Render(state, 984, 651, fit.scale).copy();
    const QRect placed = fit.placed;
    ASSERT_EQ(placed.size(), expected.size());
    QImage inPlace = shown.copy(placed);
    inPlace.setDevicePixelRatio(expected.devicePixelRatio());
    EXPECT_TRUE(inPlace == expected) << "not the scene's picture at that scale";
    // The margins are white.
    for (int x : {0, shown.width() - 1}) {
      for (int y : {0, shown.height() - 1}) {
        if (!placed.contains(x, y)) {
          EXPECT_EQ(shown.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
        }
      }
    }
  }
  form->resize(984, 705);
}

TEST_F(MainWindow, ZoomStepsTheScaleAboutTheMeshAndComesBack) {
  Accept(21, 12, 2012);
  form->action(Command::ZoomIn)->trigger();
  EXPECT_DOUBLE_EQ(View()->Zoom(), 1.25);
  form->action(Command::ZoomIn)->trigger();
  form->action(Command::ZoomOut)->trigger();
  form->action(Command::ZoomOut)->trigger();
  form->action(Command::ZoomOut)->trigger();
  EXPECT_DOUBLE_EQ(View()->Zoom(), 0.8);
  for (int i = 0; i < 20; ++i) form->action(Command::ZoomIn)->trigger();
  EXPECT_DOUBLE_EQ(View()->Zoom(), 4.0) << "zoom stops at four times";
  form->action(Command::ZoomToFit)->trigger();
  EXPECT_DOUBLE_EQ(View()->Zoom(), 1.0);
  // Zoomed thrice, the mesh of the ring and the Haab' gear (240 pixels
  // right of the ring's centre) stands in the middle, and the hub of the
  // 13-tooth gear (172 pixels left of the mesh) that much times the zoom
  // left of it.
  form->action(Command::ZoomIn)->trigger();
  form->action(Command::ZoomIn)->trigger();
  form->action(Command::ZoomIn)->trigger();
  const double zoom = View()->Zoom();
  EXPECT_NEAR(View()->Focus().x(), 582, 1.0);
  EXPECT_NEAR(View()->Focus().y(), 325, 1.0);
  QApplication::processEvents();
  const QImage shown = View()->grab().toImage();
  const qreal dpr = View()->devicePixelRatioF();
  const QPoint hub(qRound((492 - 172 * zoom) * dpr), qRound(325.5 * dpr));
  EXPECT_EQ(shown.pixel(hub), qRgb(255, 255, 160));
  form->action(Command::ZoomToFit)->trigger();
}

// The wheel zooms about the pointer, and a zoomed picture moves with a
// drag, the wheel held with Shift and Ctrl with the arrow keys, never off
// its edges; the read-outs stay where they stand unzoomed.
TEST_F(MainWindow, ZoomAtThePointerAndPan) {
  Accept(21, 12, 2012);
  QApplication::processEvents();
  const auto shown = [this] {
    QApplication::processEvents();
    return View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage unzoomed = shown();
  // Logical pixels of the box per picture pixel.
  const double fits = FitPicture(kPictureSize, View()->size(), 1.0).scale;
  const auto perPixel = [&] { return View()->Zoom() * fits; };
  const QPointF pointer(300, 200);
  const auto turnWheel = [this](QPointF at, QPoint eighths, Qt::KeyboardModifiers modifiers) {
    QWheelEvent wheel(at, View()->mapToGlobal(at), QPoint(), eighths, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(View(), &wheel);
  };
  const QPointF middle = QPointF(View()->width(), View()->height()) / 2;
  const QPointF under = View()->Focus() + (pointer - middle) / perPixel();
  turnWheel(pointer, QPoint(0, 2 * 120), Qt::NoModifier);
  EXPECT_DOUBLE_EQ(View()->Zoom(), 1.25 * 1.25);
  // The picture point under the pointer stayed under it.
  const QPointF now = View()->Focus() + (pointer - middle) / perPixel();
  EXPECT_NEAR(now.x(), under.x(), 1.0);
  EXPECT_NEAR(now.y(), under.y(), 1.0);

  const QImage zoomed = shown();
  EXPECT_NE(zoomed, unzoomed);
  // The Tzolk'in read-out, top left, reads as it does unzoomed.
  const qreal dpr = View()->devicePixelRatioF();
  const QRect tzolkin(QPointF(40 * dpr, 22 * dpr).toPoint(), QSize(qRound(100 * dpr), qRound(15 * dpr)));
  // Its ink where it was: dark where it was dark, on a light halo where it
  // was light, whatever of the gears stands beneath it.
  int ink = 0, differ = 0;
  for (int y = tzolkin.top(); y <= tzolkin.bottom(); ++y) {
    for (int x = tzolkin.left(); x <= tzolkin.right(); ++x) {
      const int before = qGray(unzoomed.pixel(x, y)), after = qGray(zoomed.pixel(x, y));
      if (before < 64) ++ink;
      differ += (before < 64 && after > 128) || (before > 240 && after < 128);
    }
  }
  EXPECT_GT(ink, 100);
  EXPECT_EQ(differ, 0);

  const QPointF focus = View()->Focus();
  QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
  QTest::mouseMove(View(), QPoint(440, 320));
  QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, QPoint(440, 320));
  EXPECT_NEAR(View()->Focus().x(), focus.x() - 40 / perPixel(), 1.0) << "dragged right, the view goes left";
  EXPECT_NEAR(View()->Focus().y(), focus.y() - 20 / perPixel(), 1.0);

  const QPointF dragged = View()->Focus();
  turnWheel(pointer, QPoint(0, -120), Qt::ShiftModifier);
  EXPECT_NEAR(View()->Focus().y(), dragged.y() + 60 / perPixel(), 1.0);

  for (int i = 0; i < 40; ++i) form->action(Command::PanRight)->trigger();
  for (int i = 0; i < 40; ++i) form->action(Command::PanDown)->trigger();
  // At the picture's bottom-right corner, and no further.
  const QPointF corner = View()->Focus() + middle / perPixel();
  EXPECT_NEAR(corner.x(), 984, 1.0);
  EXPECT_NEAR(corner.y(), 651, 1.0);
  const QImage atCorner = shown();
  const QRgb white = qRgb(255, 255, 255);
  int inked = 0;
  for (int y = 0; y < atCorner.height(); y += 4)
    for (int x = 0; x < atCorner.width(); x += 4) inked += atCorner.pixel(x, y) != white;
  EXPECT_GT(inked, 100) << "a blank picture";
  form->action(Command::ZoomToFit)->trigger();
}

// Runs on every test screen: a screen too small for the window (a high
// scale factor on a small monitor) shrinks the picture, never the reach of
// the title bar or of the controls.
TEST_F(MainWindow, TitleBarAndControlsStayOnTheScreen) {
  const QRect room = form->screen()->availableGeometry();
  EXPECT_TRUE(room.contains(form->frameGeometry())) << "frame "
      << form->frameGeometry().x() << "," << form->frameGeometry().y() << " in " << room.width()
      << "x" << room.height();
  EXPECT_EQ(ControlStrip()->geometry().bottom(), form->height() - 1);
  EXPECT_EQ(View()->geometry().bottom() + 1, ControlStrip()->y());
  for (QWidget* control : ControlStrip()->findChildren<QWidget*>()) {
    if (control == PartOf<QLabel>(*form, "i4")) continue;
    EXPECT_TRUE(ControlStrip()->rect().contains(control->geometry())) << control->objectName().toStdString();
  }
  if (room.width() >= 984 && room.height() >= 705 + 40) {
    EXPECT_EQ(form->size(), QSize(984, 705));
    EXPECT_EQ(ControlStrip()->height(), 54);
  }
  // The controls work where they stand.
  Accept(21, 12, 2012);
  StepForwardButton()->click();
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 22}));
}

// The strip at every size from the smallest screen a scale can leave to the
// window's own, with the texts of each language: every control whole, none
// over another, and at 984 pixels one row, where German puts every control
// where it has always stood.
TEST(WindowLayoutFor, EveryControlWholeAndApartAtEverySizeAndLanguage) {
  const struct {
    const char* language;
    StripWidths widths;  // as the controls' texts ask, measured on this platform
  } languages[] = {
      {"de", {26, 0, 43, 0, 32, 0, 135, 92, 94, 86}},
      {"en", {29, 0, 45, 0, 33, 0, 96, 110, 90, 86}},
      {"es", {28, 0, 31, 0, 29, 0, 123, 116, 96, 92}},
      {"wide", {60, 0, 80, 0, 70, 0, 220, 180, 180, 140}},
  };
  for (const auto& l : languages) {
    // The clients the window gets on screens from 640 x 480 to 1920 x 1080
    // at scales 1 to 3 under a window manager, and a narrow one.
    for (const QSize client : {QSize(984, 705), QSize(1912, 1050), QSize(638, 455), QSize(422, 301),
                               QSize(316, 225), QSize(339, 189), QSize(425, 229), QSize(638, 349),
                               QSize(250, 600)}) {
      SCOPED_TRACE(std::string(l.language) + " " + std::to_string(client.width()) + "x" +
                   std::to_string(client.height()));
      const WindowLayout layout = LayoutFor(client, l.widths);
      if (std::string_view(l.language) != "wide") {
        EXPECT_LE(layout.strip.height() + kMinPictureHeight, client.height()) << "no room for the strip";
      }
      if (layout.strip.height() > client.height()) continue;  // a size the window never takes
      EXPECT_EQ(layout.strip.bottom(), client.height() - 1);
      EXPECT_EQ(layout.paintBox, QRect(0, 0, client.width(), layout.strip.top()));
      EXPECT_EQ(layout.strip.height(), 54 + 40 * (layout.rows - 1));
      if (client.width() >= MinimumClientWidth(l.widths)) {
        for (int i = 0; i < kStripControls; ++i) {
          const QRect& c = layout.controls[i];
          EXPECT_TRUE(QRect(QPoint(0, 0), layout.strip.size()).contains(c)) << "control " << i << " cut";
          EXPECT_GE(c.width(), l.widths[i]) << "control " << i << " narrower than its text";
          for (int j = i + 1; j < kStripControls; ++j) {
            EXPECT_FALSE(c.intersects(layout.controls[j])) << "controls " << i << " and " << j;
          }
        }
      }
    }
    const WindowLayout own = LayoutFor(kClientSize, l.widths);
    if (std::string_view(l.language) != "wide") {
      EXPECT_EQ(own.rows, 1);
    }
  }
  const WindowLayout german = LayoutFor(kClientSize, languages[0].widths);
  const QRect places[] = {{16, 16, 26, 14},  {56, 12, 57, 24},  {128, 16, 43, 14}, {176, 12, 57, 24},
                          {248, 16, 32, 14}, {288, 12, 57, 24}, {360, 10, 161, 25}, {560, 10, 104, 25},
                          {672, 10, 104, 25}, {816, 10, 97, 25}};
  for (int i = 0; i < kStripControls; ++i) EXPECT_EQ(german.controls[i], places[i]) << "control " << i;
}

TEST(WindowLayoutFor, TheWindowsOwnSizeWhereItFitsElseTheRoomThereIs) {
  EXPECT_EQ(ClientSizeFor({1280, 1000}), QSize(984, 705));
  EXPECT_EQ(ClientSizeFor({1093, 590}), QSize(984, 590));  // 1366 x 768 at 125 %, less a title bar
  EXPECT_EQ(ClientSizeFor({318, 227}), QSize(318, 227));   // 640 x 480 at 200 %
}

// The window in each language: its captions, and a strip that holds them in
// one row at the window's own size.
TEST(Languages, TheStripSpeaksTheLanguageAndHoldsItsCaptions) {
  const struct {
    const char* file;
    QStringList captions;  // labels, then buttons left to right
  } languages[] = {
      {nullptr, {"Tag", "Monat", "Jahr", "Datum übernehmen", "1 Tag weiter", "1 Tag zurück", "Simulation"}},
      {":/i18n/quoravel_en.qm", {"Day", "Month", "Year", "Apply date", "1 day forward", "1 day back", "Simulation"}},
      {":/i18n/quoravel_es.qm",
       {"Día", "Mes", "Año", "Aplicar la fecha", "1 día adelante", "1 día atrás", "Simulación"}},
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(l.file ? l.file : "German");
    QTranslator translator;
    if (l.file) {
      ASSERT_TRUE(translator.load(QString::fromLatin1(l.file)));
      QCoreApplication::installTranslator(&translator);
    }
    CalendarState state;
    Scene scene;
    quoravel::MainWindow form(state, scene);
    form.show();
    QApplication::processEvents();
    const QWidget* strip[] = {PartOf(form, "L51"),      PartOf(form, "L92"),       PartOf(form, "L101"),
                              PartOf(form, "bdatum"),   PartOf(form, "btagplus"),  PartOf(form, "btagminus"),
                              PartOf(form, "bsimula")};
    QStringList shown;
    for (const QWidget* w : strip) {
      shown << (qobject_cast<const QLabel*>(w) ? qobject_cast<const QLabel*>(w)->text()
                                               : qobject_cast<const QPushButton*>(w)->text());
    }
    EXPECT_EQ(shown, l.captions);
    if (form.size() == QSize(984, 705)) {
      EXPECT_EQ(PartOf(form, "Panel1")->height(), 54) << "the captions need a second row at 984 pixels";
      for (const QWidget* w : strip) EXPECT_GE(w->width(), w->sizeHint().width()) << "a caption is cut";
    }
    form.close();
    QCoreApplication::removeTranslator(&translator);
  }
}

// The picture's box from a small window to one far beyond any screen, at
// the smallest, the fitting and the largest zoom: the middle of the box
// always shows ink of the picture, and Qt warns of nothing (a painter on
// an image too large for memory would). The box's paint handler paints
// into an image of its middle only, so no window of that size is made.
TEST_F(MainWindow, EverySizeAndZoomDrawsThePictureWithoutWarnings) {
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg) warnings << message;
      });
  // The zoom actions, found by their keys.
  const auto actionOf = [this](const QKeySequence& key) {
    for (QAction* action : form->findChildren<QAction*>()) {
      if (action->shortcuts().contains(key)) return action;
    }
    return static_cast<QAction*>(nullptr);
  };
  QAction* fit = actionOf(QKeySequence(Qt::CTRL | Qt::Key_0));
  QAction* zoomIn = actionOf(QKeySequence::keyBindings(QKeySequence::ZoomIn).value(0));
  QAction* zoomOut = actionOf(QKeySequence::keyBindings(QKeySequence::ZoomOut).value(0));
  ASSERT_TRUE(fit != nullptr && zoomIn != nullptr && zoomOut != nullptr);
  PictureView* box = View();
  const QSize boxBefore = box->size();
  const QSize middle(320, 240);
  constexpr QRgb kUnpainted = qRgb(255, 0, 255);  // a colour the picture never has
  for (const QSize size : {QSize(320, 240), QSize(1920, 1080), QSize(3840, 2160), QSize(16000, 16000)}) {
    box->resize(size);
    // Fitting, then as far in and as far out as the zooms go.
    for (const auto& [name, action, times] :
         {std::tuple("fitting", fit, 1), std::tuple("largest", zoomIn, 12), std::tuple("smallest", zoomOut, 24)}) {
      SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) + " at the " + name + " zoom");
      for (int i = 0; i < times; ++i) action->trigger();
      QImage shown(middle, QImage::Format_RGB32);
      shown.fill(kUnpainted);
      const QRect source(QPoint((size.width() - middle.width()) / 2, (size.height() - middle.height()) / 2), middle);
      box->render(&shown, QPoint(), QRegion(source));
      int unpainted = 0, white = 0, ink = 0;
      for (int y = 0; y < shown.height(); y += 2) {
        for (int x = 0; x < shown.width(); x += 2) {
          const QRgb pixel = shown.pixel(x, y);
          (pixel == kUnpainted ? unpainted : pixel == qRgb(255, 255, 255) ? white : ink) += 1;
        }
      }
      EXPECT_EQ(unpainted, 0) << "left unpainted";
      EXPECT_GT(ink, 50) << "a blank picture";
    }
  }
  qInstallMessageHandler(previous);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
  box->resize(boxBefore);
  fit->trigger();
}

}  // namespace
}  // namespace quoravel
