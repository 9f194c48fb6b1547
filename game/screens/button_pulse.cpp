/*
 * Builds the shared scale pulse from two tweens run one after the other and uses it to bring a
 * button into view; RevealButton accepts a null button, while PulseScale dereferences its target
 * and needs a valid one.
 */
#include "game/screens/button_pulse.h"

#include "engine/scene/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"

namespace cv {

void PulseScale(eng::Transform* target, float peak, double halfSeconds) {
  eng::tween::NewSequence()
      .Append(eng::tween::Scale(target, peak, halfSeconds).SetEase(eng::Ease::InOutBack))
      .Append(eng::tween::Scale(target, 1.0f, halfSeconds).SetEase(eng::Ease::InOutBack))
      .SetTarget(target->gameObject());
}

void RevealButton(eng::Button* button) {
  if (!button) return;
  button->interactable = true;
  button->gameObject()->SetActive(true);
  PulseScale(button->transform(), 1.1f, 0.1);
}

}  // namespace cv
