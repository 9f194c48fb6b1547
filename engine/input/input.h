#pragma once
#include "engine/core/math.h"

namespace eng {

// One pointer (mouse or first touch). The platform feeds raw changes at any
// time; the engine samples them at the start of each frame, so a press and
// release between two frames still count as a down and an up.
class Input {
 public:
  void FeedPointer(bool pressed, Vec2 screenPosition);
  void Sample();

  bool PointerDown() const { return down_; }
  bool PointerHeld() const { return held_; }
  bool PointerUp() const { return up_; }
  Vec2 PointerPosition() const { return position_; }

  bool multiTouchEnabled = false;

  // Static access for game code, from the current engine.
  static bool GetPointerDown();
  static bool GetPointer();
  static bool GetPointerUp();
  static Vec2 GetPointerPosition();

 private:
  bool rawPressed_ = false;
  bool pressEvent_ = false;
  bool releaseEvent_ = false;
  Vec2 rawPosition_{0, 0};
  bool down_ = false, held_ = false, up_ = false;
  Vec2 position_{0, 0};
};

}  // namespace eng
