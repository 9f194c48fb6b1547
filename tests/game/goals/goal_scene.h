#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"  // completes the engine's default configuration
#include "game/level/level_design_data.h"

namespace cv {

class GoalManager;
class GoalNut;
class LevelDesign;
class RemoteManager;
class TouchHandler;
class UserInterface;
class BoosterManagerUi;

// What a level brings to its goal set-up.
struct GoalLevel {
  std::vector<GoalHandler> goals = {};
  int rainbowCount = 0;        // the level file's own "rainbowCount"
  int remoteRainbowCount = 0;  // the remote goal chosen for this level; 0 none
  bool editorMode = false;
  bool savingOn = false;  // the remote switch "life_system_like_hexa"
};

// A level in play as far as its goals reach: the goal panel of the game
// scene, a built level (its id and goal records), the remote tunables and
// the managers the level start hands over to.
class GoalTest : public ::testing::Test {
 protected:
  static constexpr int kLevelNumber = 3;
  static constexpr int kLevelId = 7;
  static constexpr double kFrame = 1.0 / 60;

  GoalTest();

  void BuildLevel(const GoalLevel& level);
  // Opens the goal panel (as the level start screen does) and runs until
  // the goal is set up, 0.2 s later.
  void SetUpGoal();
  // A bolt of `capacity` completes, as the completion sequence reports it.
  void CompleteBolt(int capacity);

  void RunSeconds(double seconds);
  int RainbowCount() const;
  float Fill() const;
  std::string SavedCountKey() const;

  eng::Engine engine;
  GoalManager* goals = nullptr;
  GoalNut* rainbow = nullptr;
  LevelDesign* design = nullptr;
  RemoteManager* remote = nullptr;
  TouchHandler* touch = nullptr;
  UserInterface* ui = nullptr;
  BoosterManagerUi* boosters = nullptr;
};

}  // namespace cv
