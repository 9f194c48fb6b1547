/*
 * Changes the shaft's look by replacing the renderer's whole material list with a single entry;
 * without a renderer nothing happens.
 */
#include "game/board/screw_part.h"

#include "engine/render/mesh_renderer.h"

namespace cv {

void ScrewPart::ChangeMat(bool isDefaultMaterial) {
  if (meshRenderer) meshRenderer->materials = {isDefaultMaterial ? defaultMaterial : selectedMaterial};
}

void ScrewPart::SetTutorial() {
  if (meshRenderer) meshRenderer->materials = {tutorialMat};
}

void ScrewPart::SetScrewPart(int /*maxCount*/) {}

}  // namespace cv
