#pragma once
// The keys a presentation offers, shown over the foot of the picture when
// it begins: each command the command table marks for it, with its first
// key. Read once, then it fades out of the way.
#include <QLabel>

namespace quoravel {

class PresentationHint : public QLabel {
 public:
  explicit PresentationHint(QWidget* picture);

  // Shows the hint afresh over the picture; it fades after a few seconds.
  void ShowAndFade();
  // Centred over the foot of the picture, in as many lines as its width needs.
  void Place();
};

}  // namespace quoravel
