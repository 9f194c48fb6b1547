/*
 * Fades a waiting panel in and out and turns its image each frame while it is open. Both
 * directions share one tween handle, so a new fade replaces the one still running.
 */
#include "game/screens/wait_manager.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace cv {
namespace {

constexpr double kFadeSeconds = 0.25;

}  // namespace

void WaitManager::Open() {
  if (isOpen) return;
  gameObject()->SetActive(true);
  isOpen = true;
  // A fade-out still running would otherwise deactivate the object just shown.
  fade_.Kill();
  if (canvasGroup) fade_ = eng::tween::Fade(canvasGroup, 1.0f, kFadeSeconds);
}

void WaitManager::Close() {
  isOpen = false;
  fade_.Kill();
  if (!canvasGroup) {
    gameObject()->SetActive(false);
    return;
  }
  fade_ = eng::tween::Fade(canvasGroup, 0.0f, kFadeSeconds).OnComplete([self = eng::Ref<WaitManager>(this)] {
    if (!self) return;
    self->isOpen = false;
    self->gameObject()->SetActive(false);
  });
}

void WaitManager::Update() {
  if (!isOpen || !waitingImg) return;
  eng::Transform* spinner = waitingImg->transform();
  eng::Vec3 angles = spinner->LocalEulerAngles();
  // Scaled by frame time: at -50 degrees per second, a 0.02 s frame turns it by -1 degree.
  angles.z += rotateSpeed * static_cast<float>(eng::Time::Delta());
  spinner->SetLocalEulerAngles(angles);
}

}  // namespace cv
