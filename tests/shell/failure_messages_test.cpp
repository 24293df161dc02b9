#include "shell/failure_messages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <cerrno>

#include "calendar/entry_conversion.h"
#include "file_output/png_file.h"
#include "picture/month_glyphs.h"

namespace quoravel {
namespace {

// The English of the writer stays its own (the command line prints it);
// the window words the kind.
TEST(FailureMessages, ASaveFailureIsWordedByItsKind) {
  const struct {
    PngWriteProblem problem;
    int systemError;
    const char* reason;
  } cases[] = {
      {PngWriteProblem::System, ENOSPC, "auf dem Datenträger ist kein Platz mehr"},
      {PngWriteProblem::System, EACCES, "dafür fehlt die Berechtigung"},
      {PngWriteProblem::System, ENOENT, "den Ordner gibt es nicht"},
      {PngWriteProblem::Stalled, 0, "kein Programm las die Daten 10 Sekunden lang"},
      {PngWriteProblem::ReadOnly, 0, "die Datei ist schreibgeschützt"},
      {PngWriteProblem::PipeNoReader, 0, "kein Programm liest aus dieser Pipe"},
      {PngWriteProblem::Terminal, 0, "das ist ein Terminal"},
      {PngWriteProblem::NotEncoded, 0, "das Bild ließ sich nicht als PNG kodieren"},
  };
  for (const auto& c : cases) {
    const PngWriteError error("cannot write 'x.png': whatever the system said", c.problem, c.systemError);
    EXPECT_EQ(FailureMessages::SaveFailed(error, "/tmp/x.png"),
              QString::fromUtf8("Das Bild wurde nicht als „/tmp/x.png“ gespeichert: ") + QString::fromUtf8(c.reason));
  }
  // A reason no user can mend names the system's error.
  const PngWriteError odd("cannot write 'x.png': Input/output error", PngWriteProblem::System, EIO);
  EXPECT_TRUE(FailureMessages::SaveFailed(odd, "x.png").contains(QStringLiteral("Systemfehler %1").arg(EIO)));
}

TEST(FailureMessages, SpeakTheWindowsLanguage) {
  const PngWriteError full("cannot write 'x.png': No space left on device", PngWriteProblem::System, ENOSPC);
  const EntryError notANumber(EntryProblem::NotAWholeNumber, EntryField::Day, "zwei");
  const struct {
    const char* translation;
    const char* saveFailed;
    const char* missingGlyph;
    const char* badBitmap;
  } languages[] = {
      {nullptr, "Das Bild wurde nicht als „x.png“ gespeichert: auf dem Datenträger ist kein Platz mehr",
       "Ressource M_3 nicht gefunden", "Die Bitmap ist ungültig"},
      {":/i18n/quoravel_en.qm", "The picture was not saved as 'x.png': there is no room left on the disk",
       "Resource M_3 not found", "Bitmap image is not valid"},
      {":/i18n/quoravel_es.qm", "La imagen no se guardó como 'x.png': no queda espacio en el disco",
       "No se encontró el recurso M_3", "La imagen de mapa de bits no es válida"},
  };
  for (const auto& language : languages) {
    QTranslator translator;
    if (language.translation != nullptr) {
      ASSERT_TRUE(translator.load(QString::fromLatin1(language.translation)));
      QCoreApplication::installTranslator(&translator);
    }
    const QString saved = FailureMessages::SaveFailed(full, "x.png");
    const QString missing = FailureMessages::Of(ResourceNotFoundError("M_3"));
    const QString bitmap = FailureMessages::Of(InvalidBitmapError());
    // An entry error reaches the box as the entry fields word it.
    const QString entry = FailureMessages::Of(notANumber);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(saved, QString::fromUtf8(language.saveFailed));
    EXPECT_EQ(missing, QString::fromUtf8(language.missingGlyph));
    EXPECT_EQ(bitmap, QString::fromUtf8(language.badBitmap));
    EXPECT_TRUE(entry.contains("zwei")) << entry.toStdString();
  }
  EXPECT_EQ(FailureMessages::Of(std::runtime_error("its own words")), "its own words");
}

}  // namespace
}  // namespace quoravel
