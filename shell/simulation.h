#pragma once
// The simulation: a forward day step on every tick of its timer (Timer1),
// at the speed the user chose among the command table's speed rows, from
// quick steps down to slow motion, in which each picture of a step stays
// in turn. It runs exactly while its timer does; the switch's action shows
// whether it runs, the speed rows which speed is chosen.
#include <QCoreApplication>
#include <QString>
#include <array>
#include <chrono>
#include <functional>

#include "shell/window_commands.h"

class QAction;
class QTimer;
class QObject;

namespace quoravel {

class Simulation {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)

 public:
  // `tick` runs for each of the timer's ticks, queued after it; `changed`
  // after the simulation starts, stops or changes its speed.
  Simulation(QObject* owner, std::function<void()> tick, std::function<void()> changed);

  // The switch and the speeds' actions, checked as the simulation goes.
  void SetActions(QAction* simulate, std::function<QAction*(Command)> actionOf);

  bool Running() const;
  void Toggle();
  void Stop();
  // The speed of the row `speed`, or one slower or faster than the one chosen.
  void Choose(Command speed);
  void Slower() { ChooseAt(speed_ + 1); }
  void Faster() { ChooseAt(speed_ - 1); }

  const WindowCommand& Speed() const;
  // How long each picture of a day step stays at least at this speed.
  std::chrono::milliseconds Hold() const { return Speed().hold; }
  // What a presentation shows of it: the speed while it runs, slow motion
  // while chosen; else nothing.
  QString Shown() const;

 private:
  void ChooseAt(int speed);

  QTimer* timer_;
  std::function<void()> changed_;
  QAction* simulate_ = nullptr;
  std::function<QAction*(Command)> actionOf_;
  int speed_ = 0;  // index into SimulationSpeeds()
};

}  // namespace quoravel
