/*
 * Sets up the start of a game scene from a few run settings and gives tests the means to step it,
 * tap it and read what it reported. StartScene must come first, since it fills the pointers and
 * the analytics that the other helpers and the tests use. Time moves only in whole frames of
 * kFrame, and Tap uses two of them.
 */
#include "tests/game/screens/start_screens_scene.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/haptics/haptic_record.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_backend.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/level/level_manager.h"
#include "game/scene/goal_panel.h"
#include "game/scene/level_map_screen.h"
#include "game/scene/level_start_screen.h"
#include "game/scene/loading_overlay.h"
#include "game/scene/service_managers.h"
#include "game/screens/level_started_ui.h"
#include "game/screens/ui_level_handler.h"
#include "game/services/publisher/jsonl_analytics_client.h"
#include "game/services/publisher_services.h"
#include "game/services/remote_manager.h"

namespace cv {

std::string EmptyLevelText(int levelId) {
  return R"({"$type": "LevelJsonData, Corvalle", "level_id": )" + std::to_string(levelId) +
         R"(, "allObjects": {"$values": []}})";
}

// Preferences, static state and analytics are set before any component exists, so the objects
// built below cannot pick up values from an earlier scene.
void StartScreensTest::StartScene(const Run& run) {
  eng::Log::ClearCapture();
  engine.GetPrefs().SetInt(kLevelNumberKey, run.levelNumber);
  UILevelHandler::SetRetryTime(run.retryTime);
  // The flag is the inverse of the setting: a first scene starts with it false.
  LevelStartedUi::Statics().SessionStarted = !run.firstSceneOfRun;
  analytics = std::make_shared<JsonlAnalyticsClient>("");
  PublisherServices::Current().analytics = analytics;

  remote = eng::NewGameObject("RemoteManager")->AddComponent<RemoteManager>();
  remote->hadrLevelIds = run.hardLevelIds;
  levels = eng::NewGameObject("LevelManager")->AddComponent<LevelManager>();
  levels->LevelJSONs = run.levelTexts;
  scene::BuildServiceManagers();
  goals = scene::BuildGoalPanel();
  map = scene::BuildLevelMapScreen();
  loading = scene::BuildLoadingOverlay();
  // The start screen is given the overlay, so the overlay has to be built before it.
  screen = scene::BuildLevelStartScreen(loading);
  engine.Frame(kFrame);
  // Taken after the first frame, so haptic times count from the end of that frame.
  sceneStart = eng::Time::UnscaledSeconds();
}

void StartScreensTest::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
}

// Rounding matters because the division can land just below a whole number: 0.1 s must give 6
// frames, not 5.
void StartScreensTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

// The condition is tested before each frame, so one that already holds returns 0. Reaching the
// limit is no failure here; the caller sees it only as a time near the limit.
double StartScreensTest::RunUntil(const std::function<bool()>& done, double limit) {
  int frames = 0;
  while (!done() && frames * kFrame < limit) {
    engine.Frame(kFrame);
    ++frames;
  }
  return frames * kFrame;
}

void StartScreensTest::Tap(const std::string& uiName) {
  eng::GameObject* target = engine.Ui().FindByName(uiName);
  // A missing name ends only Tap; the calling test carries on with its next line.
  ASSERT_NE(target, nullptr) << uiName;
  const eng::Vec2 at = target->GetComponent<eng::RectTransform>()->ScreenCenter();
  engine.GetInput().FeedPointer(true, at);
  engine.Frame(kFrame);
  engine.GetInput().FeedPointer(false, at);
  engine.Frame(kFrame);
}

bool StartScreensTest::LevelStarted() const {
  for (const AnalyticsRecord& record : analytics->Records())
    if (record.name == "level_started") return true;
  return false;
}

std::vector<double> StartScreensTest::HapticTimes() const {
  std::vector<double> times;
  for (const eng::HapticEntry& entry : eng::HapticRecord::Current().entries) times.push_back(entry.time - sceneStart);
  return times;
}

}  // namespace cv
