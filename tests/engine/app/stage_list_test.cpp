#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/engine_test.h"
#include "tests/engine/scene/hook_recorder.h"

namespace eng {
namespace {

using test::HookLog;
using test::HookRecorder;

enum class Hook { None, Start, Update, LateUpdate };

// Switches a component on or off: its object, or the component itself.
void Switch(Component* component, bool byEnabling, bool on) {
  if (byEnabling)
    component->SetEnabled(on);
  else
    component->gameObject()->SetActive(on);
}

// Switches another recorder back on from one of its own hooks: activates its
// object, or enables the recorder itself.
class Switcher : public HookRecorder {
 public:
  using HookRecorder::HookRecorder;
  void Start() override {
    HookRecorder::Start();
    SwitchOnIn(Hook::Start);
  }
  void Update() override {
    HookRecorder::Update();
    SwitchOnIn(Hook::Update);
  }
  void LateUpdate() override {
    HookRecorder::LateUpdate();
    SwitchOnIn(Hook::LateUpdate);
  }

  Hook hook = Hook::None;
  Switcher* target = nullptr;
  bool byEnabling = false;

 private:
  void SwitchOnIn(Hook now) {
    if (now != hook) return;
    hook = Hook::None;
    Switch(target, byEnabling, true);
  }
};

// Objects "A", "B", ... made in that order, one recorder each.
class StageCalls : public test::EngineTest {
 protected:
  void Make(int count) {
    for (char name = 'A'; name < 'A' + count; ++name)
      recorders.push_back(NewGameObject(std::string(1, name))->AddComponent<Switcher>(&log));
  }
  std::vector<Switcher*> recorders;
};

struct SwitchCase {
  std::string name;
  int switcher;  // -1: switched on between frames
  int target;
  Hook hook;
  bool byEnabling;
  HookLog frame;  // the log of the frame in which the target is switched on
};

class SwitchedOnWhileStarted : public StageCalls, public testing::WithParamInterface<SwitchCase> {};

// A component switched off for a frame and back on keeps its place in
// creation order: a stage reaches it in the same walk when it comes back
// ahead of the component being called, and in the next frame when behind.
TEST_P(SwitchedOnWhileStarted, IsCalledInCreationOrderFromWhereTheStageStands) {
  const SwitchCase& c = GetParam();
  Make(3);
  RunFrames(1);
  Switcher* target = recorders[c.target];
  Switch(target, c.byEnabling, false);
  RunFrames(1);  // the stages pass the switched-off target by
  log.clear();
  if (c.switcher < 0) {
    Switch(target, c.byEnabling, true);
  } else {
    recorders[c.switcher]->hook = c.hook;
    recorders[c.switcher]->target = target;
    recorders[c.switcher]->byEnabling = c.byEnabling;
  }
  RunFrames(1);
  EXPECT_EQ(log, c.frame);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchedOnWhileStarted,
    testing::Values(
        SwitchCase{"BetweenFrames",
                   -1,
                   1,
                   Hook::None,
                   false,
                   {"B:OnEnable", "A:Update", "B:Update", "C:Update", "A:LateUpdate", "B:LateUpdate", "C:LateUpdate"}},
        SwitchCase{"AheadDuringUpdate",
                   0,
                   2,
                   Hook::Update,
                   false,
                   {"A:Update", "C:OnEnable", "B:Update", "C:Update", "A:LateUpdate", "B:LateUpdate", "C:LateUpdate"}},
        SwitchCase{"BehindDuringUpdate",
                   2,
                   0,
                   Hook::Update,
                   false,
                   {"B:Update", "C:Update", "A:OnEnable", "A:LateUpdate", "B:LateUpdate", "C:LateUpdate"}},
        SwitchCase{"AheadDuringLateUpdateByEnabling",
                   0,
                   2,
                   Hook::LateUpdate,
                   true,
                   {"A:Update", "B:Update", "A:LateUpdate", "C:OnEnable", "B:LateUpdate", "C:LateUpdate"}},
        SwitchCase{"BehindDuringLateUpdateByEnabling",
                   2,
                   0,
                   Hook::LateUpdate,
                   true,
                   {"B:Update", "C:Update", "B:LateUpdate", "C:LateUpdate", "A:OnEnable"}}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

// Awoken components that have not started: the switcher and "D" are held
// back for the first frame, the target is switched off before it, so the
// first Start stage passes all three by.
class SwitchedOnBeforeStarting : public StageCalls {
 protected:
  void HoldBack(int switcher, int target) {
    Make(4);
    recorders[switcher]->SetEnabled(false);
    recorders[3]->SetEnabled(false);
    recorders[target]->gameObject()->SetActive(false);
    recorders[switcher]->hook = Hook::Start;
    recorders[switcher]->target = recorders[target];
    RunFrames(1);
    recorders[switcher]->SetEnabled(true);
    recorders[3]->SetEnabled(true);
    log.clear();
  }
};

TEST_F(SwitchedOnBeforeStarting, AheadOfTheStartingComponentStartsInTheSamePass) {
  HoldBack(0, 2);
  RunFrames(1);
  EXPECT_EQ(log, (HookLog{"A:Start", "C:OnEnable", "C:Start", "D:Start", "A:Update", "B:Update", "C:Update", "D:Update",
                          "A:LateUpdate", "B:LateUpdate", "C:LateUpdate", "D:LateUpdate"}));
}

TEST_F(SwitchedOnBeforeStarting, BehindTheStartingComponentStartsInTheNextPass) {
  HoldBack(2, 0);
  RunFrames(1);
  EXPECT_EQ(log, (HookLog{"C:Start", "A:OnEnable", "D:Start", "A:Start", "A:Update", "B:Update", "C:Update", "D:Update",
                          "A:LateUpdate", "B:LateUpdate", "C:LateUpdate", "D:LateUpdate"}));
}

}  // namespace
}  // namespace eng
