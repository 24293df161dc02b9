#pragma once
// A window of its own beside the main window that shows a page of text,
// glyphs and pictures: the legend and the explanation. Its page scrolls and
// zooms within itself with the window's zoom keys; and while the main
// window fills its screen for a room (presenting or in full screen) its
// body text is at least a 45th of its screen's height, readable from the
// back of the room. Every part of the page is sized in body heights, so all
// of it grows and shrinks together.
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLayout;
class QScrollArea;

namespace quoravel {

class WindowPlacement;

class PageWindow : public QDialog {
 public:
  // The body text's height in pixels at zoom 1 at a desk: the window's own.
  static constexpr int kDeskBodyPixels = 13;
  // In a room the body text is at least the screen's height over this.
  static constexpr int kRoomShare = 45;
  // A page is at least this many body heights wide, so its paragraphs read
  // as lines rather than columns.
  static constexpr double kMeasure = 36.0;
  // And at most this many high, before it scrolls.
  static constexpr double kMostHeight = 46.0;

  // Draws a picture `pixels` device pixels high.
  using PictureDrawer = std::function<QImage(int pixels)>;

  // `name` is the window's object name.
  PageWindow(QWidget* parent, const QString& name);
  ~PageWindow() override;

  // Whether the main window fills its screen for a room.
  void SetForRoom(bool room);
  bool ForRoom() const { return forRoom_; }
  // The body text's height in pixels now.
  int BodyPixels() const;
  // The zoom over the body size of the window's place: 1 is that size.
  double Zoom() const { return zoom_; }
  void ZoomIn();
  void ZoomOut();
  void ZoomToNormal();

  // Sizes the window to fit its frame into room (a screen's free area) and
  // centres it there.
  void PlaceWithin(const QRect& room);

  void setVisible(bool visible) override;

 protected:
  // The page, which the window that derives fills with a layout of the
  // parts below; PageBuilt once it is filled.
  QWidget* Page() const { return page_; }
  void PageBuilt();

  // Parts of the page, each `em` body heights high.
  QLabel* Text(const QString& text, double em = 1.0, bool bold = false);
  QLabel* Paragraph(const QString& text);  // body text that wraps
  QLabel* Heading(const QString& text);
  QLabel* Glyphs(const QString& text, double em);  // in the glyph font
  QLabel* Picture(PictureDrawer draw, double em);
  // A picture drawn anew by another drawer.
  void Redraw(QLabel* picture, PictureDrawer draw);
  // A layout's spacing, `em` body heights.
  void Space(QLayout* layout, double em);

  // After the body size changed: the window that derives can resize what
  // it draws itself.
  virtual void Rescaled() {}

 private:
  struct Part {
    QPointer<QLabel> label;
    double em;
    bool bold = false;
    bool glyph = false;
    PictureDrawer draw;
    double spaceAboveEm = 0.0;  // a heading's, from what stands before it
  };
  struct Spacing {
    QPointer<QLayout> layout;
    double em;
  };

  void Rescale();
  void Apply(const Part& part, int body) const;
  QSize WantedSize(QSize room) const;

  QWidget* page_;
  QScrollArea* scroll_;
  QWidget* buttons_;
  std::vector<Part> parts_;
  std::vector<Spacing> spacings_;
  std::unique_ptr<WindowPlacement> placement_;
  bool forRoom_ = false;
  double zoom_ = 1.0;
  bool shownOnce_ = false;
};

}  // namespace quoravel
