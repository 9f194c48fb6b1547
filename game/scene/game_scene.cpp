#include "game/scene/game_scene.h"

#include "engine/scene/game_object.h"
#include "game/board/color_manager.h"
#include "game/goals/revive_manager.h"
#include "game/level/game_manager.h"
#include "game/scene/board_managers.h"
#include "game/scene/combo_sprites.h"
#include "game/scene/economy_widgets.h"
#include "game/scene/end_screens.h"
#include "game/scene/goal_panel.h"
#include "game/scene/level_content.h"
#include "game/scene/level_map_screen.h"
#include "game/scene/level_start_screen.h"
#include "game/scene/life_popups.h"
#include "game/scene/loading_overlay.h"
#include "game/scene/nut_template.h"
#include "game/scene/revive_content.h"
#include "game/scene/scene_camera.h"
#include "game/scene/service_managers.h"
#include "game/scene/spawner_content.h"
#include "game/screens/level_started_ui.h"
#include "game/services/remote_manager.h"

namespace cv::scene {
namespace {

template <class T>
T* NewManager(const char* name) {
  return eng::NewGameObject(name)->AddComponent<T>();
}

// The tunables are read first, as everything after may ask for them; the
// game-wide frame and random settings follow.
void BuildSettings() {
  NewManager<RemoteManager>("RemoteManager");
  NewManager<GameManager>("GameManager");
}

// The bolt registry comes before the timing handler, which fills the
// registry's tables as it wakes.
void BuildBoard() {
  MakeColorManager(nullptr);
  MakeBoltManager(nullptr);
  MakeTimingHandler(nullptr);
  MakeFailureManager(nullptr);
  BuildSpawner(MakeNut);
  BuildTouchHandler();
}

// The level manager starts before the level map, whose tiles read the
// preview texts the manager picks as it starts; the loading overlay is
// handed to the level start screen, which plays it on a run's first scene.
// The coin counter and lives widget then fill the top bar's groups; the
// popups that sell lives wait closed over the dimmer, and the end screens
// and the give-up confirmation closed over the board.
void BuildScreens() {
  MakeLevelManager(nullptr);
  BuildGoalPanel();
  BuildComboSprites();
  BuildLevelMapScreen();
  LevelStartedUi* topBar = BuildLevelStartScreen(BuildLoadingOverlay());
  BuildEconomyWidgets(topBar->coinParent, topBar->lifeParent);
  BuildLifePopups();
  BuildEndScreens();
}

}  // namespace

void BuildGameScene() {
  BuildSettings();
  BuildSceneCamera();
  BuildBoard();
  BuildServiceManagers();
  BuildReviveContent(ReviveManager::Instance());
  BuildScreens();
}

}  // namespace cv::scene
