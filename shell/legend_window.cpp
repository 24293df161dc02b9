#include "shell/legend_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <functional>

#include "calendar/long_count.h"
#include "picture/month_glyphs.h"
#include "shell/page_pictures.h"
#include "shell/picture_names.h"
#include "shell/window_commands.h"

namespace quoravel {
namespace {

// Sizes in body heights: a day sign half again the ring's size at a desk,
// a month glyph at twice the band's, a digit as large as a day sign's ink.
constexpr double kDaySignEm = 3.7;
constexpr double kMonthEm = 4.8;
constexpr double kDigitEm = 2.6;
constexpr double kColumnGapEm = 0.9;
constexpr int kColumns = 2;
constexpr int kDigitColumns = 4;

// Pairs of a picture and its name, in `columns` columns, filled down.
void AddEntries(QGridLayout* grid, int firstRow, int count, int columns, const std::function<QLabel*(int)>& picture,
                const std::function<QLabel*(int)>& name) {
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    const int row = firstRow + i % rows, column = 2 * (i / rows);
    grid->addWidget(picture(i), row, column);
    grid->addWidget(name(i), row, column + 1);
  }
}

}  // namespace

LegendWindow::LegendWindow(QWidget* parent) : PageWindow(parent, QStringLiteral("Legend")) {
  setWindowTitle(tr("Legende"));

  auto* column = new QVBoxLayout(Page());
  Space(column, kColumnGapEm);
  reading_ = Paragraph(ReadingText());
  reading_->setObjectName(QStringLiteral("reading"));
  column->addWidget(reading_);

  auto* signs = new QGridLayout;
  Space(signs, kColumnGapEm);
  column->addWidget(Heading(tr("Die zwanzig Tageszeichen")));
  AddEntries(
      signs, 0, 20, kColumns,
      [this](int sign) {
        QLabel* glyph = Glyphs(QString(QChar(DaySignChar(sign))), kDaySignEm);
        glyph->setObjectName(QStringLiteral("daySign"));
        return glyph;
      },
      [this](int sign) { return Text(QStringLiteral("%1  %2").arg(sign + 1).arg(PictureNames::DaySignName(sign))); });
  column->addLayout(signs);

  auto* months = new QGridLayout;
  Space(months, kColumnGapEm);
  column->addWidget(Heading(tr("Die neunzehn Monate")));
  AddEntries(
      months, 0, kMonthGlyphs, kColumns,
      [this](int month) {
        QLabel* glyph = Picture([month](int pixels) { return MonthGlyphPicture(month, pixels); }, kMonthEm);
        glyph->setObjectName(QStringLiteral("monthGlyph"));
        return glyph;
      },
      [this](int month) { return Text(QStringLiteral("%1  %2").arg(month + 1).arg(PictureNames::MonthName(month))); });
  column->addLayout(months);

  auto* digits = new QGridLayout;
  Space(digits, kColumnGapEm);
  column->addWidget(Heading(tr("Die Ziffern der Langen Zählung")));
  AddEntries(
      digits, 0, 20, kDigitColumns,
      [this](int digit) {
        QLabel* glyph = Picture([this, digit](int pixels) { return DigitPicture(digit, numerals_, pixels); }, kDigitEm);
        glyph->setObjectName(QStringLiteral("digit"));
        digits_.push_back(glyph);
        return glyph;
      },
      [this](int digit) { return Text(QString::number(digit)); });
  column->addLayout(digits);

  // The keys of the window's commands, as the menus bind them, each with
  // the command's name and where its keys work; in a grid of their own, so
  // their names do not widen the glyphs' columns.
  column->addWidget(Heading(tr("Tasten")));
  auto* keys = new QGridLayout;
  Space(keys, kColumnGapEm);
  int row = 0;
  for (const WindowCommand& command : WindowCommands()) {
    const QString names = CommandKeyNames(command);
    if (names.isEmpty()) continue;
    QString meaning = CommandText(command, true);
    if (command.scope == KeyScope::DateField) meaning = tr("%1 (in einem Datumsfeld)").arg(meaning);
    QLabel* name = Text(names, 1.0, true);
    name->setObjectName(QStringLiteral("keyNames"));
    keys->addWidget(name, row, 0);
    keys->addWidget(Text(meaning), row++, 1);
  }
  keys->setColumnStretch(1, 1);
  column->addLayout(keys);
  column->addStretch(1);
  // The names take the room the glyphs leave, so each glyph stands by its name.
  for (QGridLayout* grid : {signs, months}) {
    for (int c = 1; c < 2 * kColumns; c += 2) grid->setColumnStretch(c, 1);
  }
  for (int c = 1; c < 2 * kDigitColumns; c += 2) digits->setColumnStretch(c, 1);
  PageBuilt();
}

QString LegendWindow::ReadingText() const {
  const QString gears =
      tr("So liest man die Räder: Die Zahl auf dem kleinen Rad und das Tageszeichen auf dem Ring, "
         "die rechts an ihrem Eingriff stehen, sind das Tzolk'in-Datum; Tag und Monat auf dem großen "
         "Rad, wo es in den Ring greift, sind das Haab'-Datum.");
  const QString numerals =
      numerals_ == LongCountNumerals::BarDot
          ? tr("Die Zeichen über der Langen Zählung schreiben ihre fünf Ziffern als Maya-Zahlen: "
               "ein Punkt ist 1, ein Balken 5, die Muschel 0.")
          : tr("Die Glyphen über der Langen Zählung zeigen ihre fünf Ziffern als Tageszeichen; "
               "welches Zeichen welche Ziffer ist, zeigen die Ziffern unten.");
  return gears + QLatin1Char(' ') + numerals;
}

void LegendWindow::SetNumerals(LongCountNumerals numerals) {
  if (numerals == numerals_) return;
  numerals_ = numerals;
  reading_->setText(ReadingText());
  for (int digit = 0; digit < static_cast<int>(digits_.size()); ++digit) {
    Redraw(digits_[digit], [this, digit](int pixels) { return DigitPicture(digit, numerals_, pixels); });
  }
}

}  // namespace quoravel
