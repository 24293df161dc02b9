#include "shell/control_strip.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "picture/text_styles.h"
#include "shell/window_commands.h"

namespace quoravel {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QLineEdit* field) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font(QString::fromLatin1(kTextFontFamily));
  font.setPixelSize(12);
  font.setBold(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
  label->setPalette(palette);
  // A screen reader names the field by its label.
  label->setBuddy(field);
  return label;
}

QLineEdit* MakeField(QWidget* parent, const char* name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  return field;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

ControlStrip::ControlStrip(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel1"));
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  QPalette strip = palette();
  strip.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  setPalette(strip);
  setFocusPolicy(Qt::NoFocus);

  fields_ = {MakeField(this, "Edit3"), MakeField(this, "Edit4"), MakeField(this, "Edit10")};
  labels_ = {MakeLabel(this, "L51", tr("Tag"), fields_[0]), MakeLabel(this, "L92", tr("Monat"), fields_[1]),
             MakeLabel(this, "L101", tr("Jahr"), fields_[2])};
  const auto caption = [](Command id) { return CommandText(CommandOf(id)); };
  stepForward_ = MakeButton(this, "btagplus", caption(Command::StepForward));
  stepBack_ = MakeButton(this, "btagminus", caption(Command::StepBack));
  applyDate_ = MakeButton(this, "bdatum", caption(Command::ApplyDate));
  // Return in any entry field accepts the typed date.
  applyDate_->setDefault(true);
  simulate_ = MakeButton(this, "bsimula", caption(Command::Simulate));

  otherDate_ = new QLabel(this);
  otherDate_->setObjectName(QStringLiteral("otherDate"));
  QFont small(QString::fromLatin1(kTextFontFamily));
  small.setPixelSize(11);
  otherDate_->setFont(small);
  otherDate_->hide();

  // Holds no picture and is never shown; it lies below the strip's lower edge.
  auto* hiddenImage = new QLabel(this);
  hiddenImage->setObjectName(QStringLiteral("i4"));
  hiddenImage->setGeometry(744, 200, 105, 105);
  hiddenImage->hide();

  // Left to right along the strip.
  setTabOrder(fields_[0], fields_[1]);
  setTabOrder(fields_[1], fields_[2]);
  setTabOrder(fields_[2], applyDate_);
  setTabOrder(applyDate_, stepForward_);
  setTabOrder(stepForward_, stepBack_);
  setTabOrder(stepBack_, simulate_);

  for (std::size_t i = 0; i < fields_.size(); ++i) {
    connect(fields_[i], &QLineEdit::textEdited, this, [this, i] { typed_[i] = editing_[i] = true; });
    fields_[i]->installEventFilter(this);
  }
  // A click on a button leaves the keys where they were; Tab still reaches it.
  for (QPushButton* button : {applyDate_, stepForward_, stepBack_, simulate_}) {
    button->setFocusPolicy(Qt::TabFocus);
    button->installEventFilter(this);
  }
}

void ControlStrip::Bind(QAction* applyDate, QAction* stepForward, QAction* stepBack, QAction* simulate) {
  const std::pair<QPushButton*, QAction*> pairs[] = {
      {applyDate_, applyDate}, {stepForward_, stepForward}, {stepBack_, stepBack}, {simulate_, simulate}};
  for (const auto& [button, action] : pairs) {
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
  }
  // The switch names what a click does: start, or stop what runs.
  connect(simulate, &QAction::toggled, simulate_, [this, simulate](bool running) {
    simulate_->setText(running ? tr("Stop") : simulate->text());
  });
}

void ControlStrip::ShowOtherDate(const QString& text) {
  otherDate_->setText(text);
  otherDate_->setVisible(!text.isEmpty() && otherDate_->height() >= otherDate_->sizeHint().height());
}

void ControlStrip::AddFieldAction(QAction* action) {
  for (QLineEdit* field : fields_) field->addAction(action);
}

std::array<QString, 3> ControlStrip::TypedDate() const {
  return {fields_[0]->text(), fields_[1]->text(), fields_[2]->text()};
}

void ControlStrip::WriteDate(const CivilDate& date, bool keepTyping) {
  if (holdTyped_) return;
  const QString values[] = {QString::number(date.day), QString::number(date.month), QString::number(date.year)};
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (keepTyping && (fields_[i]->hasFocus() || typed_[i])) continue;
    fields_[i]->setText(values[i]);
    typed_[i] = false;
  }
}

