/*
 * Checks how one manager becomes the registered instance of its type, how a later copy removes its
 * own object, and what asking for the instance gives before its awake, after quit and across scene
 * loads. Tests register a scene with a builder that adds managers; loading the scene runs the
 * builder and the awakes, and a copy's object is gone once a further frame has run. Managers write
 * their hooks to the fixture's log, and its order is what several tests compare.
 */
#include "engine/core/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "tests/engine/engine_test.h"

namespace eng {
namespace {

class SoundManager : public Singleton<SoundManager> {
 public:
  explicit SoundManager(std::vector<std::string>* log) : log_(log) {}

 protected:
  // On a copy m_IsDestroyed is already set when this hook runs, which lets the log tell the two
  // kinds of awake apart.
  void OnAwakeEvent() override { Note(m_IsDestroyed ? "OnAwakeEvent (copy)" : "OnAwakeEvent"); }
  void OnStartEvent() override { Note("OnStartEvent"); }
  void OnDestroyEvent() override { Note("OnDestroyEvent"); }

 private:
  // The object's name goes in front, as in "First:OnStartEvent", so several managers can share one
  // log.
  void Note(const char* hook) { log_->push_back(gameObject()->name + ":" + hook); }
  // Not owned. It must outlive the manager, whose OnDestroyEvent still writes to it.
  std::vector<std::string>* log_;
};

// Asks for the manager from its Awake, as a component created before the
// manager's own Awake would.
class EarlyCaller : public Component {
 public:
  void Awake() override { found = SoundManager::Instance(); }
  SoundManager* found = nullptr;
};

class SingletonTest : public test::EngineTest {
 protected:
  // The engine is built before SetUp runs, so this also drops lines logged during its
  // construction. Tests that look for a line, or for none, then see only their own.
  void SetUp() override { Log::ClearCapture(); }
  // The switch is static and would otherwise stay on for the tests that follow.
  void TearDown() override { SingletonSettings::IsSingletonLogsEnabled = false; }

  // A scene object holding a manager, built before any Awake runs.
  SoundManager* AddManager(const std::string& name, bool keepAcrossLoads = false, Transform* parent = nullptr) {
    auto* manager = NewGameObject(name, parent)->AddComponent<SoundManager>(&log);
    manager->DontDestroyLoad = keepAcrossLoads;
    return manager;
  }
};

TEST_F(SingletonTest, ACopyMadeWhileOneIsRegisteredDestroysItsOwnObject) {
  SoundManager* first = nullptr;
  SoundManager* copy = nullptr;
  engine.RegisterScene(1, "Game", [&] {
    first = AddManager("First");
    copy = AddManager("Copy");
  });
  // Registering a scene only stores its builder; no manager exists until the load.
  EXPECT_TRUE(SoundManager::IsInstanceNull());
  engine.LoadSceneNow(1);
  EXPECT_FALSE(SoundManager::IsInstanceNull());
  EXPECT_EQ(SoundManager::Instance(), first);
  EXPECT_FALSE(first->m_IsDestroyed);
  EXPECT_TRUE(copy->m_IsDestroyed);

  // Taken while the copy is alive. After the frame the raw pointer would dangle, while the Ref can
  // still be asked.
  const Ref<GameObject> copyObject(copy->gameObject());
  RunFrames(1);
  EXPECT_FALSE(copyObject);
  // The copy still gets its awake event, and never starts.
  EXPECT_EQ(log, (std::vector<std::string>{"First:OnAwakeEvent", "Copy:OnAwakeEvent (copy)", "First:OnStartEvent",
                                           "Copy:OnDestroyEvent"}));
}

class FoundInstanceLine : public SingletonTest, public testing::WithParamInterface<bool> {};

TEST_P(FoundInstanceLine, IsLoggedOnlyWhenSingletonLogsAreOn) {
  SingletonSettings::IsSingletonLogsEnabled = GetParam();
  EarlyCaller* caller = nullptr;
  SoundManager* manager = nullptr;
  engine.RegisterScene(1, "Game", [&] {
    // Created ahead of the manager, so its Awake comes first and Instance() has to find a manager
    // that is not registered yet.
    caller = NewGameObject("Caller")->AddComponent<EarlyCaller>();
    manager = AddManager("Sound Manager");
  });
  engine.LoadSceneNow(1);

  EXPECT_EQ(caller->found, manager);
  EXPECT_FALSE(manager->m_IsDestroyed);  // found first, then awoken: not a copy
  EXPECT_EQ(Log::Contains(LogLevel::Info, "[Singleton] Found instance of 'SoundManager': Sound Manager"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Singleton, FoundInstanceLine, testing::Bool(),
                         [](const auto& info) { return info.param ? "LogsOn" : "LogsOff"; });

TEST_F(SingletonTest, InstanceAfterQuitWarnsAndGivesNothing) {
  engine.RegisterScene(1, "Game", [&] { AddManager("Sound Manager"); });
  engine.LoadSceneNow(1);
  // Quitting clears the registered instance. Asking for it from then on gives null and a warning,
  // unlike the silent null when no manager ever existed.
  engine.Quit();
  EXPECT_TRUE(SoundManager::IsInstanceNull());
  EXPECT_EQ(SoundManager::Instance(), nullptr);
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "[Singleton] IsQuitting Instance 'SoundManager' is null, returning."));
}

TEST_F(SingletonTest, InstanceIsNullWithoutAManagerAndOutsideQuitSaysNothing) {
  EXPECT_EQ(SoundManager::Instance(), nullptr);
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(SingletonTest, AKeptManagerSurvivesReloadsAndTheNewSceneCopyRemovesItself) {
  // The builder runs once per load, so built[0] is the kept manager and built[1] the copy from the
  // reload. Refs are held because the copy is destroyed before it is checked.
  std::vector<Ref<SoundManager>> built;
  engine.RegisterScene(1, "Game", [&] {
    GameObject* managers = NewGameObject("Managers");
    built.emplace_back(AddManager("Sound Manager", true, managers->transform()));
  });
  engine.LoadSceneNow(1);
  SoundManager* kept = built[0].get();
  // The manager was built under "Managers" but must end up as a root object of the persistent
  // scene, otherwise it would go down with its parent on the reload.
  EXPECT_EQ(kept->transform()->Parent(), nullptr);
  EXPECT_EQ(kept->gameObject()->GetScene(), &engine.PersistentScene());

  // Lets the kept manager start before the reload, so a second start would show up in the log.
  RunFrames(1);
  engine.LoadScene(1);
  // Enough frames for both the load and the removal of the copy's object.
  RunFrames(2);

  ASSERT_EQ(built.size(), 2u);
  EXPECT_TRUE(built[0]);
  EXPECT_FALSE(built[1]);
  EXPECT_EQ(SoundManager::Instance(), kept);
  EXPECT_EQ(engine.PersistentScene().RootObjects().size(), 1u);
  // Both managers have the same name. The kept one is still alive, so the destroy line is the
  // copy's, and the single start line shows that a reload does not start the kept one again.
  EXPECT_EQ(log, (std::vector<std::string>{"Sound Manager:OnAwakeEvent", "Sound Manager:OnStartEvent",
                                           "Sound Manager:OnAwakeEvent (copy)", "Sound Manager:OnDestroyEvent"}));
}

}  // namespace
}  // namespace eng
