/*
 * Tests the functions that turn a failure into the one line the window shows. A save or print
 * failure is worded from its FileWriteProblem kind and system error, never from the writer's own
 * English text, and the file name it echoes is escaped and cut. The same failures are then read
 * under no translator and under the English and Spanish translators, which shows the untranslated
 * wording is German. An exception of no known kind passes its own text through unchanged.
 */
#include "shell/failure_messages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <cerrno>

#include "calendar/entry_conversion.h"
#include "file_output/file_write.h"
#include "picture/png_encoding.h"
#include "picture/month_glyphs.h"

namespace quoravel {
namespace {

// The English of the writer stays its own (the command line prints it);
// the window words the kind.
TEST(FailureMessages, ASaveFailureIsWordedByItsKind) {
  // Each case pairs a problem kind and a system error with the German reason expected after the
  // fixed lead; systemError is 0 where the kind alone decides the reason.
  const struct {
    FileWriteProblem problem;
    int systemError;
    const char* reason;
  } cases[] = {
      {FileWriteProblem::System, ENOSPC, "auf dem Datenträger ist kein Platz mehr"},
      {FileWriteProblem::System, EACCES, "dafür fehlt die Berechtigung"},
      {FileWriteProblem::System, ENOENT, "den Ordner gibt es nicht"},
      {FileWriteProblem::Stalled, 0, "kein Programm las die Daten 10 Sekunden lang"},
      {FileWriteProblem::ReadOnly, 0, "die Datei ist schreibgeschützt"},
      {FileWriteProblem::PipeNoReader, 0, "kein Programm liest aus dieser Pipe"},
      {FileWriteProblem::Terminal, 0, "das ist ein Terminal"},
      {FileWriteProblem::Pipe, 0, "das ist eine Pipe, keine Datei"},
      {FileWriteProblem::Device, 0, "das ist ein Gerät, keine Datei"},
      {FileWriteProblem::Cancelled, 0, "das Schreiben wurde abgebrochen"},
  };
  for (const auto& c : cases) {
    // The writer's text is the same in every case, so each match shows the reason comes from the
    // problem and the error number, not from this text.
    const FileWriteError error("cannot write 'x.png': whatever the system said", c.problem, c.systemError);
    EXPECT_EQ(FailureMessages::SaveFailed(error, "/tmp/x.png"),
              QString::fromUtf8("Das Bild wurde nicht als „/tmp/x.png“ gespeichert: ") + QString::fromUtf8(c.reason));
  }
  // A name from outside is echoed as every message echoes it: escaped, cut.
  const FileWriteError full("cannot write: whatever", FileWriteProblem::System, ENOSPC);
  EXPECT_EQ(FailureMessages::SaveFailed(full, QString::fromUtf8("/tmp/\u202eevil\ngnp.exe")),
            QString::fromUtf8("Das Bild wurde nicht als „/tmp/\\u202eevil\\ngnp.exe“ gespeichert: auf dem "
                              "Datenträger ist kein Platz mehr"));
  // A name of 300 characters is cut to its first 40 and an ellipsis inside the quotes; PrintFailed
  // words the same failure with the worksheet as its subject.
  EXPECT_EQ(FailureMessages::PrintFailed(full, QString(300, QChar('a'))),
            QString::fromUtf8("Das Arbeitsblatt wurde nicht als „") + QString(40, QChar('a')) +
                QString::fromUtf8("…“ gespeichert: auf dem Datenträger ist kein Platz mehr"));
  // A reason no user can mend names the system's error.
  const FileWriteError odd("cannot write 'x.png': Input/output error", FileWriteProblem::System, EIO);
  // EIO has no wording of its own, so the line names the error number; it is built with arg
  // because the number differs between systems.
  EXPECT_TRUE(FailureMessages::SaveFailed(odd, "x.png").contains(QStringLiteral("Systemfehler %1").arg(EIO)));
}

TEST(FailureMessages, SpeakTheWindowsLanguage) {
  const FileWriteError full("cannot write 'x.png': No space left on device", FileWriteProblem::System, ENOSPC);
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
  // The first row installs no translator, so its expected text is the untranslated source wording.
  for (const auto& language : languages) {
    QTranslator translator;
    if (language.translation != nullptr) {
      // Stopping here on a failed load keeps a missing resource from being checked as German a
      // second time.
      ASSERT_TRUE(translator.load(QString::fromLatin1(language.translation)));
      QCoreApplication::installTranslator(&translator);
    }
    // All four messages are made while the translator is installed; it is removed before the
    // checks because it is a local destroyed at the end of each pass, and the next row installs
    // its own.
    const QString saved = FailureMessages::SaveFailed(full, "x.png");
    const QString missing = FailureMessages::Of(ResourceNotFoundError("M_3"));
    const QString bitmap = FailureMessages::Of(InvalidBitmapError());
    // An entry error reaches the box as the entry fields word it.
    const QString entry = FailureMessages::Of(notANumber);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(saved, QString::fromUtf8(language.saveFailed));
    EXPECT_EQ(missing, QString::fromUtf8(language.missingGlyph));
    EXPECT_EQ(bitmap, QString::fromUtf8(language.badBitmap));
    // Only the echo of the typed text is checked here; the wording itself is what the entry fields
    // give.
    EXPECT_TRUE(entry.contains("zwei")) << entry.toStdString();
  }
  // No translator is installed any more; an exception of no known kind shows its what() text as it
  // stands.
  EXPECT_EQ(FailureMessages::Of(std::runtime_error("its own words")), "its own words");
  EXPECT_EQ(FailureMessages::Of(PngEncodingError()), QString::fromUtf8("Das Bild ließ sich nicht als PNG kodieren"));
}

}  // namespace
}  // namespace quoravel
