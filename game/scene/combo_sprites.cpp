/*
 * Builds one manager object with a Combo child for each image in kPraise, each Combo owning a
 * sprite object one level further down. The children are pushed in table order, so an index into
 * manager->combos is also an index into kPraise.
 */
#include "game/scene/combo_sprites.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/goals/combo.h"
#include "game/goals/combo_manager.h"
#include "game/scene/art/sprite_images.h"
#include "game/scene/scene_ui.h"

namespace cv::scene {
namespace {

constexpr const char* kPraise[] = {"combo_great", "combo_awesome", "combo_super", "combo_amazing"};
// Drawn over the board and the nuts in flight.
constexpr int kPraiseSortingOrder = 50;

Combo* BuildCombo(eng::Transform* parent, int i, const char* imageId) {
  const std::string name = "ComboManager.combos[" + std::to_string(i) + "]";
  eng::GameObject* object = eng::NewGameObject(name, parent);
  auto* combo = object->AddComponent<Combo>();
  // The sprite hangs below the combo, so hiding it leaves the combo's
  // delayed close running.
  eng::GameObject* sprite = eng::NewGameObject(name + ".spriteRenderer", object->transform());
  combo->spriteRenderer = sprite->AddComponent<eng::SpriteRenderer>();
  combo->spriteRenderer->sprite = NewSprite(imageId, {art::kPraiseImageWidth, art::kPraiseImageHeight});
  // The sprite is kept out of sight in three ways: zero alpha, zero scale and an inactive object.
  // Whatever shows it has to undo all three.
  combo->spriteRenderer->color.a = 0;
  combo->spriteRenderer->sortingOrder = kPraiseSortingOrder;
  sprite->transform()->SetLocalScale(eng::Vec3(0.0f));
  sprite->SetActive(false);
  return combo;
}

}  // namespace

ComboManager* BuildComboSprites() {
  eng::GameObject* root = eng::NewGameObject("ComboManager");
  auto* manager = root->AddComponent<ComboManager>();
  int i = 0;
  // The names carry the same index as the list: i is 0 for "combo_great" and 3 for
  // "combo_amazing".
  for (const char* imageId : kPraise) {
    manager->combos.push_back(BuildCombo(root->transform(), i, imageId));
    ++i;
  }
  return manager;
}

}  // namespace cv::scene
