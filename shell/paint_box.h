#pragma once
// The window's picture area: shows the last frame the scene drew. A paint
// request from the windowing system asks for a fresh frame when there is none
// yet or the screen's pixel ratio changed; direct redraws hand in a frame
// and have it on screen before they return.
#include <QImage>
#include <QWidget>
#include <functional>

namespace quoravel {

class PaintBox : public QWidget {
public:
  explicit PaintBox(QWidget* parent);

  // Called from paint requests that find no usable frame.
  void setPaintHandler(std::function<void()> handler) { paintHandler_ = std::move(handler); }
  // Puts the frame on screen at once (a synchronous repaint).
  void showFrame(QImage frame);
  const QImage& frame() const { return frame_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  std::function<void()> paintHandler_;
  QImage frame_;
  bool inPaintEvent_ = false;
};

}  // namespace quoravel
