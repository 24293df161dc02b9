#include "shell/simulation.h"

#include <QAction>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "shell/step_timing.h"

namespace quoravel {

Simulation::Simulation(QObject* owner, std::function<void()> tick, std::function<void()> changed)
    : timer_(new QTimer(owner)), changed_(std::move(changed)) {
  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(kSimulationInterval);
  // Queued: the tick's step then runs outside the timer's own call, so the
  // timer can tick again while the step turns and a step follows at once.
  QObject::connect(timer_, &QTimer::timeout, owner, std::move(tick), Qt::QueuedConnection);
}

void Simulation::SetActions(QAction* simulate, std::function<QAction*(Command)> actionOf) {
  simulate_ = simulate;
  actionOf_ = std::move(actionOf);
  actionOf_(Speed().id)->setChecked(true);
}

bool Simulation::Running() const { return timer_->isActive(); }

void Simulation::Toggle() {
  if (Running()) {
    Stop();
    return;
  }
  timer_->start();
  simulate_->setChecked(true);
  changed_();
}

void Simulation::Stop() {
  timer_->stop();
  simulate_->setChecked(false);
  changed_();
}

const WindowCommand& Simulation::Speed() const { return *SimulationSpeeds()[speed_]; }

void Simulation::Choose(Command speed) {
  const std::vector<const WindowCommand*> speeds = SimulationSpeeds();
  for (std::size_t i = 0; i < speeds.size(); ++i) {
    if (speeds[i]->id == speed) ChooseAt(static_cast<int>(i));
  }
}

void Simulation::ChooseAt(int speed) {
  speed_ = std::clamp(speed, 0, static_cast<int>(SimulationSpeeds().size()) - 1);
  // A running simulation goes on at the new tick.
  timer_->setInterval(*Speed().tick);
  actionOf_(Speed().id)->setChecked(true);
  changed_();
}

QString Simulation::Shown() const {
  const QString name = CommandText(Speed(), true);
  if (Running()) return tr("Simulation: %1").arg(name);
  return Hold().count() > 0 ? name : QString();
}

}  // namespace quoravel
