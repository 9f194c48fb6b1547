/*
 * Runs the game in memory for the save tests, with managers, bolts and stacks wired by hand. The
 * fixture owns the preference store and lends it to each engine's backend, so what one run saves
 * is there for the next, while the objects belong to a single run. A test calls Launch, then
 * AddBolt, then RestoreBolts before it reads or moves nuts. LeaveGame ends the run, and another
 * Launch shows what came back.
 */
#include "tests/game/save/level_save_fixture.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/bolt_prefs.h"
#include "game/board/failure_manager.h"
#include "game/board/level_design.h"
#include "game/board/nut.h"
#include "game/board/nut_control.h"
#include "game/board/nut_control_manager.h"
#include "game/board/nut_point.h"
#include "game/board/nut_pool_manager.h"
#include "game/board/nuts.h"
#include "game/board/unknown_prefs_control.h"
#include "game/goals/revive_manager.h"
#include "game/level/level_controller.h"
#include "game/level/level_manager.h"
#include "game/level/placed_bolt.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

// Used as the nut template of both the pool and the spawner, and called directly by Offer. The nut
// comes back switched off, so a caller that wants it active must switch it on, as LooseNut does.
eng::GameObject* MakeNut(eng::Transform* parent) {
  eng::GameObject* object = eng::NewGameObject("Nut", parent);
  auto* nut = object->AddComponent<Nut>();
  nut->unknownPrefsControl = object->AddComponent<UnknownPrefsControl>();
  object->SetActive(false);
  return object;
}

template <class T>
T* NewManager(const char* name) {
  return eng::NewGameObject(name)->AddComponent<T>();
}

}  // namespace

// The log capture is static and outlasts a test, so lines left by an earlier one could satisfy or
// break a check on it.
LevelSaveTest::LevelSaveTest() { eng::Log::ClearCapture(); }

LevelSaveTest::~LevelSaveTest() { engine_.reset(); }

void LevelSaveTest::Launch(bool savingOn, int levelId) {
  // Without this, a second Launch would construct the new engine while the old one still lived,
  // since the assignment below drops the old one last.
  engine_.reset();
  bolts.clear();
  eng::EngineConfig config;
  config.prefs = std::make_unique<eng::MemoryPrefBackend>(store_);
  // Each run starts at the same fixed time, whatever the machine's clock says.
  config.clock = std::make_unique<eng::VirtualWallClock>(eng::TicksFromLocal(2026, 1, 1, 12, 0, 0));
  engine_ = std::make_unique<eng::Engine>(std::move(config));
  // Written before the managers exist, so it is in place for whatever reads it during set-up.
  // Saved keys end in this number: bolt 0 at level number 2 uses "0boltData2".
  engine_->GetPrefs().SetInt(kLevelNumberKey, kLevelNumber);
  BuildManagers(savingOn, levelId);
}

void LevelSaveTest::BuildManagers(bool savingOn, int levelId) {
  NewManager<RemoteManager>("RemoteManager")->lifeSystemLikeHexa = savingOn;
  NewManager<FailureManager>("FailureManager");
  auto* boltManager = NewManager<BoltManager>("BoltManager");
  // For example, place 0 on a bolt of capacity 3 takes entry 0 + 5 - 3 = 2, a turn of 90.
  boltManager->rotationValueList = kPlaceTurns;
  boltManager->boltTopEulerValues = {0, 0, 0.32f, 0.47f, 0.62f, 0.77f};
  NewManager<NutPoolManager>("NutPoolManager")->nutTemplate = MakeNut;
  auto* spawner = NewManager<NutControlManager>("NutControlManager");
  spawner->nutTemplate = MakeNut;
  spawner->leftPoint = left = AddSlot("LeftPoint", kLeftSlot);
  spawner->centerPoint = center = AddSlot("CenterPoint", kCenterSlot);
  spawner->rightPoint = right = AddSlot("RightPoint", kRightSlot);
  auto* level = eng::NewGameObject("Level")->AddComponent<LevelController>();
  level->level_id = levelId;
  // The slots save on focus loss only while this is set.
  NewManager<ReviveManager>("ReviveManager")->activeLevelController = level;
  design = NewManager<LevelDesign>("LevelDesign");
}

