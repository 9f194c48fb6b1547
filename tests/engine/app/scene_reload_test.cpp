#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "tests/engine/engine_test.h"
#include "tests/engine/scene/hook_recorder.h"

namespace eng {
namespace {

using test::HookLog;
using test::HookRecorder;

// What the game keeps as static state: it outlives reloads.
struct RunState {
  int scenesBuilt = 0;
};

// Records its hooks and runs what the test hands it in Update.
class Scripted : public HookRecorder {
 public:
  using HookRecorder::HookRecorder;
  void Update() override {
    HookRecorder::Update();
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
  std::function<void()> onUpdate;
};

// Scene 1 holds "Board"; its first build also makes "Music", kept across
// loads.
class SceneReload : public test::EngineTest {
 protected:
  void SetUp() override {
    engine.RegisterScene(1, "Game", [this] {
      const int built = ++engine.GetProcess().Get<RunState>().scenesBuilt;
      NewGameObject("Board")->AddComponent<Scripted>(&log);
      if (built > 1) return;
      GameObject* music = NewGameObject("Music");
      music->AddComponent<HookRecorder>(&log);
      DontDestroyOnLoad(music);
    });
    engine.LoadSceneNow(1);
    RunFrames(1);
    board = FindObjectOfType<Scripted>()->gameObject();
    music = engine.PersistentScene().RootObjects().at(0);
    log.clear();
  }
  void RunFrame() {
    log.push_back("frame " + std::to_string(Time::FrameCount()));
    engine.Frame(test::kFrame);
  }

  Ref<GameObject> board;
  Ref<GameObject> music;
};

TEST_F(SceneReload, LoadingTheActiveSceneRebuildsItAndKeepsRunStateAndKeptObjects) {
  board->GetComponent<Scripted>()->onUpdate = [this] { engine.LoadScene(1); };
  RunFrame();
  EXPECT_FALSE(board);  // unloaded at the end of the frame that asked
  RunFrame();

  const HookLog expected = {"frame 1", "Board:Update", "Music:Update", "Board:LateUpdate", "Music:LateUpdate",
                            "Board:OnDisable", "Board:OnDestroy",
                            // Built at the start of the next frame, in time for its Start stage.
                            "frame 2", "Board:Awake", "Board:OnEnable", "Board:Start", "Music:Update", "Board:Update",
                            "Music:LateUpdate", "Board:LateUpdate"};
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(music);
  EXPECT_EQ(engine.GetProcess().Get<RunState>().scenesBuilt, 2);
  EXPECT_EQ(engine.ActiveSceneIndex(), 1);
  ASSERT_EQ(engine.ActiveScene().RootObjects().size(), 1u);
  EXPECT_EQ(engine.ActiveScene().RootObjects()[0]->name, "Board");
}

TEST_F(SceneReload, AnObjectPutUnderAKeptObjectIsKeptWithIt) {
  GameObject* banner = NewGameObject("Banner");
  banner->transform()->SetParent(music->transform());
  const Ref<GameObject> bannerRef(banner);
  engine.LoadScene(1);
  RunFrames(2);
  EXPECT_TRUE(bannerRef);
  EXPECT_EQ(banner->GetScene(), &engine.PersistentScene());
}

TEST_F(SceneReload, ALoadAskedBetweenFramesHappensAtTheNextFramesStart) {
  engine.LoadScene(1);
  EXPECT_TRUE(board);
  RunFrame();
  EXPECT_FALSE(board);
  EXPECT_EQ(log, (HookLog{"frame 1", "Board:OnDisable", "Board:OnDestroy", "Board:Awake", "Board:OnEnable",
                          "Board:Start", "Music:Update", "Board:Update", "Music:LateUpdate", "Board:LateUpdate"}));
}

TEST_F(SceneReload, AnUnknownSceneIsLoggedAndIgnored) {
  Log::ClearCapture();
  engine.LoadScene(7);
  RunFrames(2);
  EXPECT_TRUE(board);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Scene 7 is not registered; load ignored."));
}

TEST_F(SceneReload, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
  GameObject* nut = NewGameObject("Nut", board->transform());
  nut->AddComponent<HookRecorder>(&log);
  RunFrames(1);
  log.clear();
  Ref<GameObject> nutRef(nut);
  board->GetComponent<Scripted>()->onUpdate = [this] {
    Destroy(board.get());
    EXPECT_TRUE(board);  // still there for the rest of the frame
  };
  RunFrame();
  EXPECT_FALSE(board);
  EXPECT_FALSE(nutRef);
  // Once marked, the objects get no more updates; disables come before any
  // destroy, parents first.
  EXPECT_EQ(log, (HookLog{"frame 2", "Board:Update", "Music:Update", "Music:LateUpdate", "Board:OnDisable",
                          "Nut:OnDisable", "Board:OnDestroy", "Nut:OnDestroy"}));
}

}  // namespace
}  // namespace eng
