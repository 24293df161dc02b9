// Writes a document made from the programs' own help texts, for the package:
//
//   quoravel-docs man-cli | man-window | bash-completion
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/command_list.h"
#include "packaging/bash_completion.h"
#include "packaging/manual_pages.h"
#include "quoravel_version.h"

// Prints one document to standard output, chosen by the single argument. A missing argument, extra
// arguments or an unknown name print a usage line to standard error and exit with status 2.
int main(int argc, char** argv) {
  using namespace quoravel;
  // Any other argument count gives an empty name, which matches none of the three names.
  const char* what = argc == 2 ? argv[1] : "";
  std::string text;
  if (std::strcmp(what, "man-cli") == 0) {
    text = packaging::CliManualPage(cli::Commands(), QUORAVEL_VERSION, QUORAVEL_RELEASE_DATE);
  } else if (std::strcmp(what, "man-window") == 0) {
    text = packaging::WindowManualPage(QUORAVEL_VERSION, QUORAVEL_RELEASE_DATE);
  } else if (std::strcmp(what, "bash-completion") == 0) {
    text = packaging::CliBashCompletion(cli::Commands());
  } else {
    std::fputs("usage: quoravel-docs man-cli | man-window | bash-completion\n", stderr);
    return 2;
  }
  // Both the write and the flush are checked, so output that cannot be written (such as a full
  // disk or a closed pipe) gives status 1 and a message from perror.
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    std::perror("quoravel-docs");
    return 1;
  }
  return 0;
}
