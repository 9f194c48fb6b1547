#include "game/screens/loading_manager.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/screens/bottom_menu_handler.h"
#include "game/screens/level_started_ui.h"

namespace cv {
namespace {

// The scene-set times are floats: 0.1f is a hair over 0.1 s and would wait
// a frame longer than the 0.1 s it stands for. Microseconds are as fine as
// a float's digits carry.
double Seconds(float seconds) { return std::round(static_cast<double>(seconds) * 1e6) / 1e6; }

// The home screen appears from under the overlay.
void RevealHomeScreen(eng::GameObject* overlay) {
  if (LevelStartedUi* screen = LevelStartedUi::Instance()) screen->Move();
  if (BottomMenuHandler* menu = BottomMenuHandler::Instance()) menu->Open();
  overlay->SetActive(false);
}

}  // namespace

void LoadingManager::Play() { StartCoroutine(PlayRoutine()); }

eng::Co LoadingManager::PlayRoutine() {
  co_await eng::Wait(Seconds(waitDuration));
  for (int pass = 0; pass < forCount; ++pass) {
    for (const eng::SpritePtr& frame : sprites) {
      if (loadingImage) loadingImage->sprite = frame;
      co_await eng::Wait(Seconds(duration));
    }
  }
  if (canvasGroup) {
    eng::tween::Fade(canvasGroup, 0.0f, 0.2)
        .SetEase(eng::Ease::Linear)
        .OnComplete([overlay = eng::Ref(gameObject())] {
          if (overlay) RevealHomeScreen(overlay.get());
        });
  } else {
    RevealHomeScreen(gameObject());
  }
  // The frames play on under the fade; deactivation ends this sequence.
  for (const eng::SpritePtr& frame : sprites) {
    if (loadingImage) loadingImage->sprite = frame;
    co_await eng::Wait(Seconds(duration));
  }
}

}  // namespace cv
