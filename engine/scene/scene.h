#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace eng {

// The objects of one loaded scene, in creation order. The engine keeps one
// extra scene for objects that survive reloads.
class Scene {
 public:
  Scene(int index, std::string name) : index_(index), name_(std::move(name)) {}

  int Index() const { return index_; }
  const std::string& Name() const { return name_; }

  std::vector<GameObject*> RootObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

  GameObject* Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  void EraseDead();

 private:
  int index_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace eng
