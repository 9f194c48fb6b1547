#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"  // completes the engine's default configuration

namespace cv {

class GoalManager;
class JsonlAnalyticsClient;
class LevelManager;
class LevelStartedUi;
class LoadingManager;
class RemoteManager;
class UILevelHandler;

// A preview text: a level with this id and nothing on it.
std::string EmptyLevelText(int levelId);

// The game scene as far as its start and the level start reach: the level
// manager (holding level texts but no level builder, so starting a level
// builds no board and still reports the start), the level map, the level
// start screen with its transition and loading overlay, the goal panel and
// the managers these call. Analytics are kept in memory.
class StartScreensTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  struct Run {
    bool firstSceneOfRun = false;
    int levelNumber = 0;
    int retryTime = 0;
    std::vector<int> hardLevelIds = {};
    std::vector<std::string> levelTexts = {};
  };

  // Builds the scene and runs its first frame (every Start).
  void StartScene(const Run& run);
  void RunSeconds(double seconds);
  void RunFrames(int frames);
  // Runs frames until `done` holds (at most `limit` seconds); the seconds run.
  double RunUntil(const std::function<bool()>& done, double limit = 10);
  // Taps a UI object by name where a finger would.
  void Tap(const std::string& uiName);

  bool LevelStarted() const;
  // When each vibration was asked for, in seconds from the scene's first
  // frame, in order.
  std::vector<double> HapticTimes() const;

  eng::Engine engine;
  std::shared_ptr<JsonlAnalyticsClient> analytics;
  RemoteManager* remote = nullptr;
  LevelManager* levels = nullptr;
  UILevelHandler* map = nullptr;
  LevelStartedUi* screen = nullptr;
  LoadingManager* loading = nullptr;
  GoalManager* goals = nullptr;
  double sceneStart = 0;
};

}  // namespace cv
