#include <gtest/gtest.h>

#include "tests/engine/engine_test.h"
#include "tests/engine/scene/hook_recorder.h"

namespace eng {
namespace {

using test::HookLog;
using test::HookRecorder;

// "Bolt" under "Rack", both started; the log is then cleared.
class Activation : public test::EngineTest {
 protected:
  void SetUp() override {
    bolt->transform()->SetParent(rack->transform());
    RunFrames(1);
    log.clear();
  }

  GameObject* rack = NewGameObject("Rack");
  GameObject* bolt = NewGameObject("Bolt");
  HookRecorder* recorder = bolt->AddComponent<HookRecorder>(&log);
};

TEST_F(Activation, SwitchingOffAndOnRunsDisableAndEnableButNeverAwakeOrStartAgain) {
  bolt->SetActive(false);
  RunFrames(1);
  bolt->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(log, (HookLog{"Bolt:OnDisable", "Bolt:OnEnable", "Bolt:Update", "Bolt:LateUpdate"}));
}

TEST_F(Activation, AnInactiveParentSwitchesTheChildOffWithoutChangingItsOwnFlag) {
  rack->SetActive(false);
  EXPECT_TRUE(bolt->ActiveSelf());
  EXPECT_FALSE(bolt->ActiveInHierarchy());
  bolt->SetActive(false);
  rack->SetActive(true);  // the child stays off by its own flag
  RunFrames(1);
  EXPECT_EQ(log, (HookLog{"Bolt:OnDisable"}));
}

TEST_F(Activation, DisablingAComponentStopsItsUpdatesOnly) {
  recorder->SetEnabled(false);
  RunFrames(1);
  recorder->SetEnabled(true);
  recorder->SetEnabled(true);  // no second OnEnable
  RunFrames(1);
  EXPECT_EQ(log, (HookLog{"Bolt:OnDisable", "Bolt:OnEnable", "Bolt:Update", "Bolt:LateUpdate"}));
}

// Switching on inside a template's factory (or a scene build) waits, like
// the copy's own Awake, for the factory to return; it must not be lost.
TEST_F(Activation, SwitchedOnWhileATemplateIsFilledInEnablesWhenTheFactoryReturns) {
  GameObject* overlay = NewGameObject("Overlay");
  overlay->SetActive(false);
  overlay->AddComponent<HookRecorder>(&log);  // never awoken yet
  bolt->SetActive(false);
  log.clear();
  Instantiate([&](Transform*) {
    bolt->SetActive(true);
    overlay->SetActive(true);
    log.push_back("factory done");
    return NewGameObject("Copy");
  });
  RunFrames(1);
  EXPECT_EQ(log, (HookLog{"factory done", "Bolt:OnEnable", "Overlay:Awake", "Overlay:OnEnable", "Overlay:Start",
                          "Bolt:Update", "Overlay:Update", "Bolt:LateUpdate", "Overlay:LateUpdate"}));
}

}  // namespace
}  // namespace eng
