#pragma once
// The main window: the picture above a strip with the date entry, the two
// day-step buttons and the simulation switch. Handlers carry the names of
// their control and event; the window holds only its controls.
#include <QWidget>
#include <functional>

#include "calendar/calendar_round.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QFrame;

namespace quoravel {

class PaintBox;
class Scene;

class TForm1 : public QWidget {
public:
  using ErrorReporter = std::function<void(QWidget* parent, const QString& message)>;

  // The state is the program's one calendar record; the scene draws it.
  TForm1(CalendarState& state, Scene& scene, QWidget* parent = nullptr);

  // Replaces the error box, for tests.
  void setErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }

  void FormActivate();
  void PaintBox1Paint(QObject* sender);
  void Timer1Timer();
  void bsimulaClick();
  void btagplusClick(QObject* sender);
  void bdatumClick();
  void FormClose();
  void Timer2Timer();

  QFrame* Panel1;
  PaintBox* PaintBox1;
  QLabel* L51;
  QLabel* L92;
  QLabel* L101;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QLineEdit* Edit10;
  QPushButton* btagplus;
  QPushButton* btagminus;
  QPushButton* bdatum;
  QPushButton* bsimula;
  QLabel* i4;
  QTimer* Timer1;
  QTimer* Timer2;

protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  // Runs a handler; a failure that escapes it ends the handler and is shown
  // in the error box, and the program goes on.
  void RunHandler(const std::function<void()>& handler);
  void EnsureActivated();
  void WriteDateFields();

  CalendarState& state_;
  Scene& scene_;
  ErrorReporter reportError_;
  bool activated_ = false;
};

}  // namespace quoravel
