#include "game/core/level_pref_key.h"

#include "engine/app/engine.h"
#include "engine/prefs/prefs.h"

namespace cv {
namespace {

// The stored zero-based level number (LevelManager::LevelNumber), read here
// directly so the core helpers need nothing above them.
constexpr const char* kLevelNumberPref = "LevelNumber";

std::string LevelNumberText() { return std::to_string(eng::Engine::Current().GetPrefs().GetInt(kLevelNumberPref, 0)); }

}  // namespace

std::string LevelPrefKey::ForLevel(std::string_view word) { return std::string(word) + LevelNumberText(); }

std::string LevelPrefKey::ForSaveId(int saveId, std::string_view word) {
  return std::to_string(saveId) + std::string(word) + LevelNumberText();
}

}  // namespace cv
