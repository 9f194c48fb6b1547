/*
 * Runs one drag at a time from a per-frame action: a press casts a ray to find a full slot and
 * lifts its stack, held frames move that stack with the pointer, and the release places it on the
 * highlighted bolt or sends it back. currentNutControl links these steps: the pick-up sets it and
 * whatever ends the drag clears it, so null means nothing is held. The target is BoltManager's
 * activeBolt, read at the release and cleared once a stack is placed.
 */
#include "game/board/touch_handler.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/failure_manager.h"
#include "game/board/hexa.h"
#include "game/board/nut_control.h"
#include "game/board/nut_control_manager.h"
#include "game/board/nut_point.h"
#include "game/board/nuts.h"
#include "game/services/haptic_manager.h"
#include "game/services/remote_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace cv {
namespace {

constexpr float kPickRayLength = 100;
constexpr const char* kSlotTag = "NutPoint";
// Pulls the lifted nuts back towards the player by about the distance from
// the slots to where the pointer's ray meets the ground plane, so the stack
// rises above the finger instead of running ahead of it.
constexpr float kLiftDepthPull = 3.5f;
constexpr float kGoBackSeconds = 0.2f;
constexpr float kLevelEndGoBackSeconds = 0.5f;

const RemoteManager* Remote() { return RemoteManager::Instance(); }

// z where the ray meets the ground plane y = 0 in front of the camera, else 0.
float GroundZ(const eng::Ray& ray) {
  // A ray parallel to the ground has no single meeting point, and the division below would be by
  // zero.
  if (ray.dir.y == 0) return 0;
  // From height 10 with dir.y -0.5 the distance is 20; with dir.y 0.5 it is -20, behind the ray's
  // start, so the result is 0.
  const float distance = -ray.origin.y / ray.dir.y;
  return distance > 0 ? ray.origin.z + ray.dir.z * distance : 0;
}

// The pointer in the world at `depth` in front of the camera.
eng::Vec3 PointerAtDepth(const eng::Camera& camera, float depth) {
  const eng::Vec2 pointer = eng::Input::GetPointerPosition();
  return camera.ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

}  // namespace

void TouchHandler::OnStartEvent() {
  // Update does nothing while tAction is empty, so input starts with this assignment.
  tAction = [this] { PlayAction(); };
}

void TouchHandler::Update() {
  if (tAction) tAction();
}

void TouchHandler::PlayAction() {
  if (!touchFree) return;
  if (eng::Input::GetPointerDown()) {
    isDragging = true;
    PickUp();
  }
  // The stack is tested apart from isDragging: a press that hit nothing, or a stack sent back by
  // Failure during the drag, leaves the flag set with nothing held.
  if (isDragging && eng::Input::GetPointer() && currentNutControl) DragStep();
  if (eng::Input::GetPointerUp() && isDragging) {
    isDragging = false;
    if (currentNutControl) Release(Remote() && Remote()->secondMode);
  }
}

void TouchHandler::PickUp() {
  const eng::Camera* camera = eng::Camera::Main();
  if (!camera) return;
  const eng::Ray ray = camera->ScreenPointToRay(eng::Input::GetPointerPosition());
  if (!eng::Physics::Raycast(ray, kPickRayLength, layerMask, &hit) || hit.tag != kSlotTag) return;
  NutPoint* slot = hit.gameObject->GetComponent<NutPoint>();
  // The full mark is cleared below as the stack is lifted, so a slot must be marked full again
  // before it can be picked from.
  if (!slot || !slot->activeNutControl || !slot->isItFull) return;
  NutControl* stack = slot->activeNutControl;
  stack->GoBackTweenControl();

  // The pointer has no depth of its own; using the stack's makes both points comparable in the
  // world.
  const float depth = camera->WorldToScreenPoint(stack->transform()->Position()).z;
  eng::Transform* group = stack->nuts->transform();
  const eng::Vec3 at = group->Position();
  const float offsetZ = Remote() ? Remote()->offsetZValue : 0;
  // Only the nuts' group is moved here. With the ground hit at z 2, the group at z -1.5 and no
  // remote offset, it goes to 2 - 3.5 - 1.5 = -3.
  group->SetPosition({at.x, beginOffset.y, GroundZ(ray) - kLiftDepthPull + at.z + offsetZ});
  // Keeps the gap between stack and pointer, so the first drag step does not snap the stack's
  // origin to the finger.
  offset = stack->transform()->Position() - PointerAtDepth(*camera, depth);

  slot->isItFull = false;
  TakeOverCells(stack);
  currentNutControl = stack;
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlaySoft();
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->FingerTutorialControl();
}

void TouchHandler::TakeOverCells(NutControl* stack) {
  // Picking up the same stack again leaves its marks alone.
  if (NutControl* previous = lastPicked.get(); previous && previous != stack) previous->nuts->ClearMarks();
  lastPicked = stack;
}

void TouchHandler::DragStep() {
  const eng::Camera* camera = eng::Camera::Main();
  if (!camera) return;
  eng::Transform* stack = currentNutControl->transform();
  // Measured again on each step, because moving the stack can change its distance from the camera.
  const float depth = camera->WorldToScreenPoint(stack->Position()).z;
  const eng::Vec3 p = PointerAtDepth(*camera, depth);
  // Height stays fixed while x and z follow: pointer x 1.2 with offset x -0.2 puts the stack at x
  // 1.0.
  stack->SetPosition({p.x + offset.x, stack->Position().y, p.z + offset.z});
}

void TouchHandler::Release(bool secondMode) {
  // The room check gets the stack's whole nut count; no target, a continuous bolt or too little
  // room all send the stack back.
  const Bolt* bolt = DropTarget();
  if (bolt && !bolt->isItContinuous && bolt->HasRoomFor(currentNutControl->nuts->nutCount, secondMode))
    Accept();
  else
    GoBackAndLetGo(kGoBackSeconds);
}

// Relies on Release having found a bolt with room, so the manager and its active bolt are not
// tested again.
void TouchHandler::Accept() {
  NutControl* stack = currentNutControl;
  BoltManager* bolts = BoltManager::Instance();
  Bolt* bolt = bolts->activeBolt;
  FailureManager::Instance()->RemoveNutControl(stack);
  stack->GoToTheBolt(bolt);
  NutControlManager::Instance()->SpawnerControl();

  // From here Failure and CurrentNutControlForLevelEnd find nothing held and cannot send the
  // placed stack back.
  currentNutControl = nullptr;
  // The stack's own cell comes first; the bolt's cell is used only when the stack has none.
  if (Hexa* cell = stack->nuts->currentHexa ? stack->nuts->currentHexa : bolt->currentHexa) {
    cell->isItActive = false;
    cell->ChangeMat();
  }
  // The placed stack keeps no claim on the cell it leaves behind.
  stack->nuts->currentHexa = nullptr;
  bolt->ChangeMat(true);
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->FirstTutorialControl();
  // Without this, the next release could still find this bolt as its target.
  bolts->activeBolt = nullptr;
}

Bolt* TouchHandler::DropTarget() const {
  const BoltManager* bolts = BoltManager::Instance();
  return bolts ? bolts->activeBolt : nullptr;
}

// Callers make sure a stack is held; it is dereferenced without a test.
void TouchHandler::GoBackAndLetGo(float seconds) {
  currentNutControl->GoBack(seconds);
  currentNutControl = nullptr;
}

void TouchHandler::Failure() {
  if (currentNutControl) GoBackAndLetGo(kGoBackSeconds);
}

void TouchHandler::CurrentNutControlForLevelEnd() {
  if (currentNutControl) GoBackAndLetGo(kLevelEndGoBackSeconds);
}

// The result's space depends on the camera: world coordinates when orthographic, fractions of the
// screen otherwise (540 of 1080 gives 0.5), and the raw pointer position when there is no camera.
eng::Vec3 TouchHandler::GetMousePos() const {
  const eng::Camera* camera = eng::Camera::Main();
  const eng::Vec2 pointer = eng::Input::GetPointerPosition();
  if (!camera) return {pointer.x, pointer.y, 0};
  if (camera->orthographic) return camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  const eng::Vec2 screen = camera->Params().screenSize;
  return {pointer.x / screen.x, pointer.y / screen.y, 0};
}

}  // namespace cv
