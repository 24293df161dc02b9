#pragma once
// The window's actions, one for every row of the command table: its text,
// its keys and where they work, its check mark, and its place in the
// picture's context menu (with the submenus of speeds and jumps); the
// speeds are checked one at a time. Triggering an action runs its command.
#include <QCoreApplication>
#include <QWidget>
#include <array>
#include <functional>

#include "shell/window_commands.h"

class QAction;

namespace quoravel {

class CommandActions {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)

 public:
  // The actions belong to `window`, where the keys of most rows work; a
  // date field's rows go to `addFieldAction`; `menuOwner` (the picture)
  // shows the context menu; `run` runs a command.
  CommandActions(QWidget& window, QWidget& menuOwner, const std::function<void(QAction*)>& addFieldAction,
                 const std::function<void(Command)>& run);

  QAction* operator[](Command command) const { return actions_[static_cast<std::size_t>(command)]; }

 private:
  std::array<QAction*, static_cast<std::size_t>(Command::About) + 1> actions_{};
};

}  // namespace quoravel
