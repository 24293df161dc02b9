/*
 * Turns failures into one line in the window's language. Of tries the known exception kinds in
 * turn, hands entry errors to EntryMessages and otherwise keeps the exception's own text. Write
 * failures go through WriteReason, which words each FileWriteProblem and passes system errors to
 * SystemReason; SaveFailed and PrintFailed put the path, echoed through EchoedText, before that
 * reason.
 */
#include "shell/failure_messages.h"

#include <cerrno>
#include <cstring>

#include "calendar/entry_conversion.h"
#include "file_output/file_write.h"
#include "messages/echoed_text.h"
#include "picture/month_glyphs.h"
#include "picture/png_encoding.h"
#include "shell/entry_messages.h"

namespace quoravel {

namespace {

// The reasons a write fails for that a user can mend; the system's own text
// for the rest.
QString SystemReason(int error) {
  // EACCES and EPERM get the same wording; any errno not listed here falls to the generic line
  // below.
  switch (error) {
    case ENOSPC: return FailureMessages::tr("auf dem Datenträger ist kein Platz mehr");
    case EDQUOT: return FailureMessages::tr("der zugeteilte Speicherplatz ist aufgebraucht");
    case EACCES:
    case EPERM: return FailureMessages::tr("dafür fehlt die Berechtigung");
    case EROFS: return FailureMessages::tr("das Dateisystem ist schreibgeschützt");
    case ENOENT: return FailureMessages::tr("den Ordner gibt es nicht");
    case ENOTDIR: return FailureMessages::tr("ein Teil des Pfads ist kein Ordner");
    case EISDIR: return FailureMessages::tr("das ist ein Ordner");
    case ENAMETOOLONG: return FailureMessages::tr("der Name ist zu lang");
    case EEXIST: return FailureMessages::tr("eine Datei dieses Namens entstand zugleich");
    case EFBIG: return FailureMessages::tr("die Datei wäre größer, als erlaubt ist");
    default: break;
  }
  // An unlisted errno keeps its number, followed in parentheses by the C library's own
  // description, decoded from the local 8-bit encoding that strerror writes in.
  return FailureMessages::tr("Systemfehler %1 (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

QString FailureMessages::WriteReason(const FileWriteError& error) {
  switch (error.problem()) {
    case FileWriteProblem::System: return SystemReason(error.systemError());
    case FileWriteProblem::Stalled: return tr("kein Programm las die Daten 10 Sekunden lang");
    case FileWriteProblem::ReadOnly: return tr("die Datei ist schreibgeschützt");
    case FileWriteProblem::OthersOpenFile: return tr("das ist eine geöffnete Datei eines anderen Programms");
    case FileWriteProblem::PipeNoReader: return tr("kein Programm liest aus dieser Pipe");
    case FileWriteProblem::Socket: return tr("das ist ein Socket");
    case FileWriteProblem::Terminal: return tr("das ist ein Terminal");
    case FileWriteProblem::Pipe: return tr("das ist eine Pipe, keine Datei");
    case FileWriteProblem::Device: return tr("das ist ein Gerät, keine Datei");
    case FileWriteProblem::Cancelled: return tr("das Schreiben wurde abgebrochen");
  }
  // A problem value outside the cases above falls through to the exception's own text, read as
  // UTF-8.
  return QString::fromUtf8(error.what());
}

QString FailureMessages::Echoed(const QString& text) {
  // The text goes to EchoedText as UTF-8 and comes back, so outside names are escaped and cut
  // short the way every message here echoes them.
  return QString::fromStdString(EchoedText(text.toStdString()));
}

QString FailureMessages::SaveFailed(const FileWriteError& error, const QString& path) {
  return tr("Das Bild wurde nicht als „%1“ gespeichert: %2").arg(Echoed(path), WriteReason(error));
}

QString FailureMessages::PrintFailed(const FileWriteError& error, const QString& path) {
  return tr("Das Arbeitsblatt wurde nicht als „%1“ gespeichert: %2").arg(Echoed(path), WriteReason(error));
}

QString FailureMessages::NoReadOutFont() {
  return tr("Keine installierte Schrift zeichnet die Ziffern und Buchstaben der Anzeigen; installieren Sie eine, "
            "etwa DejaVu Sans");
}

QString FailureMessages::Of(const std::exception& failure) {
  // The first matching kind wins; an exception of none of these kinds shows its what() text.
  if (const auto* entry = dynamic_cast<const EntryError*>(&failure)) return EntryMessages::Of(*entry);
  if (const auto* missing = dynamic_cast<const ResourceNotFoundError*>(&failure)) {
    return tr("Ressource %1 nicht gefunden").arg(missing->name());
  }
  if (dynamic_cast<const InvalidBitmapError*>(&failure) != nullptr) return tr("Die Bitmap ist ungültig");
  if (dynamic_cast<const PngEncodingError*>(&failure) != nullptr) {
    return tr("Das Bild ließ sich nicht als PNG kodieren");
  }
  return QString::fromUtf8(failure.what());
}

}  // namespace quoravel
