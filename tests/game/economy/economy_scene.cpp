/*
 * Sets up and drives the scene that the economy tests share. The constructor puts the virtual
 * clock, the analytics record and the scripted adverts in place before a scene exists. A test then
 * sets remote values and preferences, starts the scene, and moves time on by running frames. The
 * manager pointers are looked up again after each load, because a load replaces the objects behind
 * them.
 */
#include "tests/game/economy/economy_scene.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/remote/remote_values.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/int64_pref.h"
#include "game/economy/coin_manager.h"
#include "game/economy/life_manager.h"
#include "game/economy/life_timer.h"
#include "game/economy/life_timer_example_controller.h"
#include "game/goals/revive_manager.h"
#include "game/level/level_controller.h"
#include "game/scene/economy_widgets.h"
#include "game/scene/life_popups.h"
#include "game/scene/scene_ui.h"
#include "game/scene/service_managers.h"
#include "game/services/publisher/jsonl_analytics_client.h"
#include "game/services/publisher/local_ads_client.h"
#include "game/services/publisher/scripted_outcomes.h"
#include "game/services/publisher_services.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

constexpr int kEconomyScene = 1;

// The config owns the clock and later hands it to the engine; the pointer passed out is for
// reading the time and is valid as long as the engine lives.
eng::EngineConfig VirtualClockConfig(eng::VirtualWallClock*& clock) {
  eng::EngineConfig config;
  auto owned = std::make_unique<eng::VirtualWallClock>(eng::TicksFromLocal(2026, 1, 1, 12, 0, 0));
  clock = owned.get();
  config.clock = std::move(owned);
  return config;
}

// Runs on every load of the scene, so a reload gives new managers and widgets while preferences
// and remote values stay.
void BuildEconomyScene() {
  eng::NewGameObject("RemoteManager")->AddComponent<RemoteManager>();
  scene::BuildServiceManagers();
  eng::Canvas* bar = scene::NewScreenCanvas("TopBar", 20);
  scene::BuildEconomyWidgets(scene::NewRect("LevelStartedUi.coinParent", bar->transform(), {280, 110}, {0, -170}),
                             scene::NewRect("LevelStartedUi.lifeParent", bar->transform(), {280, 110}, {0, -300}));
  scene::BuildLifePopups();
}

}  // namespace

// The member clock is declared before engine, so its null initializer runs first. In the other
// order it would wipe the pointer that VirtualClockConfig has just set.
EconomyTest::EconomyTest() : engine(VirtualClockConfig(clock)) {
  eng::Log::ClearCapture();
  analytics = std::make_shared<JsonlAnalyticsClient>("");
  PublisherServices::Current().analytics = analytics;
  ads = std::make_shared<LocalAdsClient>();
  PublisherServices::Current().ads = ads;
  adOutcomes = std::make_shared<ScriptedOutcomes>();
  // The test and the current outcomes share one object, so results a test adds later are seen when
  // an advert is shown.
  ScriptedOutcomes::Current() = adOutcomes;
  engine.RegisterScene(kEconomyScene, "Game", BuildEconomyScene);
}

void EconomyTest::Remote(const std::string& key, nlohmann::json value) {
  eng::RemoteValues::Current().Set(key, std::move(value));
}
void EconomyTest::SetPref(const std::string& key, int value) { engine.GetPrefs().SetInt(key, value); }
void EconomyTest::SetPeriodStart(int64_t ticks) { Int64Pref::Set(LifeTimer::kNewLifeTimerStartTimeKey, ticks); }

void EconomyTest::StartScene() {
  engine.LoadSceneNow(kEconomyScene);
  engine.Frame(kFrame);
  FindManagers();
}

void EconomyTest::ReloadScene() {
  engine.LoadScene(kEconomyScene);
  engine.Frame(kFrame);  // the old scene goes at the end of this frame
  engine.Frame(kFrame);  // the new one is built and started
  FindManagers();
}

// Pointers from before a reload would dangle. Without a lives widget lifeManager is null too.
void EconomyTest::FindManagers() {
  coins = CoinManager::Instance();
  lives = LifeTimerExampleController::Instance();
  lifeManager = lives ? lives->GetComponent<LifeManager>() : nullptr;
}

void EconomyTest::RunSeconds(double seconds) {
  // Rounding keeps a quotient such as 8.9999 from losing a frame: 0.15 seconds is 9 frames, 1.75
  // is 105.
  for (long i = std::lround(seconds / kFrame); i > 0; --i) engine.Frame(kFrame);
}

void EconomyTest::PutLevelInPlay() {
  auto* level = eng::NewGameObject("Level")->AddComponent<LevelController>();
  // The revive manager's pointer is what marks a level as in play.
  ReviveManager::Instance()->activeLevelController = level;
}

void EconomyTest::Tap(const std::string& uiName) {
  eng::GameObject* target = engine.Ui().FindByName(uiName);
  // A failed ASSERT leaves this helper but not the test that called it, so the test's later checks
  // still run.
  ASSERT_NE(target, nullptr) << uiName;
  const eng::Vec2 at = target->GetComponent<eng::RectTransform>()->ScreenCenter();
  // Press and release each get a frame of their own, so the UI sees both states.
  engine.GetInput().FeedPointer(true, at);
  engine.Frame(kFrame);
  engine.GetInput().FeedPointer(false, at);
  engine.Frame(kFrame);
}

int64_t EconomyTest::Now() const { return clock->NowTicks(); }
int EconomyTest::Lives() const { return LifeTimer::CurrentLifeCount(); }
int64_t EconomyTest::PeriodStart() const { return LifeTimer::NewLifeTimerStartTime(); }
std::string EconomyTest::TimerText() const { return lives && lives->txtTimer ? lives->txtTimer->text : ""; }

std::vector<std::string> EconomyTest::EventNames() const {
  std::vector<std::string> names;
  for (const AnalyticsRecord& record : analytics->Records()) names.push_back(record.name);
  return names;
}

}  // namespace cv
