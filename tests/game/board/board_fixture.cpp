/*
 * Builds a small playable board for the board tests without loading a level. The constructor sets
 * up the managers and a goal counter first, so they exist before any bolt is added. A test then
 * adds bolts, may still edit their records, and runs frames to let the set-up read them. Time
 * moves only when a test runs frames, which makes the timing checks repeatable. Loose nuts and
 * offered stacks are put in by hand, in place of the player's moves.
 */
#include "tests/game/board/board_fixture.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/board/bolt.h"
#include "game/board/failure_manager.h"
#include "game/board/nut.h"
#include "game/board/nut_control.h"
#include "game/board/nut_control_manager.h"
#include "game/board/nuts.h"
#include "game/goals/goal_manager.h"
#include "game/goals/goal_nut.h"
#include "game/level/placed_bolt.h"
#include "game/scene/board_layout.h"
#include "game/scene/board_managers.h"
#include "game/scene/bolt_template.h"
#include "game/scene/nut_template.h"
#include "game/screens/user_interface.h"
#include "game/services/remote_manager.h"

namespace cv::test {
namespace {

// Enough for any example: the counter never closes and never ends the level.
constexpr int kGoalLeft = 1000;

// Takes a parent so that it has the shape Instantiate expects, like the scene's own templates.
eng::GameObject* MakeSpawner(eng::Transform* parent) {
  eng::GameObject* object = eng::NewGameObject("NutControlManager", parent);
  object->AddComponent<NutControlManager>()->nutTemplate = MakeNut;
  return object;
}

// The counter is wired straight into the manager's fields, as no level is there to do it. It is
// listed both as the rainbow counter and among the active ones.
GoalNut* MakeGoals() {
  eng::GameObject* object = eng::NewGameObject("GoalManager");
  auto* goals = object->AddComponent<GoalManager>();
  goals->goalUiParent = eng::NewGameObject("GoalPanel")->transform();
  goals->goalUiParent->SetPosition({0, 4.725f, 4.706f});
  auto* counter = eng::NewGameObject("RainbowCounter", goals->goalUiParent)->AddComponent<GoalNut>();
  counter->id = kRainbowGoalId;
  counter->currentGoalCount = kGoalLeft;
  goals->enableRainbowMode = true;
  goals->activeRainbowNut = counter;
  goals->activeGoalNuts = {counter};
  return counter;
}

}  // namespace

// The engine member is constructed before this body runs, so objects can be made here. The
// captured log is cleared so that a test finds only messages from its own board.
BoardFixture::BoardFixture() {
  eng::Log::SetEcho(false);
  eng::Log::ClearCapture();
  eng::Instantiate(MakeBoltManager);
  eng::Instantiate(MakeTimingHandler);
  eng::Instantiate(MakeColorManager);
  eng::Instantiate(MakeFailureManager);
  eng::Instantiate(MakeSpawner);
  eng::NewGameObject("RemoteManager")->AddComponent<RemoteManager>();
  eng::NewGameObject("UserInterface")->AddComponent<UserInterface>();
  rainbow = MakeGoals();
}

// The echo setting is static and outlives the fixture, so it is put back for whatever test runs
// next.
BoardFixture::~BoardFixture() { eng::Log::SetEcho(true); }

Bolt* BoardFixture::AddBolt(const BoltSpec& spec) {
  eng::GameObject* object =
      eng::Instantiate([&spec](eng::Transform* parent) { return MakeBolt(spec.capacity, parent); });
  // A reference, so the lines below write into the bolt's own record. They come after the object
  // is made but before any frame runs, and tests rely on that gap to change the record further.
  BoltData& record = object->GetComponent<PlacedBolt>()->GetData();
  record.activeNuts.activeNutsIds = spec.nuts;
  record.unknownNuts.unknownNutsIds = spec.hidden;
  record.prefsId = nextPrefsId++;
  object->transform()->SetPosition(CellCentre(spec.column, spec.row));
  return object->GetComponent<Bolt>();
}

std::vector<Bolt*> BoardFixture::Board(const std::vector<BoltSpec>& specs) {
  std::vector<Bolt*> bolts;
  for (const BoltSpec& spec : specs) bolts.push_back(AddBolt(spec));
  // This is 36 frames, just past the half second after which neighbour lists are fixed.
  Run(0.6);
  return bolts;
}

void BoardFixture::Run(double seconds) {
  // Rounds to the nearest frame, so 0.26 s, or 15.6 frames, runs as 16.
  const int frames = static_cast<int>(seconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
}

double BoardFixture::RunUntil(const std::function<bool()>& done, double limit) {
  double elapsed = 0;
  // The condition is tested before each frame, so one that already holds returns 0. A result at or
  // just over the limit usually means time ran out; callers that care check the state themselves.
  while (!done() && elapsed < limit) {
    engine.Frame(kFrame);
    elapsed += kFrame;
  }
  return elapsed;
}

NutControl* BoardFixture::OfferStack(int size) {
  // Left inactive: the checks read its size only, and no spawn moves it.
  eng::GameObject* object = eng::NewGameObject("Stack");
  object->SetActive(false);
  auto* stack = object->AddComponent<NutControl>();
  stack->nuts = object->AddComponent<Nuts>();
  stack->nuts->nutCount = size;
  // Registering the stack by hand is what puts it on offer, since no spawner made it.
  FailureManager::Instance()->nutControls.push_back(stack);
  return stack;
}

Nut* BoardFixture::LooseNut(int colourId) {
  Nut* nut = eng::Instantiate(MakeNut)->GetComponent<Nut>();
  // The id goes first because ChangeMat picks the look from it.
  nut->id = colourId;
  nut->ChangeMat();
  return nut;
}

Nut* BoardFixture::Arrive(Bolt* bolt, int colourId, bool isItPrefsControl, bool unknownControl) {
  Nut* nut = LooseNut(colourId);
  // The owner and parent are set before AddNut, so the nut already belongs to the bolt when the
  // completion check runs.
  nut->activeBolt = bolt;
  nut->transform()->SetParent(bolt->transform());
  bolt->AddNut(nut, isItPrefsControl, false, unknownControl);
  return nut;
}

// Bottom first, in the order of activeNuts. Hidden nuts give their real colour too.
std::vector<int> BoardFixture::Colours(const Bolt* bolt) {
  std::vector<int> colours;
  for (const Nut* nut : bolt->activeNuts) colours.push_back(nut->id);
  return colours;
}

void BoardFixture::SetSecondMode(bool on) { RemoteManager::Instance()->secondMode = on; }

void BoardFixture::SetFromLargeToSmall(bool on) { RemoteManager::Instance()->fromLargeToSmall = on; }

}  // namespace cv::test
