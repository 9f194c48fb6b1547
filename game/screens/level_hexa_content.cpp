/*
 * Dresses a map tile with its number and sprite, and spins it when tapped, holding off further
 * input until the spin is over.
 */
#include "game/screens/level_hexa_content.h"

#include <algorithm>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/color_manager.h"
#include "game/services/haptic_manager.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

// The hard list names level ids (a text's "level_id"), not level numbers.
bool IsHardLevel(int levelId) {
  const RemoteManager* remote = RemoteManager::Instance();
  // Until a remote manager exists, no level counts as hard.
  if (!remote) return false;
  const std::vector<int>& hard = remote->hadrLevelIds;
  return std::find(hard.begin(), hard.end(), levelId) != hard.end();
}

void ShowSprite(eng::Image* image, const eng::SpritePtr& sprite) {
  if (image) image->sprite = sprite;
}

}  // namespace

// `number` is what the tile shows, while `difficultId` is looked up in the hard list. Hard tiles
// get one of two sprites by playability; a normal tile that isn't playable keeps the sprite it
// already has.
void LevelHexaContent::SetLevelNumber(int number, int difficultId, bool isPlayable) {
  if (lvlText) lvlText->text = std::to_string(number);
  if (IsHardLevel(difficultId)) {
    if (hardImage) hardImage->gameObject()->SetActive(true);
    ShowSprite(image, isPlayable ? hardPlayableSprite : UnHardPlayableSprite);
    if (isPlayable)
      if (ColorManager* colors = ColorManager::Instance()) colors->SetHardGround();
  } else if (isPlayable) {
    ShowSprite(image, normalPlayableSprite);
  }
}

void LevelHexaContent::DoSomething() {
  if (canvasGroup) canvasGroup->interactable = false;
  // The text's fade back in takes 0.6 s and begins after input returns, so a quick second tap can
  // find it still running; killing it stops two fades from pulling on one alpha.
  doSomethingTween.Kill();
  textDoSomethingTween.Kill();
  if (lvlText) textDoSomethingTween = eng::tween::Fade(lvlText, 0.0f, 0.05).SetEase(eng::Ease::Linear);
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayConstant(0.46f, 1.0f, 0.25f);
  // 720 degrees is two full turns, so the tile ends facing the way it started.
  doSomethingTween = eng::tween::RotateBy(transform(), {0, 1, 0}, 720.0f, 0.25)
                         .SetEase(eng::Ease::InOutBack)
                         .OnComplete([self = eng::Ref<LevelHexaContent>(this)] {
                           if (!self) return;
                           if (self->canvasGroup) self->canvasGroup->interactable = true;
                           if (self->lvlText)
                             self->textDoSomethingTween =
                                 eng::tween::Fade(self->lvlText, 1.0f, 0.6).SetEase(eng::Ease::Linear);
                         });
}

}  // namespace cv
