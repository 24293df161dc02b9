#pragma once
// The error box: how a failure that escapes a handler is shown.
#include <QString>

class QWidget;

namespace quoravel {

// The message as the box shows it: a full stop is appended when the message
// is not empty and its last character sorts after '.'; one line of at most
// 300 bytes (messages/echoed_text.h's MessageLine).
QString ErrorBoxText(const QString& message);

// A line as the window shows it: the message's own direction is the
// window's, so a text it echoes (a Hebrew name, say) cannot turn the whole
// line around, as the first strong character of a line otherwise decides.
// A line that would not turn is left as it is.
QString ShownLine(const QString& message);

// A modal box titled "Quoravel" with the error icon and an OK button,
// showing ShownLine(ErrorBoxText(message)).
void ShowErrorBox(QWidget* parent, const QString& message);

}  // namespace quoravel
