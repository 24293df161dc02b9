#include "shell/error_box.h"

#include <QMessageBox>

#include "messages/echoed_text.h"

namespace quoravel {

QString ErrorBoxText(const QString& message) {
  const bool stop = !message.isEmpty() && message.back() > QChar('.');
  return QString::fromStdString(MessageLine((stop ? message + QChar('.') : message).toStdString()));
}

void ShowErrorBox(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Quoravel"), ErrorBoxText(message),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("ErrorBox"));
  // The message can be selected and copied, to pass it on.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.exec();
}

}  // namespace quoravel
