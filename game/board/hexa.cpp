/*
 * Switches a cell's look by swapping the renderer's whole material list for a single material.
 * ChangeMat picks by isItActive, so that flag has to be set before the call; none of the looks
 * changes isItActive or isRed.
 */
#include "game/board/hexa.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace cv {
namespace {

void Show(eng::MeshRenderer* renderer, const eng::MaterialPtr& material) {
  if (renderer) renderer->materials = {material};
}

}  // namespace

void Hexa::ChangeMat() { Show(meshRenderer, isItActive ? activeMat : disabledMat); }

void Hexa::SetRed() { Show(meshRenderer, redMat); }

void Hexa::SetNormal() { Show(meshRenderer, disabledMat); }

void Hexa::SetTutorial() {
  Show(meshRenderer, tutorialMat);
  if (collider) collider->SetEnabled(false);
}

void Hexa::SetBoosterMat() { Show(meshRenderer, boosterMat); }

void Hexa::SetBoosterSelectedMat() { Show(meshRenderer, boosterSelected); }

}  // namespace cv
