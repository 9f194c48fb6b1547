/*
 * Pops one sprite up at a given position and takes it away again. Show marks it busy and schedules
 * Close, and isReady turns true only when the shrink has ended, so the manager passes over a
 * sprite still on screen.
 */
#include "game/goals/combo.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/services/audio_manager.h"

namespace cv {
namespace {

constexpr float kShownScale = 0.19f;
constexpr double kShownSeconds = 0.93;

}  // namespace

void Combo::Show(float x, float y, float z) {
  isReady = false;
  eng::Transform* sprite = spriteRenderer->transform();
  sprite->SetPosition({x, y, z});
  spriteRenderer->gameObject()->SetActive(true);
  eng::tween::Fade(spriteRenderer, 1.0f, 0.25).SetEase(eng::Ease::Linear).OnComplete([] {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayComboSource();
  });
  eng::tween::Scale(sprite, kShownScale, 0.45).SetEase(eng::Ease::InOutBack);
  ENG_INVOKE(Close, kShownSeconds);
}

void Combo::Close() {
  eng::tween::Fade(spriteRenderer, 0.0f, 0.25).SetEase(eng::Ease::Linear);
  // The shrink outlasts the 0.25 s fade, so its end switches the object off: about 1.28 s after
  // Show.
  eng::tween::Scale(spriteRenderer->transform(), 0.0f, 0.35)
      .SetEase(eng::Ease::InOutBack)
      .OnComplete([self = eng::Ref<Combo>(this)] {
        if (!self) return;
        self->spriteRenderer->gameObject()->SetActive(false);
        self->isReady = true;
      });
}

}  // namespace cv
