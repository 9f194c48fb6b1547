#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"  // completes the engine's default configuration

namespace cv {
class Bolt;
class GoalNut;
class Nut;
class NutControl;
}  // namespace cv

namespace cv::test {

inline constexpr double kFrame = 1.0 / 60;

// Colours used in the rule examples.
inline constexpr int R = 0, Y = 2, G = 4, J = 100;

// A bolt to stand on the grid: its cell, capacity and level-start nuts
// (bottom first) with their hidden positions.
struct BoltSpec {
  int column = 0;
  int row = 0;
  int capacity = 5;
  std::vector<int> nuts = {};
  std::vector<int> hidden = {};
};

// The board's managers and the templates of the shipped scene, a rainbow
// goal counter to count completions, and bolts built as a level would build
// them. Frames run at 60 per second.
class BoardFixture : public ::testing::Test {
 protected:
  BoardFixture();
  ~BoardFixture() override;

  // Made as the level builder makes a bolt; prefsId is its index.
  Bolt* AddBolt(const BoltSpec& spec);
  // Adds the bolts and runs their set-up to its end (neighbour lists fixed).
  std::vector<Bolt*> Board(const std::vector<BoltSpec>& specs);
  void Run(double seconds);
  // Runs until `done` holds, at most `limit` seconds; returns the seconds it took.
  double RunUntil(const std::function<bool()>& done, double limit);

  // A stack on offer of `size` nuts (only its size is read by the checks).
  NutControl* OfferStack(int size);
  // A loose nut of a colour, as a stack or transfer would bring it.
  Nut* LooseNut(int colourId);
  // A loose nut joining a bolt as a moving nut joins it: it belongs to the
  // bolt from the start of its move (AddNut with these flags).
  Nut* Arrive(Bolt* bolt, int colourId, bool isItPrefsControl = false, bool unknownControl = true);

  static std::vector<int> Colours(const Bolt* bolt);
  void SetSecondMode(bool on);
  void SetFromLargeToSmall(bool on);

  eng::Engine engine;
  GoalNut* rainbow = nullptr;  // the goal counter every colour counts on
  int nextPrefsId = 0;
};

}  // namespace cv::test
