/*
 * Builds a scrolling, zoomable page window whose labels, pictures and layout spacings are each
 * recorded with a size in body heights and resized together. A derived window fills Page() through
 * Text, Paragraph, Heading, Glyphs, Picture and Space, then calls PageBuilt, which hands the page
 * to the scroll area and runs the first Rescale. Rescale computes BodyPixels from the zoom and, in
 * a room, the screen's height, applies it to the window font, every recorded part and spacing,
 * calls Rescaled, and re-places the window if it is visible. The placement object asks WantedSize
 * how large the page wants to be within a room.
 */
#include "shell/page_window.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "picture/glyph_font.h"
#include "picture/text_styles.h"
#include "shell/window_commands.h"
#include "shell/window_placement.h"

namespace quoravel {

namespace {

// How far the page zooms, and by how much each step.
constexpr double kZoomStep = 1.25;
// Two steps below normal: 1 / 1.5625 = 0.64, so zooming out from 1 goes to 0.8, then 0.64, and
// further steps are clamped there.
constexpr double kMinZoom = 1.0 / (kZoomStep * kZoomStep);
// ZoomIn clamps here: from 1, six steps give about 3.81 and the seventh is held at 4.
constexpr double kMaxZoom = 4.0;
// A heading is 1.25 body heights in bold, with 0.6 body heights of top margin that Apply sets as a
// contents margin, e.g. 8 pixels at a 13 pixel body.
constexpr double kHeadingEm = 1.25;
constexpr double kHeadingSpaceEm = 0.6;

}  // namespace

PageWindow::PageWindow(QWidget* parent, const QString& name)
    : QDialog(parent), page_(new QWidget), scroll_(new QScrollArea) {
  setObjectName(name);
  setModal(false);
  page_->setObjectName(QStringLiteral("page"));
  // A resizable widget follows the viewport's width, so wrapping paragraphs rewrap as the window
  // narrows or widens.
  scroll_->setWidgetResizable(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  buttons_ = buttons;
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll_);
  layout->addWidget(buttons);
  // The page scrolls, so the window may be as small as the room; the Close
  // button stays below the page.
  placement_ = std::make_unique<WindowPlacement>(*this, [this](QSize room) { return WantedSize(room); });

  // The window's own zoom keys zoom the page.
  const struct {
    Command command;
    void (PageWindow::*zoom)();
  } zooms[] = {{Command::ZoomIn, &PageWindow::ZoomIn},
               {Command::ZoomOut, &PageWindow::ZoomOut},
               {Command::ZoomToFit, &PageWindow::ZoomToNormal}};
  // Each action uses a window shortcut context, so the zoom keys act whichever widget of this
  // window has the focus, and calls the member bound to its command.
  for (const auto& [command, zoom] : zooms) {
    auto* action = new QAction(CommandText(CommandOf(command), true), this);
    action->setShortcuts(CommandKeys(CommandOf(command)));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, zoom);
    addAction(action);
  }
}

PageWindow::~PageWindow() = default;

void PageWindow::PageBuilt() {
  // The page's layout stands before the scroll area takes the page.
  scroll_->setWidget(page_);
  Rescale();
}

int PageWindow::BodyPixels() const {
  int base = kDeskBodyPixels;
  int least = 0;
  if (forRoom_) {
    const QScreen* screen = this->screen();
    const int height = screen != nullptr ? screen->geometry().height() : 0;
    least = (height + kRoomShare - 1) / kRoomShare;
    base = std::max(base, least);
  }
  return std::max(least, static_cast<int>(std::lround(base * zoom_)));
}

void PageWindow::SetForRoom(bool room) {
  // An unchanged value returns early, so neither a rescale nor a re-placement happens.
  if (room == forRoom_) return;
  forRoom_ = room;
  Rescale();
}

void PageWindow::ZoomIn() {
  zoom_ = std::min(kMaxZoom, zoom_ * kZoomStep);
  Rescale();
}

void PageWindow::ZoomOut() {
  zoom_ = std::max(kMinZoom, zoom_ / kZoomStep);
  Rescale();
}

void PageWindow::ZoomToNormal() {
  zoom_ = 1.0;
  Rescale();
}

// The part is only recorded here; its label gets a font when Apply runs, from PageBuilt, a rescale
// or Redraw.
QLabel* PageWindow::Text(const QString& text, double em, bool bold) {
  auto* label = new QLabel(text);
  parts_.push_back({label, em, bold, false, {}});
  return label;
}