bool ControlStrip::Editing() const {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (editing_[i] && fields_[i]->hasFocus()) return true;
  }
  return false;
}

StripWidths ControlStrip::Widths() const {
  const QWidget* controls[kStripControls] = {labels_[0], fields_[0], labels_[1], fields_[1], labels_[2],
                                             fields_[2], applyDate_, stepForward_, stepBack_, simulate_};
  StripWidths widths{};
  for (int i = 0; i < kStripControls; ++i) {
    widths[i] = qobject_cast<const QLineEdit*>(controls[i]) ? 0 : controls[i]->sizeHint().width();
  }
  return widths;
}

WindowLayout ControlStrip::LayoutFor(QSize client) {
  const WindowLayout layout = quoravel::LayoutFor(client, Widths());
  QWidget* controls[kStripControls] = {labels_[0], fields_[0], labels_[1], fields_[1], labels_[2],
                                       fields_[2], applyDate_, stepForward_, stepBack_, simulate_};
  for (int i = 0; i < kStripControls; ++i) controls[i]->setGeometry(layout.controls[i]);
  // Under the fields, in the room their row leaves below them; none when
  // the fields stand on rows of their own.
  const QRect first = layout.controls[kDayLabel], last = layout.controls[kYearEdit];
  int bottom = layout.strip.height();
  for (const QRect& control : layout.controls) {
    if (control.top() > last.bottom()) bottom = std::min(bottom, control.top());
  }
  const bool oneRow = layout.controls[kDayEdit].top() == last.top();
  otherDate_->setGeometry(oneRow ? QRect(first.left(), last.bottom() + 1, last.right() - first.left() + 1,
                                         bottom - last.bottom() - 1)
                                 : QRect());
  ShowOtherDate(otherDate_->text());
  return layout;
}

int ControlStrip::MinimumClientWidth() const { return quoravel::MinimumClientWidth(Widths()); }

namespace {

// Whether `key` is one of the keys of the commands `which` picks.
bool IsKeyOf(const QKeyEvent& key, const std::function<bool(const WindowCommand&)>& which) {
  for (const WindowCommand& command : WindowCommands()) {
    if (!which(command)) continue;
    for (const QKeySequence& keys : CommandKeys(command)) {
      if (key.keyCombination() == keys[0]) return true;
    }
  }
  return false;
}

}  // namespace

bool ControlStrip::eventFilter(QObject* watched, QEvent* event) {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (watched != fields_[i]) continue;
    if (event->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      editing_[i] = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                    reason == Qt::BacktabFocusReason;
    } else if (event->type() == QEvent::FocusOut) {
      editing_[i] = false;
    } else if (event->type() == QEvent::MouseButtonPress) {
      editing_[i] = true;
    }
  }
  if (event->type() != QEvent::ShortcutOverride) return QFrame::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // A focused button keeps the keys that press it.
  if (qobject_cast<QPushButton*>(watched) != nullptr) {
    if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      key->accept();
      return true;
    }
    return false;
  }
  const auto* field = qobject_cast<QLineEdit*>(watched);
  if (field == nullptr) return QFrame::eventFilter(watched, event);
  // A field the user does not type in leaves the picture's keys to it.
  if (!Editing() && IsKeyOf(*key, [](const WindowCommand& c) { return c.scope == KeyScope::Picture; })) return true;
  // The copy key copies the field's selection, and with nothing selected the date.
  if (!field->hasSelectedText() &&
      IsKeyOf(*key, [](const WindowCommand& c) { return c.fieldsKeepKeysOnlyForSelection; })) {
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace quoravel
