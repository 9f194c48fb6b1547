#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace eng::test {

using HookLog = std::vector<std::string>;

// Writes "<object name>:<hook>" into a shared log for every lifecycle hook,
// so one log shows the order across objects and frames.
class HookRecorder : public Component {
 public:
  explicit HookRecorder(HookLog* log) : log_(log) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 protected:
  void Note(std::string_view what) { log_->push_back(gameObject()->name + ":" + std::string(what)); }

  HookLog* log_;
};

}  // namespace eng::test