QLabel* PageWindow::Paragraph(const QString& text) {
  QLabel* label = Text(text);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* PageWindow::Heading(const QString& text) {
  QLabel* label = Text(text, kHeadingEm, true);
  // back() is the part Text has just pushed, so the margin belongs to this heading.
  parts_.back().spaceAboveEm = kHeadingSpaceEm;
  return label;
}

QLabel* PageWindow::Glyphs(const QString& text, double em) {
  auto* label = new QLabel(text);
  label->setAlignment(Qt::AlignCenter);
  parts_.push_back({label, em, false, true, {}});
  return label;
}

QLabel* PageWindow::Picture(PictureDrawer draw, double em) {
  auto* label = new QLabel;
  label->setAlignment(Qt::AlignCenter);
  parts_.push_back({label, em, false, false, std::move(draw)});
  return label;
}

// Every part with this label takes the new drawer and is drawn at once at the current body size; a
// label never recorded is left as it is.
void PageWindow::Redraw(QLabel* picture, PictureDrawer draw) {
  for (Part& part : parts_) {
    if (part.label != picture) continue;
    part.draw = std::move(draw);
    Apply(part, BodyPixels());
  }
}

// Applied only by the next Rescale, so a spacing recorded after PageBuilt waits for a zoom, a room
// change or the next showing.
void PageWindow::Space(QLayout* layout, double em) { spacings_.push_back({layout, em}); }

void PageWindow::Apply(const Part& part, int body) const {
  // em body heights, at least 1 pixel: 1.25 em at a 13 pixel body gives 16.
  const int size = std::max(1, static_cast<int>(std::lround(part.em * body)));
  if (part.draw) {
    const qreal ratio = part.label->devicePixelRatioF();
    // The picture is drawn in device pixels and tagged with the label's ratio: at ratio 2 a 16
    // pixel part is drawn 32 pixels high and shown 16 logical pixels high.
    QImage image = part.draw(std::max(1, static_cast<int>(std::lround(size * ratio))));
    image.setDevicePixelRatio(ratio);
    part.label->setPixmap(QPixmap::fromImage(image));
    return;
  }
  QFont font(part.glyph ? GlyphFontFamily() : QString::fromLatin1(kTextFontFamily));
  font.setPixelSize(size);
  font.setBold(part.bold);
  part.label->setFont(font);
  // Only a positive space sets the top margin; other parts keep whatever margins they have.
  if (part.spaceAboveEm > 0.0) {
    part.label->setContentsMargins(0, static_cast<int>(std::lround(part.spaceAboveEm * body)), 0, 0);
  }
}

void PageWindow::Rescale() {
  const int body = BodyPixels();
  // The Close button and whatever else the page does not size itself.
  QFont font(QString::fromLatin1(kTextFontFamily));
  font.setPixelSize(body);
  setFont(font);
  for (const Part& part : parts_) {
    // Parts and spacings whose label or layout has been deleted are skipped through their
    // QPointer.
    if (part.label) Apply(part, body);
  }
  for (const Spacing& spacing : spacings_) {
    if (spacing.layout) spacing.layout->setSpacing(static_cast<int>(std::lround(spacing.em * body)));
  }
  // Called after every part is sized and before placement, so what the derived window resizes
  // there is already in place when the window is placed.
  Rescaled();
  if (isVisible() && screen() != nullptr) {
    placement_->PlaceWithin(screen()->availableGeometry());
  }
}

// The layout is activated first so the size hint reflects the new fonts. Width is at least 36 body
// heights (468 at 13 pixels), height at most 46 (598), using height-for-width when the page has
// it; the scroll frame, a scroll bar's width, the margins, the spacing and the Close button are
// added, then the result is cut to the room.
QSize PageWindow::WantedSize(QSize room) const {
  if (page_->layout() != nullptr) page_->layout()->activate();
  const int pageWidth = std::max(page_->sizeHint().width(), static_cast<int>(std::ceil(kMeasure * BodyPixels())));
  const int pageHeight =
      std::min(page_->hasHeightForWidth() ? page_->heightForWidth(pageWidth) : page_->sizeHint().height(),
               static_cast<int>(std::ceil(kMostHeight * BodyPixels())));
  const QMargins margins = layout()->contentsMargins();
  const int frame = 2 * scroll_->frameWidth();
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
  const QSize wanted(pageWidth + frame + scrollBar + margins.left() + margins.right(),
                     pageHeight + frame + margins.top() + margins.bottom() + layout()->spacing() +
                         buttons_->sizeHint().height());
  return wanted.boundedTo(room);
}

void PageWindow::PlaceWithin(const QRect& room) { placement_->PlaceWithin(room); }

void PageWindow::setVisible(bool visible) {
  // Only a change from hidden to shown rescales and places; the first showing lets the placement
  // position the window before it appears, later ones re-place it in the current screen's free
  // area.
  if (visible && !isVisible()) {
    // Sized for the room it stands in now, which may have changed since.
    Rescale();
    if (!shownOnce_) {
      shownOnce_ = true;
      placement_->PlaceBeforeShowing();
    } else if (screen() != nullptr) {
      placement_->PlaceWithin(screen()->availableGeometry());
    }
  }
  QDialog::setVisible(visible);
}

}  // namespace quoravel
