// What a dragged stack's trigger does to the cells it passes over: the
// highlight of a cell whose bolt can take the stack, the red of one whose
// bolt is too small. The looks a stack leaves behind belong to it alone:
// a stack flying back to its slot only ever undoes its own.
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/hexa.h"
#include "game/board/nut_control.h"
#include "game/board/nuts.h"
#include "game/board/touch_handler.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

constexpr const char* kCellTag = "Hexa";

Hexa* CellOf(eng::Collider* other) {
  if (!other || other->gameObject()->tag != kCellTag) return nullptr;
  Hexa* cell = other->GetComponent<Hexa>();
  return cell && cell->activeBolt ? cell : nullptr;
}

bool IsSecondMode() {
  const RemoteManager* remote = RemoteManager::Instance();
  return remote && remote->secondMode;
}

}  // namespace

void Nuts::OnTriggerEnter(eng::Collider* other) {
  Hexa* cell = CellOf(other);
  if (!cell || !IsBeingDragged()) return;
  if (IsSecondMode())
    EnterSecondMode(cell);
  else
    EnterFirstMode(cell);
}

void Nuts::OnTriggerExit(eng::Collider* other) {
  if (Hexa* cell = CellOf(other)) LeaveCell(cell);
}

void Nuts::ClearMarks() {
  for (Hexa* cell : redHexas) {
    if (!cell->isRed) continue;
    cell->isRed = false;
    cell->SetNormal();
  }
  redHexas.clear();
  if (currentHexa && currentHexa->isItActive) ClearHighlight(currentHexa);
  currentHexa = nullptr;
}

bool Nuts::IsBeingDragged() const {
  const TouchHandler* touch = TouchHandler::Instance();
  return touch && touch->currentNutControl && touch->currentNutControl->nuts == this;
}

// Only an empty bolt can take the stack.
void Nuts::EnterFirstMode(Hexa* cell) {
  const Bolt* bolt = cell->activeBolt;
  if (bolt->isItFull || cell->isItActive) return;
  if (bolt->HasRoomFor(nutCount, false))
    Highlight(cell);
  else if (!cell->isRed)
    MarkRed(cell);
}

// Any bolt with room for the whole stack can take it.
void Nuts::EnterSecondMode(Hexa* cell) {
  const Bolt* bolt = cell->activeBolt;
  if (cell->isItActive) return;
  if (bolt->maxCount < nutCount) {
    if (!cell->isRed) MarkRed(cell);
  } else if (bolt->HasRoomFor(nutCount, true)) {
    Highlight(cell);
  }
}

void Nuts::LeaveCell(Hexa* cell) {
  const auto red = std::find(redHexas.begin(), redHexas.end(), cell);
  if (red != redHexas.end()) {
    redHexas.erase(red);
    if (cell->isRed) {
      cell->isRed = false;
      cell->SetNormal();
      return;
    }
  }
  if (cell == currentHexa && cell->isItActive) ClearHighlight(cell);
}

void Nuts::MarkRed(Hexa* cell) {
  cell->isRed = true;
  cell->SetRed();
  redHexas.push_back(cell);
}

void Nuts::Highlight(Hexa* cell) {
  cell->isItActive = true;
  if (currentHexa && currentHexa != cell) ClearHighlight(currentHexa);
  currentHexa = cell;
  if (BoltManager* bolts = BoltManager::Instance()) bolts->activeBolt = cell->activeBolt;
  cell->ChangeMat();
  cell->activeBolt->ChangeMat(false);
}

void Nuts::ClearHighlight(Hexa* cell) {
  cell->isItActive = false;
  cell->ChangeMat();
  if (cell->activeBolt) cell->activeBolt->ChangeMat(true);
  if (currentHexa == cell) currentHexa = nullptr;
  BoltManager* bolts = BoltManager::Instance();
  if (bolts && bolts->activeBolt == cell->activeBolt) bolts->activeBolt = nullptr;
}

}  // namespace cv
