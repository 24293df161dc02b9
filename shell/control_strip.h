#pragma once
// The strip along the window's foot: the day, month and year fields with
// their labels, "Datum übernehmen", the two day-step buttons and the
// simulation switch. The buttons trigger the window's actions, whose table
// names them; the switch's caption shows what a click will do. The strip
// knows what was typed since the date was last written into the fields.
#include <QCoreApplication>
#include <QFrame>
#include <QString>
#include <array>

#include "calendar/civil_date.h"
#include "shell/window_layout.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quoravel {

class ControlStrip : public QFrame {
  Q_DECLARE_TR_FUNCTIONS(ControlStrip)

 public:
  explicit ControlStrip(QWidget* parent);

  // The buttons trigger these actions (their texts are the buttons'
  // captions); the fields take the actions whose keys work in them.
  void Bind(QAction* applyDate, QAction* stepForward, QAction* stepBack, QAction* simulate);
  void AddFieldAction(QAction* action);

  // The fields' texts: day, month, year.
  std::array<QString, 3> TypedDate() const;
  // Writes the date into the fields. With `keepTyping` a field that has
  // the focus or was typed into since it was written keeps its text.
  void WriteDate(const CivilDate& date, bool keepTyping = false);
  // A line under the fields for what the date is in another calendar (the
  // Julian date of a day before the Gregorian reform); empty: none.
  void ShowOtherDate(const QString& text);
  // A typed date that waits to be accepted is kept whole meanwhile.
  void HoldTypedDate(bool hold) { holdTyped_ = hold; }

  // Places the controls for a client of `client`, returning where the
  // strip and the picture go; and the narrowest client that fits them.
  WindowLayout LayoutFor(QSize client);
  int MinimumClientWidth() const;

  QLineEdit* FirstField() const { return fields_[0]; }
  // Whether the user types in a field: one clicked, reached by Tab or typed
  // into keeps the picture's plain keys for itself until it loses the focus.
  bool Editing() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  StripWidths Widths() const;

  std::array<QLineEdit*, 3> fields_{};
  std::array<QLabel*, 3> labels_{};
  QLabel* otherDate_;
  QPushButton* applyDate_;
  QPushButton* stepForward_;
  QPushButton* stepBack_;
  QPushButton* simulate_;
  std::array<bool, 3> typed_{};    // typed into since last written
  std::array<bool, 3> editing_{};  // chosen by the user since it took the focus
  bool holdTyped_ = false;
};

}  // namespace quoravel
