/*
 * Keeps an object's active state, scene and components in step with the hierarchy.
 * Transform::SetParent ends in OnParentChanged, which moves the subtree into the parent's scene by
 * Release and Adopt, then recomputes the active flag from parent to child. Scenes own the objects,
 * so the free functions create them through Adopt and pass destruction to the current Engine
 * instead of deleting.
 */
#include "engine/scene/game_object.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace eng {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() {
  // Marked before the components go, so a Ref to this object already reads null while their
  // destructors run.
  MarkDead();
  for (auto& c : components_) c.reset();
}

// A component removed on its own is hidden at once, but when the whole object is pending its
// components stay findable.
bool GameObject::IsGone(const Component* c) { return c->pendingDestroy_ && !c->gameObject_->pendingDestroy_; }

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  if (Engine* engine = Engine::CurrentOrNull(); engine && scene_) engine->OnComponentAdded(raw);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() {
  if (Transform* parent = transform_.Parent(); parent && parent->gameObject()->scene_ != scene_ && scene_) {
    // Objects follow their parent's scene, so a reload takes them along.
    Scene* target = parent->gameObject()->scene_;
    // The entire subtree moves, since each object carries its own scene_ pointer. Release leaves
    // null slots behind, so the old list keeps its size.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
      GameObject* go = stack.back();
      stack.pop_back();
      if (auto owned = go->scene_->Release(go)) target->Adopt(std::move(owned));
      for (Transform* child : go->transform_.Children()) stack.push_back(child->gameObject());
    }
  }
  if (!pendingDestroy_) RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.Parent();
  const bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  // Descendants depend on this flag alone, so an unchanged value ends the walk here. It is stored
  // before the recursion because the children read it.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Engine* engine = Engine::CurrentOrNull();
  if (engine && scene_) engine->OnActivationChanged(this, now);
  // Copied so that a change to the child list during the recursion cannot invalidate the loop.
  const std::vector<Transform*> children = transform_.Children();
  for (Transform* child : children) child->gameObject()->RefreshActiveInHierarchy();
}

int GameObject::RootIndex() const {
  if (!scene_) return 0;
  int index = 0;
  for (const auto& object : scene_->Objects()) {
    // Slots holding A, null, a child and B give B index 1.
    if (!object || object->transform_.Parent()) continue;
    if (object.get() == this) return index;
    ++index;
  }
  return index;
}

GameObject* NewGameObject(std::string name, Transform* parent) {
  Engine& engine = Engine::Current();
  Scene& scene = parent && parent->gameObject()->GetScene() ? *parent->gameObject()->GetScene() : engine.ActiveScene();
  GameObject* object = scene.Adopt(std::make_unique<GameObject>(std::move(name)));
  // Keeps the local values as they are, and makes the new object inactive if its parent is
  // inactive.
  if (parent) object->transform()->SetParent(parent, false);
  return object;
}

void Destroy(GameObject* object) {
  if (object) Engine::Current().RequestDestroy(object);
}

void Destroy(Component* component) {
  if (component) Engine::Current().RequestDestroy(component);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Engine& engine = Engine::Current();
  GameObject* root = object;
  while (root->transform()->Parent()) root = root->transform()->Parent()->gameObject();
  if (root != object) Log::Warning("DontDestroyOnLoad applies to root objects; keeping '" + root->name + "'.");
  Scene& persistent = engine.PersistentScene();
  if (root->GetScene() == &persistent) return;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    if (auto owned = go->GetScene()->Release(go)) persistent.Adopt(std::move(owned));
    for (Transform* child : go->transform()->Children()) stack.push_back(child->gameObject());
  }
  engine.ActiveScene().EraseDead();
}

}  // namespace eng
