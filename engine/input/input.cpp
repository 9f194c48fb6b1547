/*
 * Latches raw pointer changes as they arrive and publishes them to the frame's flags in Sample, so
 * the getters stay constant between samples.
 */
#include "engine/input/input.h"

#include "engine/app/engine.h"

namespace eng {

void Input::FeedPointer(bool pressed, Vec2 screenPosition) {
  rawPosition_ = screenPosition;
  // Only a change of state raises an event; feeding the same state again just moves the position.
  if (pressed && !rawPressed_) pressEvent_ = true;
  if (!pressed && rawPressed_) releaseEvent_ = true;
  rawPressed_ = pressed;
}

void Input::Sample() {
  down_ = pressEvent_;
  up_ = releaseEvent_;
  held_ = rawPressed_;
  position_ = rawPosition_;
  // Cleared once copied, so an edge shows in one frame only.
  pressEvent_ = releaseEvent_ = false;
}

bool Input::GetPointerDown() { return Engine::Current().GetInput().PointerDown(); }
bool Input::GetPointer() { return Engine::Current().GetInput().PointerHeld(); }
bool Input::GetPointerUp() { return Engine::Current().GetInput().PointerUp(); }
Vec2 Input::GetPointerPosition() { return Engine::Current().GetInput().PointerPosition(); }

}  // namespace eng
