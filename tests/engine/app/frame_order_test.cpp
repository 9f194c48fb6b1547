#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "tests/engine/engine_test.h"
#include "tests/engine/scene/hook_recorder.h"

namespace eng {
namespace {

using test::HookLog;
using test::HookRecorder;

// Ends its first frame of play by destroying itself.
class ShortLived : public HookRecorder {
 public:
  using HookRecorder::HookRecorder;
  void LateUpdate() override {
    HookRecorder::LateUpdate();
    Destroy(gameObject());
  }
};

// Starts a one-frame sequence in Start and makes a ShortLived object in its
// first Update.
class Driver : public HookRecorder {
 public:
  using HookRecorder::HookRecorder;
  void Start() override {
    HookRecorder::Start();
    StartCoroutine(NoteNextFrame());
  }
  void Update() override {
    HookRecorder::Update();
    if (Time::FrameCount() != 0) return;
    Instantiate([log = log_](Transform*) {
      GameObject* made = NewGameObject("B");
      made->AddComponent<ShortLived>(log);
      return made;
    });
  }

 private:
  Co NoteNextFrame() {
    co_await NextFrame{};
    Note("sequence");
  }
};

class FrameOrder : public test::EngineTest {
 protected:
  void RunFrame(int number) {
    log.push_back("frame " + std::to_string(number));
    engine.Frame(test::kFrame);
  }
};

TEST_F(FrameOrder, HooksRunInTheDocumentedOrderAcrossFrames) {
  engine.RegisterScene(0, "Order", [this] {
    NewGameObject("A")->AddComponent<Driver>(&log);
    NewGameObject("C")->AddComponent<HookRecorder>(&log);
  });
  engine.LoadSceneNow(0);
  RunFrame(0);
  RunFrame(1);
  RunFrame(2);

  const HookLog expected = {"A:Awake", "A:OnEnable", "C:Awake", "C:OnEnable",
                            // Every Start before any Update; B, made during Update, is awoken and
                            // enabled at once but neither updated nor started this frame.
                            "frame 0", "A:Start", "C:Start", "A:Update", "B:Awake", "B:OnEnable", "C:Update",
                            "A:LateUpdate", "C:LateUpdate",
                            // B starts at the next Start stage; sequences run between Update and
                            // LateUpdate; destruction waits for the end of the frame.
                            "frame 1", "B:Start", "A:Update", "C:Update", "B:Update", "A:sequence", "A:LateUpdate",
                            "C:LateUpdate", "B:LateUpdate", "B:OnDisable", "B:OnDestroy",
                            // B is gone.
                            "frame 2", "A:Update", "C:Update", "A:LateUpdate", "C:LateUpdate"};
  EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace eng
