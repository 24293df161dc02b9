#include "picture/fontconfig_start.h"

#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <vector>

#include "messages/echoed_text.h"

namespace quoravel {

std::string FontconfigLine(const std::string& printed) {
  std::vector<std::string> lines;
  std::istringstream in(printed);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  if (lines.empty()) return "";
  std::size_t same = 0;
  for (const std::string& line : lines) same += line == lines.front();
  std::string said = lines.front();
  if (same > 1) said += " (" + std::to_string(same) + " times)";
  if (lines.size() > same) said += " and " + std::to_string(lines.size() - same) + " more from fontconfig";
  return MessageLine(said);
}

void StartFontconfig(const std::function<void(const std::string& line)>& say) {
  std::fflush(stderr);
  const int caught = ::memfd_create("fontconfig-messages", MFD_CLOEXEC);
  const int saved = caught >= 0 ? ::dup(STDERR_FILENO) : -1;
  if (saved < 0 || ::dup2(caught, STDERR_FILENO) < 0) {
    FcInit();
    if (caught >= 0) ::close(caught);
    if (saved >= 0) ::close(saved);
    return;
  }
  FcInit();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::string printed;
  char buffer[4096];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(caught, buffer, sizeof buffer, at);
    if (n <= 0) break;
    printed.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
  ::close(caught);
  if (const std::string line = FontconfigLine(printed); !line.empty()) say(line);
}

}  // namespace quoravel
