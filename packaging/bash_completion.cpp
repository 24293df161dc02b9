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
  const std::string_view value = option.valueName;
  if (option.name == std::string_view("correlation")) {
    std::string names;
    for (const NamedCorrelation& c : kNamedCorrelations) names += (names.empty() ? "" : " ") + std::string(c.name);
    return "words \"" + names + "\"";
  }
  if (value == "FILE") return "files";
  if (value.find('|') != std::string_view::npos) {
    std::string words(value);
    for (char& c : words) c = c == '|' ? ' ' : c;
    return "words \"" + words + "\"";
  }
  return "none";
}

}  // namespace

std::string CliBashCompletion(std::span<const cli::CommandDescription* const> commands) {
  std::string commandNames;
  std::string optionsOfCommand;
  std::map<std::string, std::string> valueOfOption;  // "--name" -> completion
  for (const cli::CommandDescription* c : commands) {
    commandNames += std::string(commandNames.empty() ? "" : " ") + c->name;
    std::string options;
    for (const cli::OptionDescription& o : c->options) {
      options += std::string("--") + o.name + " ";
      if (o.valueName) valueOfOption[std::string("--") + o.name] = ValueCompletion(o);
    }
    optionsOfCommand += std::string("    ") + c->name + ") options=\"" + options + "--help\" ;;\n";
  }
  std::string valueCases;
  for (const auto& [option, completion] : valueOfOption) {
    valueCases += "    " + option + ") _quoravel_cli_values " + completion + " ;;\n";
  }
  return "# bash completion for quoravel-cli, made from its command tables.\n"
         "_quoravel_cli_values() {\n"
         "  case \"$1\" in\n"
         "    words) COMPREPLY=($(compgen -W \"$2\" -- \"$cur\")) ;;\n"
         "    files) compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- \"$cur\")) ;;\n"
         "    *) COMPREPLY=() ;;\n"
         "  esac\n"
         "}\n"
         "\n"
         "_quoravel_cli() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} option=\"\"\n"
         "  local commands=\"" + commandNames + "\"\n"
         "  if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
         "    COMPREPLY=($(compgen -W \"$commands help --help --version\" -- \"$cur\"))\n"
         "    return\n"
         "  fi\n"
         "  if [ \"${COMP_WORDS[1]}\" = help ]; then\n"
         "    [ \"$COMP_CWORD\" -eq 2 ] && COMPREPLY=($(compgen -W \"$commands\" -- \"$cur\"))\n"
         "    return\n"
         "  fi\n"
         "  # The value of the option before: \"--opt value\", or \"--opt=value\",\n"
         "  # which bash splits at the \"=\".\n"
         "  if [ \"$cur\" = \"=\" ]; then\n"
         "    option=$prev cur=\"\"\n"
         "  elif [ \"$prev\" = \"=\" ] && [ \"$COMP_CWORD\" -ge 3 ]; then\n"
         "    option=${COMP_WORDS[COMP_CWORD-2]}\n"
         "  else\n"
         "    option=$prev\n"
         "  fi\n"
         "  case \"$option\" in\n" +
         valueCases +
         "    *) option=\"\" ;;\n"
         "  esac\n"
         "  [ -n \"$option\" ] && return\n"
         "  local options=\"\"\n"
         "  case \"${COMP_WORDS[1]}\" in\n" +
         optionsOfCommand +
         "  esac\n"
         "  [[ \"$cur\" == -* ]] && COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
         "}\n"
         "complete -F _quoravel_cli quoravel-cli\n";
}

}  // namespace quoravel::packaging