NutPoint* LevelSaveTest::AddSlot(const char* name, int prefsId) {
  auto* slot = eng::NewGameObject(name)->AddComponent<NutPoint>();
  slot->prefsId = prefsId;
  return slot;
}

void LevelSaveTest::LeaveGame() {
  // Losing focus is what makes the bolts and slots save, so it must come before the engine goes.
  engine_->SetApplicationFocus(false);
  engine_->Quit();
  engine_.reset();
  // These pointers belonged to the engine just destroyed. The slot and design pointers are not
  // cleared, so don't read them until the next Launch has set them again.
  bolts.clear();
}

// Bolts are kept in the order they are added, so an index into `bolts` matches `prefsId` only if a
// test adds them that way. The nuts themselves appear once RestoreBolts has run.
Bolt* LevelSaveTest::AddBolt(int prefsId, BoltType capacity, const std::vector<int>& levelNuts,
                             const std::vector<int>& hiddenPositions) {
  eng::GameObject* object = eng::NewGameObject("Bolt" + std::to_string(prefsId));
  BoltData& record = object->AddComponent<PlacedBolt>()->GetData();
  record.prefsId = prefsId;
  record.boltType = capacity;
  record.activeNuts.activeNutsIds = levelNuts;
  record.unknownNuts.unknownNutsIds = hiddenPositions;
  auto* bolt = object->AddComponent<Bolt>();
  bolt->boltPrefs = object->AddComponent<BoltPrefs>();
  bolts.push_back(bolt);
  return bolt;
}

void LevelSaveTest::RestoreBolts() {
  // Eight frames of 1/60 s make about 0.133 s, just past the 0.1 s wait, which takes six.
  const int framesPastTheRestore = 8;
  for (int frame = 0; frame < framesPastTheRestore; ++frame) engine_->Frame(1.0 / 60);
}

NutControl* LevelSaveTest::Offer(NutPoint* slot, const std::vector<int>& colors, bool arrived) {
  eng::GameObject* object = eng::NewGameObject("Stack");
  auto* stack = object->AddComponent<NutControl>();
  stack->nuts = object->AddComponent<Nuts>();
  for (int color : colors) {
    Nut* nut = MakeNut(object->transform())->GetComponent<Nut>();
    nut->id = color;
    stack->nuts->listOfAllNuts.push_back(nut);
  }
  // Set in both cases: for a stack still flying this is its only link to the slot, because the
  // slot's own pointer is left alone.
  stack->currentNutPoint = slot;
  if (arrived) slot->activeNutControl = stack;
  FailureManager::Instance()->nutControls.push_back(stack);
  return stack;
}

Nut* LevelSaveTest::LooseNut(int color) {
  Nut* nut = NutPoolManager::Instance()->GetNut();
  nut->id = color;
  nut->gameObject()->SetActive(true);
  return nut;
}

// `from` must hold a nut, as back() on an empty list is undefined. Moving twice reverses the
// order: {4, 6} moved onto an empty bolt ends as {6, 4}.
void LevelSaveTest::MoveTop(Bolt* from, Bolt* to) {
  Nut* nut = from->activeNuts.back();
  from->RemoveNut(nut);
  nut->activeBolt = to;
  to->AddNut(nut, false, false, true);
}

// Colours run from the bottom nut to the top one, the order Hidden uses too, so the same index
// means the same nut in both.
std::vector<int> LevelSaveTest::Colors(const Bolt* bolt) {
  std::vector<int> colors;
  for (const Nut* nut : bolt->activeNuts) colors.push_back(nut->id);
  return colors;
}

std::vector<bool> LevelSaveTest::Hidden(const Bolt* bolt) {
  std::vector<bool> hidden;
  for (const Nut* nut : bolt->activeNuts) hidden.push_back(nut->unknownNut);
  return hidden;
}

int LevelSaveTest::PrefInt(const std::string& key, int def) const { return engine_->GetPrefs().GetInt(key, def); }

bool LevelSaveTest::HasPref(const std::string& key) const { return engine_->GetPrefs().HasKey(key); }

}  // namespace cv
