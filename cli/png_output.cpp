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

std::string PngTargetOf(const CommandLine& line) {
  const auto png = line.Value("png");
  if (!png) throw UsageError("--png FILE is required");
  if (png->empty()) throw UsageError("--png needs a file name");
  if (*png == kPngToStandardOutput && ::isatty(STDOUT_FILENO)) {
    throw UsageError("--png - writes PNG data to standard output, which is a terminal; "
                     "redirect it to a file or a program, or give a file name");
  }
  return *png;
}

void WritePng(const QImage& image, const std::string& target, Output& out) {
  const QByteArray png = EncodePng(image);
  const std::string_view bytes(png.constData(), static_cast<std::size_t>(png.size()));
  if (target == kPngToStandardOutput) {
    out.Put(bytes);
    return;
  }
  out.Flush();  // anything printed before goes out before the file is written
  // Standard output open only for reading (a closed one is held by a
  // read-only /dev/null) cannot take the picture through any of its names.
  const int mode = ::fcntl(STDOUT_FILENO, F_GETFL);
  if (mode >= 0 && (mode & O_ACCMODE) == O_RDONLY && NamesOpenFile(target, STDOUT_FILENO)) {
    throw FileWriteError("cannot write " + Quoted(target) + ": " + std::strerror(EBADF), FileWriteProblem::System,
                         EBADF);
  }
  try {
    WriteFile(target, bytes);
  } catch (const FileWriteError& e) {
    if (e.problem() != FileWriteProblem::Terminal) throw;
    throw UsageError("--png " + Quoted(target) + " is a terminal, which takes no PNG data; " +
                     "give a file name, or redirect --png - to a file or a program");
  }
}

bool IsStandardOutput(const std::string& target) {
  return target == kPngToStandardOutput || NamesOpenFile(target, STDOUT_FILENO);
}

}  // namespace quoravel::cli
