/*
 * Assembles one stack as a small tree: NutControl at the root, the nut group with its trigger
 * below it, and the bolt finder below the group so that it moves with the nuts. The same routine
 * serves the pools made up front and the template for later copies.
 */
#include "game/scene/stack_template.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/board/nut.h"
#include "game/board/nut_control.h"
#include "game/board/nuts.h"
#include "game/scene/stack_layout.h"

namespace cv::scene {
namespace {

using namespace stacks;

Nuts* MakeNutGroup(eng::Transform* stack, const eng::Template& nutTemplate) {
  eng::GameObject* group = eng::NewGameObject("Nuts", stack);
  auto* nuts = group->AddComponent<Nuts>();
  auto* trigger = group->AddComponent<eng::CylinderCollider>();
  trigger->isTrigger = true;
  trigger->radius = kTriggerRadius;
  trigger->height = kTriggerHeight;
  // With a height of 1.4 the column spans 1.25 below to 0.15 above the group's origin; lifted to
  // 3.15, its foot reaches down to 1.9, below the slots' height of 2.4.
  trigger->center = {0, kTriggerCenterY, 0};
  nuts->collider = trigger;
  for (int i = 0; i < kNutsPerStack; ++i) {
    eng::GameObject* made = nutTemplate(group->transform());
    made->transform()->SetLocalPosition({0, static_cast<float>(i) * kNutSpacing, 0});
    made->SetActive(false);
    // Index i is the nut at height i * 0.15, so the list must stay in this bottom-first order.
    nuts->listOfAllNuts.push_back(made->GetComponent<Nut>());
  }
  return nuts;
}

}  // namespace

eng::GameObject* MakeStack(eng::Transform* parent, const eng::Template& nutTemplate, eng::Vec3 parking) {
  eng::GameObject* stack = eng::NewGameObject("NutControl", parent);
  stack->transform()->SetPosition(parking);
  auto* control = stack->AddComponent<NutControl>();
  control->nuts = MakeNutGroup(stack->transform(), nutTemplate);
  control->boltFinder = eng::NewGameObject("BoltFinder", control->nuts->transform());
  stack->SetActive(false);
  return stack;
}

eng::Template StackTemplate(eng::Template nutTemplate, eng::Vec3 parking) {
  // The closure owns its copy of the nut template, so it can outlive the caller's.
  return [nutTemplate = std::move(nutTemplate), parking](eng::Transform* parent) {
    return MakeStack(parent, nutTemplate, parking);
  };
}

}  // namespace cv::scene
