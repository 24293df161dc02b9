#include "shell/failure_messages.h"

#include <cerrno>
#include <cstring>

#include "calendar/entry_conversion.h"
#include "file_output/png_file.h"
#include "picture/month_glyphs.h"
#include "shell/entry_messages.h"

namespace quoravel {

namespace {

// The reasons a save fails for that a user can mend; the system's own text
// for the rest.
QString SystemReason(int error) {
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
    default: break;
  }
  return FailureMessages::tr("Systemfehler %1 (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

QString FailureMessages::SaveFailed(const PngWriteError& error, const QString& path) {
  QString reason;
  switch (error.problem()) {
    case PngWriteProblem::System: reason = SystemReason(error.systemError()); break;
    case PngWriteProblem::Stalled: reason = tr("kein Programm las die Daten 10 Sekunden lang"); break;
    case PngWriteProblem::ReadOnly: reason = tr("die Datei ist schreibgeschützt"); break;
    case PngWriteProblem::OthersOpenFile: reason = tr("das ist eine geöffnete Datei eines anderen Programms"); break;
    case PngWriteProblem::PipeNoReader: reason = tr("kein Programm liest aus dieser Pipe"); break;
    case PngWriteProblem::Socket: reason = tr("das ist ein Socket"); break;
    case PngWriteProblem::Terminal: reason = tr("das ist ein Terminal"); break;
    case PngWriteProblem::NotEncoded: reason = tr("das Bild ließ sich nicht als PNG kodieren"); break;
  }
  return tr("Das Bild wurde nicht als „%1“ gespeichert: %2").arg(path, reason);
}

QString FailureMessages::Of(const std::exception& failure) {
  if (const auto* entry = dynamic_cast<const EntryError*>(&failure)) return EntryMessages::Of(*entry);
  if (const auto* missing = dynamic_cast<const ResourceNotFoundError*>(&failure)) {
    return tr("Ressource %1 nicht gefunden").arg(missing->name());
  }
  if (dynamic_cast<const InvalidBitmapError*>(&failure) != nullptr) return tr("Die Bitmap ist ungültig");
  return QString::fromUtf8(failure.what());
}

}  // namespace quoravel
