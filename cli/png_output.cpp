#include "cli/png_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "file_output/file_write.h"
#include "messages/typed_text.h"
#include "picture/png_encoding.h"

namespace quoravel::cli {

std::string OutputTargetOf(const CommandLine& line, const std::string& option, const std::string& kind) {
  const auto target = line.Value(option.substr(2));
  if (!target) throw UsageError(option + " FILE is required");
  if (target->empty()) throw UsageError(option + " needs a file name");
  if (*target == kPngToStandardOutput && ::isatty(STDOUT_FILENO)) {
    throw UsageError(option + " - writes " + kind + " data to standard output, which is a terminal; "
                     "redirect it to a file or a program, or give a file name");
  }
  return *target;
}

std::string PngTargetOf(const CommandLine& line) { return OutputTargetOf(line, "--png", "PNG"); }

void WriteOutputFile(std::string_view bytes, const std::string& target, Output& out, const std::string& option,
                     const std::string& kind) {
  if (target == kPngToStandardOutput) {
    out.Put(bytes);
    return;
  }
  out.Flush();  // anything printed before goes out before the file is written
  // Standard output open only for reading (a closed one is held by a
  // read-only /dev/null) cannot take the file through any of its names.
  const int mode = ::fcntl(STDOUT_FILENO, F_GETFL);
  if (mode >= 0 && (mode & O_ACCMODE) == O_RDONLY && NamesOpenFile(target, STDOUT_FILENO)) {
    throw FileWriteError("cannot write " + Quoted(target) + ": " + std::strerror(EBADF), FileWriteProblem::System,
                         EBADF);
  }
  try {
    WriteFile(target, bytes);
  } catch (const FileWriteError& e) {
    if (e.problem() != FileWriteProblem::Terminal) throw;
    throw UsageError(option + " " + Quoted(target) + " is a terminal, which takes no " + kind + " data; " +
                     "give a file name, or redirect " + option + " - to a file or a program");
  }
}

void WritePng(const QImage& image, const std::string& target, Output& out) {
  const QByteArray png = EncodePng(image);
  WriteOutputFile(std::string_view(png.constData(), static_cast<std::size_t>(png.size())), target, out, "--png",
                  "PNG");
}

bool IsStandardOutput(const std::string& target) {
  return target == kPngToStandardOutput || NamesOpenFile(target, STDOUT_FILENO);
}

}  // namespace quoravel::cli
