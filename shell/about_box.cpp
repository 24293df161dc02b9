/*
 * Shows the program's about box: its name, version and licence, with German source text that is
 * translated in the MainWindow context.
 */
#include "shell/about_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "quoravel_version.h"

namespace quoravel {

namespace {

// Borrows the MainWindow translation context, so these strings are translated along with the main
// window's.
class AboutText {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

}  // namespace

void ShowAboutBox(QWidget* parent) {
  // The version fills %1 after translation, so each translation must keep that placeholder.
  QMessageBox::about(parent, AboutText::tr("Über Quoravel"),
                     AboutText::tr("<p><b>Quoravel %1</b></p>"
                                   "<p>Die Kalenderrunde der Maya als Räderwerk: wie der Tzolk'in und der "
                                   "Haab' ineinandergreifen, Tag für Tag.</p>"
                                   "<p>Freie Software unter der MIT-Lizenz.</p>")
                         .arg(QStringLiteral(QUORAVEL_VERSION)));
}

}  // namespace quoravel
