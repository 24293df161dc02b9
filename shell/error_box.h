#pragma once
// The error box: how a failure that escapes a handler is shown.
#include <QString>

class QWidget;

namespace quoravel {

// The message as the box shows it: a full stop is appended when the message
// is not empty and its last character sorts after '.'; one line of at most
// 300 bytes (messages/echoed_text.h's MessageLine).
QString ErrorBoxText(const QString& message);

// A modal box titled "Quoravel" with the error icon and an OK button.
void ShowErrorBox(QWidget* parent, const QString& message);

}  // namespace quoravel
