#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/math.h"
#include "engine/prefs/pref_backend.h"
#include "engine/render/material.h"

namespace cv {
class Bolt;
class Hexa;
class LevelDesign;
class NutControl;
class NutControlManager;
class NutPoint;
class TouchHandler;
struct LevelDesignData;
}  // namespace cv

namespace cv::test {

inline constexpr double kFrame = 1.0 / 60;

// A bolt of the fixture board: its capacity and the colours it starts with.
struct BoltSpec {
  int capacity = 5;
  std::vector<int> nuts;
};

// The game scene's camera, board managers, stacks, slots, pools and touch
// handler as the scene builds them, with a level-design object and a row of
// bolts from the bolt templates on the board's first row.
class StackSceneTest : public ::testing::Test {
 public:
  // Builds the scene and runs its first frames, so the bolts have set up.
  void Build(std::vector<BoltSpec> bolts, std::function<void(LevelDesignData&)> level = {});

  void RunSeconds(double seconds);
  void RunFrames(int frames);

  NutControlManager& Spawner();
  TouchHandler& Touch();
  LevelDesign& Design();
  NutPoint* Slot(const std::string& which);  // "left", "right" or "center"
  NutControl* StackIn(const std::string& which);
  Bolt* BoltAt(size_t index) { return bolts_.at(index); }
  Hexa* CellOf(size_t index);
  // The colours of a stack, bottom first.
  static std::vector<int> Colors(const NutControl* stack);

  // The pointer, in screen pixels; each call runs one frame.
  void Press(eng::Vec2 screen);
  void Hold(eng::Vec2 screen);
  void Release(eng::Vec2 screen);
  eng::Vec2 ScreenOf(eng::Vec3 world) const;
  // Picks up the stack in `slot` and carries it, over a few frames, until its
  // trigger stands over the cell of bolt `index`; still held.
  void PickUpAndCarryToBolt(const std::string& slot, size_t index);
  // Carries the held stack, over `frames` frames, until its trigger stands
  // over `world`.
  void CarryTriggerTo(eng::Vec3 world, int frames = 8);
  // Where the pointer takes the held stack's trigger over `world`.
  eng::Vec2 PointerCarryingTriggerTo(eng::Vec3 world);
  void ReleaseHere();
  void DragToBolt(const std::string& slot, size_t index);

  const eng::Material* CellLook(size_t index);

  eng::Engine engine;

 private:
  eng::Vec2 pointer_{0, 0};
  std::vector<Bolt*> bolts_;
};

}  // namespace cv::test
