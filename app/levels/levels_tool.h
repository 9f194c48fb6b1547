#pragma once
#include <ostream>
#include <string_view>
#include <vector>

namespace levels {

inline constexpr const char* kUsage =
    "usage: corvalle-levels validate FILE...\n"
    "       corvalle-levels export IN.json --out DIR [--name NAME]";

// Runs one command line (the arguments after the program name). Reports go
// to `out`, usage errors to `err`. Exit codes: 0 done, 1 a level with
// problems or not exported, 2 a bad command line.
int RunLevelsTool(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

}  // namespace levels
