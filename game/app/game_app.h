#pragma once
#include <filesystem>

namespace eng {
class Engine;
}

namespace cv {

inline constexpr int kStartupScene = 0;
inline constexpr int kGameScene = 1;

// Where the game's packed content lives; a front end may point the levels
// elsewhere (the sim's --levels).
struct GameContent {
  std::filesystem::path levelsDir;
  std::filesystem::path remoteConfigFile;  // the shipped remote values

  static GameContent Shipped();
  // The content of the running process.
  static const GameContent& Current();
};

// Registers the start-up scene (which loads the game scene once the publisher
// services are ready) and the game scene, and keeps `content` in the run's
// Process for the game to read.
void RegisterGameScenes(eng::Engine& engine, const GameContent& content = GameContent::Shipped());

}  // namespace cv
