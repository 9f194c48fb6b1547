#pragma once
#include <string>

#include "engine/app/engine.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_backend.h"  // completes the engine's default configuration
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace eng::test {

constexpr double kFrame = 1.0 / 60;

inline EngineConfig ScreenOf(int width, int height) {
  EngineConfig config;
  config.screen.width = width;
  config.screen.height = height;
  return config;
}

// A root canvas object (it needs no RectTransform of its own).
inline Canvas* NewCanvas(const std::string& name, int sortingOrder = 0) {
  auto* canvas = NewGameObject(name)->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

// A centred box of the given size and offset from its parent's centre.
inline RectTransform* NewBox(const std::string& name, Component* parent, Vec2 size, Vec2 offset = {0, 0}) {
  auto* rect = NewUiObject(name, parent->transform())->GetComponent<RectTransform>();
  rect->sizeDelta = size;
  rect->anchoredPosition = offset;
  return rect;
}

inline Image* NewImageBox(const std::string& name, Component* parent, Vec2 size, Vec2 offset = {0, 0}) {
  return NewBox(name, parent, size, offset)->gameObject()->AddComponent<Image>();
}

// Spans the whole of its parent.
inline RectTransform* Stretch(RectTransform* rect) {
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  return rect;
}

inline void Tap(Engine& engine, Vec2 pressAt, Vec2 releaseAt) {
  engine.GetInput().FeedPointer(true, pressAt);
  engine.Frame(kFrame);
  engine.GetInput().FeedPointer(false, releaseAt);
  engine.Frame(kFrame);
}

}  // namespace eng::test
