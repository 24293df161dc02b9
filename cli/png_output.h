#pragma once
// The --png option of the drawing commands: "-" writes the PNG to standard
// output, any other text names a file, written by file_output/file_write.h.
#include <QImage>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli/output.h"

namespace quoravel::cli {

inline constexpr const char* kPngToStandardOutput = "-";

// The --png value. Throws UsageError when it is missing or empty, or when it
// is "-" and standard output is a terminal.
std::string PngTargetOf(const CommandLine& line);

// Throws on failure: "cannot write 'NAME': <reason>" for a file, WriteError
// for standard output, UsageError for a file name that leads to a terminal.
void WritePng(const QImage& image, const std::string& target, Output& out);

// The same for any file a drawing command writes: `option` names the option
// ("--pdf"), `kind` what it holds ("PDF").
std::string OutputTargetOf(const CommandLine& line, const std::string& option, const std::string& kind);
void WriteOutputFile(std::string_view bytes, const std::string& target, Output& out, const std::string& option,
                     const std::string& kind);

// Whether the target is where standard output goes, by name or by file.
bool IsStandardOutput(const std::string& target);

}  // namespace quoravel::cli
