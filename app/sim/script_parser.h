#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/sim/script_command.h"

namespace sim {

struct ParsedLine {
  std::optional<ScriptCommand> command;  // none for a blank or comment line
  std::string error;                     // why the line is not a command
};

// Reads one script line. A '#' at the start of the line or after a space,
// outside double quotes, starts a comment (so JSON texts and stored texts may
// still hold one).
ParsedLine ParseScriptLine(std::string_view line);

}  // namespace sim
