#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace levels {

// Reads each file as a level and reports every problem it has, one line
// each ("FILE: problem"), or "FILE: ok"; 0 when every file is sound.
int ValidateLevels(const std::vector<std::filesystem::path>& files, std::ostream& out);

// Builds the level of `in` from the game's templates and exports it into
// `outDir` as the editor tool does: bolts numbered in order, an existing
// file kept and the new one numbered. The name is "Level " and the level id
// unless given. 0 when written ("wrote PATH").
int ExportLevel(const std::filesystem::path& in, const std::filesystem::path& outDir,
                const std::optional<std::string>& name, std::ostream& out);

// The whole text of a file, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace levels
