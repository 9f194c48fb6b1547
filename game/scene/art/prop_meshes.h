#pragma once
#include "engine/render/mesh.h"

namespace cv::art {

// The props that stand on or fly over the board, sized for a bolt's cell
// (circumradius 0.55, nuts 0.3 across the corners), each about its own
// origin with y up and its front towards -z (the camera). One material
// each: the game's looks colour them.

// The cage over a locked bolt: two rings round the stack joined by bars,
// from y 0 to `height`.
eng::MeshPtr MakeLock(float radius = 0.38f, float height = 0.62f);
// A padlock hanging on the cage: a rounded body with a plate for the key
// and its shackle above, about 0.34 wide.
eng::MeshPtr MakePadlock();
// The key that opens a lock: a ring bow, a shaft and two teeth, lying along
// x, about 0.5 long.
eng::MeshPtr MakeKey();
// The cleaning machine of the remove booster: a round robot with a dome, a
// bumper and a brush at its front, about 0.9 across.
eng::MeshPtr MakeCleaningMachine();
// A revive bolt: a hexagonal foot with a threaded shaft rising `height`.
eng::MeshPtr MakeReviveBolt(float height = 0.8f);
// The gift box: a box with its lid, ribbons both ways and a bow on top,
// about 0.5 across.
eng::MeshPtr MakeGiftBox();

}  // namespace cv::art
