/*
 * Builds the text of a bash completion script for quoravel-cli from the command descriptions it is
 * given. ValueCompletion turns one option into the argument of the script's `_quoravel_cli_values`
 * helper: a word list, "files" or "none". CliBashCompletion collects three pieces: the command
 * names, one `case` branch of options per command, and one `case` branch per option that takes a
 * value. It then splices them into a fixed script at three points. In the finished script, a value
 * is completed after an option that takes one; otherwise the command's options are offered only
 * once the typed word starts with "-".
 */
#include "packaging/bash_completion.h"

#include <map>
#include <string_view>

#include "calendar/correlation.h"
#include "cli/help_text.h"

namespace quoravel::packaging {
namespace {

// What follows an option: its value names "a|b" the choices; the correlation
// takes the names of the list; a FILE is a file name.
std::string ValueCompletion(const cli::OptionDescription& option) {
  // Called only for options whose value name is set, so the view always has a string to read.
  const std::string_view value = option.valueName;
  // Checked before the value name, so the correlation's value name plays no part.
  if (option.name == std::string_view("correlation")) {
    std::string names;
    // Names joined by single spaces, with no leading space, as `compgen -W` takes them.
    for (const NamedCorrelation& c : kNamedCorrelations) names += (names.empty() ? "" : " ") + std::string(c.name);
    return "words \"" + names + "\"";
  }
  if (value == "FILE") return "files";
  // A value name such as "a|b|c" becomes the word list "a b c".
  if (value.find('|') != std::string_view::npos) {
    std::string words(value);
    for (char& c : words) c = c == '|' ? ' ' : c;
    return "words \"" + words + "\"";
  }
  // The option still gets a branch, so the script offers nothing after it rather than falling
  // through to the option list.
  return "none";
}

}  // namespace

std::string CliBashCompletion(std::span<const cli::CommandDescription* const> commands) {
  std::string commandNames;
  std::string optionsOfCommand;
  // Keyed by option, so an option shared by several commands gets one branch, holding the
  // completion of the last command seen; the map also sorts the branches by name.
  std::map<std::string, std::string> valueOfOption;  // "--name" -> completion
  for (const cli::CommandDescription* c : commands) {
    commandNames += std::string(commandNames.empty() ? "" : " ") + c->name;
    std::string options;
    for (const cli::OptionDescription& o : c->options) {
      options += std::string("--") + o.name + " ";
      if (o.valueName) valueOfOption[std::string("--") + o.name] = ValueCompletion(o);
    }
    // Gives a branch such as `    show) options="--from --to --quiet --help" ;;`; every command
    // also offers --quiet and --help.
    optionsOfCommand += std::string("    ") + c->name + ") options=\"" + options + "--quiet --help\" ;;\n";
  }
  std::string valueCases;
  for (const auto& [option, completion] : valueOfOption) {
    // Gives a branch such as `    --input) _quoravel_cli_values files ;;`.
    valueCases += "    " + option + ") _quoravel_cli_values " + completion + " ;;\n";
  }
  // The three pieces go into the `commands` variable, the option `case` and the command `case`.
  // The script's own `*) option=""` branch lets a word after an option without a value fall
  // through to option completion.
  return R"sh(# bash completion for quoravel-cli, made from its command tables.

# A partly typed word as the shell will read it: quotes and backslashes
# taken off, so "my\ fi" and 'my fi' both look for names beginning "my fi".
_quoravel_cli_dequote() {
  local word=$1 out="" quote="" c i
  for ((i = 0; i < ${#word}; i++)); do
    c=${word:i:1}
    if [ -n "$quote" ]; then
      if [ "$c" = "$quote" ]; then quote=""; else out+=$c; fi
    elif [ "$c" = "'" ] || [ "$c" = '"' ]; then
      quote=$c
    elif [ "$c" = '\' ]; then
      i=$((i + 1))
      out+=${word:i:1}
    else
      out+=$c
    fi
  done
  printf '%s' "$out"
}

_quoravel_cli_values() {
  case "$1" in
    words) COMPREPLY=($(compgen -W "$2" -- "$cur")) ;;
    # One name a line, so a name with blanks stays one word; readline quotes
    # it again when it inserts it.
    files)
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -f -- "$(_quoravel_cli_dequote "$cur")") ;;
    *) COMPREPLY=() ;;
  esac
}

_quoravel_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} option=""
  local commands=")sh" + commandNames + R"sh("
  if [ "$COMP_CWORD" -eq 1 ]; then
    COMPREPLY=($(compgen -W "$commands help --help --version" -- "$cur"))
    return
  fi
  if [ "${COMP_WORDS[1]}" = help ]; then
    [ "$COMP_CWORD" -eq 2 ] && COMPREPLY=($(compgen -W "$commands" -- "$cur"))
    return
  fi
  # The value of the option before: "--opt value", or "--opt=value",
  # which bash splits at the "=".
  if [ "$cur" = "=" ]; then
    option=$prev cur=""
  elif [ "$prev" = "=" ] && [ "$COMP_CWORD" -ge 3 ]; then
    option=${COMP_WORDS[COMP_CWORD-2]}
  else
    option=$prev
  fi
  case "$option" in
)sh" + valueCases +
         R"sh(    *) option="" ;;
  esac
  [ -n "$option" ] && return
  local options=""
  case "${COMP_WORDS[1]}" in
)sh" + optionsOfCommand +
         R"sh(  esac
  [[ "$cur" == -* ]] && COMPREPLY=($(compgen -W "$options" -- "$cur"))
}
complete -F _quoravel_cli quoravel-cli
)sh";
}

}  // namespace quoravel::packaging
