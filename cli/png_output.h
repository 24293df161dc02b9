#pragma once
// Writing a picture as PNG for the drawing commands: to standard output when
// the target is "-", else to the file of exactly that name (the bytes given).
// A file is written whole or not at all: the PNG goes to a temporary file in
// the target's folder, which replaces the target only once it is complete,
// so a failed write leaves no file behind and an older file untouched.
#include <QImage>
#include <string>

#include "cli/output.h"

namespace quoravel::cli {

inline constexpr const char* kPngToStandardOutput = "-";

// Throws CliError "cannot write 'NAME': <system reason>" on failure.
void WritePng(const QImage& image, const std::string& target, Output& out);

}  // namespace quoravel::cli
