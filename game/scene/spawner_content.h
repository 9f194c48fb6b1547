#pragma once
#include "engine/app/engine.h"

namespace cv::scene {

// The spawner (NutControlManager) with its three slots, one pool of stacks
// per slot parked below its slot, the spare nuts lent to bolts at level
// start, and the NutPoolManager's spare nuts for restored bolts. Every nut
// is a copy of `nutTemplate`.
void BuildSpawner(const eng::Template& nutTemplate);

// The pointer's handler: its ray sees only the slots, and lifted stacks
// ride at the lift height.
void BuildTouchHandler();

}  // namespace cv::scene
