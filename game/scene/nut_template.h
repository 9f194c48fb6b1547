#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cv {

// A copy of the nut template (an eng::Template): a nut with its renderer,
// spinner, hidden-flag saver and joker look wired in, colour id 0, active.
eng::GameObject* MakeNut(eng::Transform* parent);

}  // namespace cv
