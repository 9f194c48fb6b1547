/*
 * Owns objects in order of adoption. Release empties a slot in place, so positions hold until
 * EraseDead compacts the list, and readers must skip nulls.
 */
#include "engine/scene/scene.h"

#include <algorithm>

namespace eng {

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_)
    if (object && !object->transform()->Parent()) roots.push_back(object.get());
  return roots;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

// The object's scene_ still names this scene until another one adopts it.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  for (auto& slot : objects_)
    if (slot.get() == object) return std::move(slot);
  return nullptr;
}

void Scene::EraseDead() {
  objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
}

}  // namespace eng
