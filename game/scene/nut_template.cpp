/*
 * Assembles one nut on a single object. The renderer is made first because the nut keeps a pointer
 * to it; the other behaviours are then added beside it and linked from the nut.
 */
#include "game/scene/nut_template.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/board/color_manager.h"
#include "game/board/joker_bolt.h"
#include "game/board/nut.h"
#include "game/board/object_rotator.h"
#include "game/board/unknown_prefs_control.h"
#include "game/scene/board_looks.h"
#include "game/scene/board_meshes.h"

namespace cv {

eng::GameObject* MakeNut(eng::Transform* parent) {
  const BoardLooks& looks = BoardLooks::Current();
  eng::GameObject* object = eng::NewGameObject("Nut", parent);
  auto* renderer = object->AddComponent<eng::MeshRenderer>();
  renderer->mesh = BoardMeshes::Current().nut;
  // One material, the table's first colour; front() needs at least one entry in nutColours.
  renderer->materials = {looks.nutColours.front()};

  auto* nut = object->AddComponent<Nut>();
  nut->meshRenderer = renderer;
  nut->objectRotator = object->AddComponent<ObjectRotator>();
  nut->unknownPrefsControl = object->AddComponent<UnknownPrefsControl>();
  nut->jokerBolt = object->AddComponent<JokerBolt>();
  nut->jokerBolt->jokerMat = looks.joker;
  return object;
}

}  // namespace cv
