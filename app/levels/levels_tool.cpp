/*
 * Picks the command from the first argument, checks the rest and hands them to ValidateLevels or
 * ExportLevel. Bad command lines end in Usage, while the exit codes of the commands pass through
 * unchanged.
 */
#include "app/levels/levels_tool.h"

#include <filesystem>
#include <optional>
#include <string>

#include "app/levels/level_commands.h"

namespace levels {
namespace {
// Returns 2, which keeps a bad command line apart from the 1 of a level with problems.
int Usage(std::ostream& err, const std::string& problem) {
  err << "corvalle-levels: " << problem << "\n" << kUsage << "\n";
  return 2;
}

int RunValidate(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return Usage(err, "validate needs at least one level file");
  // The first argument is the command itself, so the files start at the second.
  std::vector<std::filesystem::path> files(args.begin() + 1, args.end());
  return ValidateLevels(files, out);
}

int RunExport(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
  std::optional<std::filesystem::path> in, outDir;
  std::optional<std::string> name;
  // Options and the input file may come in any order. An option without a value after it, or a
  // second input file, falls through to the usage error.
  for (size_t i = 1; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--out" && hasValue) {
      outDir = args[++i];
    } else if (args[i] == "--name" && hasValue) {
      name = std::string(args[++i]);
    } else if (!args[i].starts_with("--") && !in) {
      in = args[i];
    } else {
      return Usage(err, "export: unexpected argument '" + std::string(args[i]) + "'");
    }
  }
  if (!in || !outDir) return Usage(err, "export needs a level file and --out DIR");
  return ExportLevel(*in, *outDir, name, out);
}
}  // namespace

int RunLevelsTool(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Usage(err, "no command");
  if (args[0] == "validate") return RunValidate(args, out, err);
  if (args[0] == "export") return RunExport(args, out, err);
  return Usage(err, "unknown command '" + std::string(args[0]) + "'");
}

}  // namespace levels
