/*
 * Replaces a renderer's whole material list with the joker look, ignoring a null renderer.
 */
#include "game/board/joker_bolt.h"

#include "engine/render/mesh_renderer.h"

namespace cv {

void JokerBolt::Set(eng::MeshRenderer* renderer) {
  if (renderer) renderer->materials = {jokerMat};
}

}  // namespace cv
