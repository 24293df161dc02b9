#include "shell/command_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <map>

namespace quoravel {

CommandActions::CommandActions(QWidget& window, QWidget& menuOwner,
                               const std::function<void(QAction*)>& addFieldAction,
                               const std::function<void(Command)>& run) {
  // The submenus, each where its first row stands.
  std::map<MenuPlace, QMenu*> submenus;
  const auto submenu = [&](MenuPlace place) {
    QMenu*& menu = submenus[place];
    if (menu == nullptr) {
      menu = new QMenu(place == MenuPlace::SpeedMenu ? tr("Simulationstempo") : tr("Springen"), &window);
      menuOwner.addAction(menu->menuAction());
    }
    return menu;
  };
  auto* speeds = new QActionGroup(&window);
  for (const WindowCommand& command : WindowCommands()) {
    auto* action = new QAction(CommandText(command), &window);
    actions_[static_cast<std::size_t>(command.id)] = action;
    action->setObjectName(QString::fromLatin1(command.name));
    action->setShortcuts(CommandKeys(command));
    action->setCheckable(command.checkable);
    QObject::connect(action, &QAction::triggered, &window, [run, id = command.id] { run(id); });
    // The keys' scope: a date field's shortcut works only while the field
    // has the focus; the picture's plain keys work in the whole window, and
    // the strip leaves them to a field only while the user types in it.
    if (command.scope == KeyScope::DateField) {
      action->setShortcutContext(Qt::WidgetShortcut);
      addFieldAction(action);
    } else {
      action->setShortcutContext(Qt::WindowShortcut);
      window.addAction(action);
    }
    if (command.tick) speeds->addAction(action);
    // The context menu lists the commands in the table's order.
    if (command.menu == MenuPlace::KeysOnly) continue;
    QWidget* menu = command.menu == MenuPlace::Menu ? &menuOwner : submenu(command.menu);
    if (command.separatorBefore) {
      auto* line = new QAction(&window);
      line->setSeparator(true);
      menu->addAction(line);
    }
    menu->addAction(action);
  }
  menuOwner.setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace quoravel
