#pragma once

namespace eng {
class Button;
class Transform;
}  // namespace eng

namespace cv {

// The screens' scale pulse: to `peak` and back to 1, each half over
// `halfSeconds` (InOutBack), owned by the target's object.
void PulseScale(eng::Transform* target, float peak, double halfSeconds);

// A close button coming into view: interactable, shown, and pulsed to 1.1
// over 0.1 s.
void RevealButton(eng::Button* button);

}  // namespace cv
