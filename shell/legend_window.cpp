#include "shell/legend_window.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <functional>

#include "calendar/long_count.h"
#include "picture/glyph_font.h"
#include "picture/month_glyphs.h"
#include "shell/picture_names.h"
#include "shell/window_commands.h"
#include "shell/window_placement.h"

namespace quoravel {
namespace {

constexpr int kGlyphPixels = 48;  // a day sign half again the ring's size
constexpr int kMonthScale = 2;    // a month glyph at twice the band's size
constexpr int kColumns = 2;

QLabel* Heading(const QString& text) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  font.setBold(true);
  font.setPixelSize(15);
  label->setFont(font);
  return label;
}

QLabel* DaySignGlyph(int sign) {
  auto* glyph = new QLabel(QString(QChar(DaySignChar(sign))));
  QFont font(GlyphFontFamily());
  font.setPixelSize(kGlyphPixels);
  glyph->setFont(font);
  glyph->setAlignment(Qt::AlignCenter);
  glyph->setMinimumSize(kGlyphPixels + 8, kGlyphPixels + 8);
  return glyph;
}

QLabel* MonthGlyph(int month) {
  auto* glyph = new QLabel;
  const QImage image = LoadMonthGlyph(ResourceAssetBytes, month);
  // Whole pixels, each doubled: the bitmap's own drawing, not smoothed.
  glyph->setPixmap(QPixmap::fromImage(image.scaled(image.size() * kMonthScale, Qt::IgnoreAspectRatio,
                                                   Qt::FastTransformation)));
  glyph->setAlignment(Qt::AlignCenter);
  return glyph;
}

// Pairs of a picture and its name, in kColumns columns.
void AddEntries(QGridLayout* grid, int firstRow, int count, const std::function<QLabel*(int)>& picture,
                const std::function<QString(int)>& name) {
  const int rows = (count + kColumns - 1) / kColumns;
  for (int i = 0; i < count; ++i) {
    const int row = firstRow + i % rows, column = 2 * (i / rows);
    grid->addWidget(picture(i), row, column);
    grid->addWidget(new QLabel(name(i)), row, column + 1);
  }
}

}  // namespace

LegendWindow::LegendWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Legend"));
  setWindowTitle(tr("Legende"));
  setModal(false);

  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->setHorizontalSpacing(12);
  int row = 0;
  auto* reading = new QLabel(
      tr("So liest man die Räder: Die Zahl auf dem kleinen Rad und das Tageszeichen auf dem Ring, "
         "die rechts an ihrem Eingriff stehen, sind das Tzolk'in-Datum; Tag und Monat auf dem großen "
         "Rad, wo es in den Ring greift, sind das Haab'-Datum. Die Glyphen über der Langen Zählung "
         "zeigen ihre fünf Ziffern als Tageszeichen."));
  reading->setWordWrap(true);
  grid->addWidget(reading, row++, 0, 1, 2 * kColumns);

  grid->addWidget(Heading(tr("Die zwanzig Tageszeichen")), row++, 0, 1, 2 * kColumns);
  AddEntries(grid, row, 20, DaySignGlyph,
             [](int sign) { return QStringLiteral("%1  %2").arg(sign + 1).arg(PictureNames::DaySignName(sign)); });
  row += 10;

  grid->addWidget(Heading(tr("Die neunzehn Monate")), row++, 0, 1, 2 * kColumns);
  AddEntries(grid, row, kMonthGlyphs, MonthGlyph,
             [](int month) { return QStringLiteral("%1  %2").arg(month + 1).arg(PictureNames::MonthName(month)); });
  row += (kMonthGlyphs + 1) / 2;

  grid->addWidget(Heading(tr("Tasten")), row++, 0, 1, 2 * kColumns);
  // The keys of the window's commands, as the menus bind them, each with
  // the command's name and where its keys work.
  struct KeyRow {
    QString keys, meaning;
  };
  std::vector<KeyRow> keys;
  for (const WindowCommand& command : WindowCommands()) {
    const QString names = CommandKeyNames(command);
    if (names.isEmpty()) continue;
    QString meaning = CommandText(command, true);
    if (command.scope == KeyScope::DateField) meaning = tr("%1 (in einem Datumsfeld)").arg(meaning);
    keys.push_back({names, meaning});
  }
  // The keys in a grid of their own, so their names do not widen the glyphs' column.
  auto* keyGrid = new QGridLayout;
  keyGrid->setHorizontalSpacing(12);
  int keyRow = 0;
  for (const auto& key : keys) {
    auto* name = new QLabel(key.keys);
    name->setObjectName(QStringLiteral("keyNames"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    keyGrid->addWidget(name, keyRow, 0);
    keyGrid->addWidget(new QLabel(key.meaning), keyRow++, 1);
  }
  keyGrid->setColumnStretch(1, 1);
  grid->addLayout(keyGrid, row++, 0, 1, 2 * kColumns);
  // The names take the room the glyphs leave, so each glyph stands by its name.
  for (int column = 1; column < 2 * kColumns; column += 2) grid->setColumnStretch(column, 1);

  auto* scroll = new QScrollArea;
  scroll->setWidget(page);
  scroll->setWidgetResizable(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll);
  layout->addWidget(buttons);
  // The page scrolls, so the window may be as small as the room; the Close
  // button stays below the page.
  const QSize wanted(page->sizeHint().width() + 40, 600);
  resize(wanted);
  placement_ = std::make_unique<WindowPlacement>(*this, [wanted](QSize room) { return wanted.boundedTo(room); });
}

LegendWindow::~LegendWindow() = default;

void LegendWindow::PlaceWithin(const QRect& room) { placement_->PlaceWithin(room); }

void LegendWindow::setVisible(bool visible) {
  if (visible) placement_->PlaceBeforeShowing();
  QDialog::setVisible(visible);
}

}  // namespace quoravel
