#pragma once

namespace eng {
class Engine;
}

namespace gles::test {

// A small board as the game lays it out (camera, light, ground, cells,
// threaded shafts, nut stacks with marks, a praise sprite, a particle burst)
// under a UI of a panel, icons, a half-filled bar, texts and a coin in a group
// at half alpha.
// Built as scene 0 of `engine` with the game's art registered; no game rules.
void LoadSampleScene(eng::Engine& engine);

}  // namespace gles::test
