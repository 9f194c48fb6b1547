#pragma once
#include "engine/app/engine.h"

namespace cv::scene {

// The stack template: a NutControl with its nut group (Nuts with the cell
// trigger and five nuts, switched off until the stack is dealt) and its bolt
// finder, the marker under the stack. The copy is made switched off at
// `parking`, the place it first starts from and returns to when sent away.
eng::GameObject* MakeStack(eng::Transform* parent, const eng::Template& nutTemplate, eng::Vec3 parking);

// Copies of the stack for a spawner whose slot pool has run out.
eng::Template StackTemplate(eng::Template nutTemplate, eng::Vec3 parking);

}  // namespace cv::scene
