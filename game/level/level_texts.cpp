/*
 * Turns a folder of level files into a list indexed by level id. The files are visited in name
 * order; each is read whole and parsed just to learn its id, and its unparsed text is stored. A
 * file that fails a step is logged and skipped while the others still load. RunLevelTexts keeps
 * the result in per-process statics, so later calls do not touch the folder.
 */
#include "game/level/level_texts.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "game/app/game_app.h"
#include "game/level/level_json.h"

namespace cv {
namespace {
namespace fs = std::filesystem;

// Directory iteration has no defined order, so the sort is what makes the winner among duplicate
// ids the same on every machine.
std::vector<fs::path> JsonFilesByName(const fs::path& dir) {
  std::vector<fs::path> files;
  // With the error code, a folder that cannot be opened gives an empty iteration instead of an
  // exception.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, error))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  if (error) eng::Log::Error("Level folder " + dir.string() + " cannot be read: " + error.message());
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
  return files;
}

// Binary mode keeps the bytes as they are on disk. An empty file gives an empty text, not nullopt.
std::optional<std::string> ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file's level id, or nothing (logged) when it cannot take a place.
std::optional<int> LevelIdOf(const fs::path& file, const std::string& text) {
  const auto level = LevelJson::Read(text);
  if (!level) {
    eng::Log::Error("Level file " + file.string() + " is not a level; left out.");
    return std::nullopt;
  }
  // The id later sizes the list and indexes it at id - 1, so both bounds must hold before it is
  // returned.
  if (level->level_id < 1 || level->level_id > kMaxLevelId) {
    eng::Log::Error("Level file " + file.string() + " has level_id " + std::to_string(level->level_id) +
                    ", outside 1 to " + std::to_string(kMaxLevelId) + "; left out.");
    return std::nullopt;
  }
  return level->level_id;
}

struct LevelTextsStatics {
  bool loaded = false;
  std::vector<std::string> texts;
};
}  // namespace

std::vector<std::string> LoadLevelTexts(const fs::path& dir) {
  std::map<int, fs::path> fileById;
  std::vector<std::string> texts;
  for (const fs::path& file : JsonFilesByName(dir)) {
    const std::optional<std::string> text = ReadText(file);
    if (!text) {
      eng::Log::Error("Level file " + file.string() + " cannot be read; left out.");
      continue;
    }
    const std::optional<int> id = LevelIdOf(file, *text);
    if (!id) continue;
    // emplace leaves an existing entry alone, so on a duplicate, kept is the earlier file.
    const auto [kept, isNew] = fileById.emplace(*id, file);
    if (!isNew) {
      eng::Log::Error("Level files " + kept->second.string() + " and " + file.string() + " both have level_id " +
                      std::to_string(*id) + "; keeping " + kept->second.filename().string() + ".");
      continue;
    }
    // Only ever grows: ids 4 then 2 give four entries at once, and 2 fills its gap without cutting
    // off 4.
    if (static_cast<int>(texts.size()) < *id) texts.resize(*id);
    texts[*id - 1] = *text;
  }
  return texts;
}

const std::vector<std::string>& RunLevelTexts() {
  LevelTextsStatics& statics = eng::Engine::Current().GetProcess().Get<LevelTextsStatics>();
  // A flag rather than a test for empty texts, so a folder without levels is not read again.
  if (!statics.loaded) {
    statics.texts = LoadLevelTexts(GameContent::Current().levelsDir);
    statics.loaded = true;
  }
  return statics.texts;
}

}  // namespace cv
