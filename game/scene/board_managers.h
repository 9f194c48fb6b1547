#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cv {

// The board's managers as the game scene holds them, each a template
// (eng::Template) so its scene-set values are in place before it wakes.
// Make the bolt manager before the timing handler: the handler fills the
// bolt manager's tables as it wakes.

// The colour table: every colour's normal and highlighted look, the
// hidden, metal and missing-colour looks, and the board's ground (a child)
// that hard levels show in their own look.
eng::GameObject* MakeColorManager(eng::Transform* parent);
// The bolt registry with the scene-set timing tables (docs/board-scene.md).
eng::GameObject* MakeBoltManager(eng::Transform* parent);
// The motion timing handler with its default tunables.
eng::GameObject* MakeTimingHandler(eng::Transform* parent);
eng::GameObject* MakeFailureManager(eng::Transform* parent);

}  // namespace cv
