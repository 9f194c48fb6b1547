/*
 * Checks level files by combining what the reader logs with what the validation finds.
 * ValidateLevels asks ProblemsOf about each file in turn and prints the answers. The log capture
 * is shared by the whole process, so it is cleared before each read and collected right after it.
 */
#include <fstream>
#include <sstream>

#include "app/levels/level_commands.h"
#include "engine/core/log.h"
#include "game/level/level_json.h"
#include "game/level/level_validation.h"
#include "game/scene/nut_palette.h"

namespace levels {
namespace {
// What the reader logged while reading: a member it had to default is a
// problem of the file as much as one the validation finds.
std::vector<std::string> ReaderProblems() {
  std::vector<std::string> problems;
  for (const eng::LogLine& line : eng::Log::Captured())
    if (line.level != eng::LogLevel::Info) problems.push_back(line.text);
  return problems;
}

std::vector<std::string> ProblemsOf(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadTextFile(file);
  if (!text) return {"cannot be read"};
  // Without this, the warnings of the previous file would be reported again for this one.
  eng::Log::ClearCapture();
  const auto level = cv::LevelJson::Read(*text);
  std::vector<std::string> problems = ReaderProblems();
  if (!level) return problems;
  // The palette's size tells the validation how many nut colours there are.
  for (std::string& problem : cv::FindLevelProblems(*level, static_cast<int>(cv::NutPalette().size())))
    problems.push_back(std::move(problem));
  return problems;
}
}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
  // Binary mode keeps the line ends as they are in the file.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int ValidateLevels(const std::vector<std::filesystem::path>& files, std::ostream& out) {
  // The captured lines are printed with their file name below, so echoing them too would show them
  // twice.
  eng::Log::SetEcho(false);
  int exitCode = 0;
  for (const std::filesystem::path& file : files) {
    const std::vector<std::string> problems = ProblemsOf(file);
    if (problems.empty()) out << file.string() << ": ok\n";
    for (const std::string& problem : problems) out << file.string() << ": " << problem << "\n";
    // One bad file decides the exit code, yet the files after it are still checked.
    if (!problems.empty()) exitCode = 1;
  }
  eng::Log::SetEcho(true);
  return exitCode;
}

}  // namespace levels
