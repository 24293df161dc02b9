#include "shell/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "messages/echoed_text.h"

namespace quoravel {

QString ErrorBoxText(const QString& message) {
  const bool stop = !message.isEmpty() && message.back() > QChar('.');
  return QString::fromStdString(MessageLine((stop ? message + QChar('.') : message).toStdString()));
}

QString ShownLine(const QString& message) {
  // Only a line that would turn gets the mark of the window's direction (a
  // strong character that shows nothing, and a screen reader skips).
  const bool rightToLeft = QGuiApplication::isRightToLeft();
  if (message.isRightToLeft() == rightToLeft) return message;
  return QChar(rightToLeft ? 0x200F : 0x200E) + message;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Quoravel"), ShownLine(ErrorBoxText(message)),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("ErrorBox"));
  // The message can be selected and copied, to pass it on.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.exec();
}

}  // namespace quoravel
