#pragma once
// "Über Quoravel": the program's name, version and licence in a box.

class QWidget;

namespace quoravel {

void ShowAboutBox(QWidget* parent);

}  // namespace quoravel
