/*
 * Runs a popup's opening and closing around one flag, shown_, which Open sets and Close clears
 * before its animation starts. Attach must come first, since without an owner both do nothing.
 * Scale and fade run in parallel: the end of the scale-in leads to the exit button, and the end of
 * the fade leads to the caller's callback or to the popup's deactivation.
 */
#include "game/screens/popup_animation.h"

#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/screens/pop_up_manager.h"
#include "game/services/audio_manager.h"

namespace cv {
namespace {

constexpr const char* kRevealCall = "OpenExtBtn";

eng::Tween InOutBackScale(eng::Transform* target, float to, double seconds) {
  return eng::tween::Scale(target, to, seconds).SetEase(eng::Ease::InOutBack);
}

}  // namespace

void PopupAnimation::Attach(const Pieces& pieces) {
  pieces_ = pieces;
  owner_ = pieces.owner;
}

eng::Transform* PopupAnimation::Panel() const {
  if (pieces_.panel) return pieces_.panel;
  eng::Component* owner = owner_.get();
  return owner ? owner->transform() : nullptr;
}

void PopupAnimation::KillTweens() {
  scale_.Kill();
  fade_.Kill();
}

void PopupAnimation::Open(float dimAlpha, std::function<void()> onFadedIn) {
  eng::Component* owner = owner_.get();
  if (!owner) return;
  // A closing fade may still be running here, and its completion would deactivate the popup that
  // is being opened again.
  KillTweens();
  shown_ = true;
  owner->gameObject()->SetActive(true);
  if (pieces_.canvasGroup) pieces_.canvasGroup->interactable = true;
  HideExitButton();
  if (PopUpManager* popups = PopUpManager::Instance()) popups->OpenBg(dimAlpha);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayPopUpOpen();

  eng::Transform* panel = Panel();
  scale_ = eng::tween::NewSequence()
               .Append(InOutBackScale(panel, 1.035f, 0.1))
               .Append(InOutBackScale(panel, 1.0f, 0.05))
               .AppendCallback([this, owner = owner_] {
                 // This object is a member of its popup, so a live owner also means that `this` is
                 // still valid.
                 if (owner) ScheduleExitButton();
               });
  // With no group to fade there is no fade to wait for, so the callback runs before Open returns.
  if (!pieces_.canvasGroup) {
    if (onFadedIn) onFadedIn();
    return;
  }
  fade_ = eng::tween::Fade(pieces_.canvasGroup, 1.0f, 0.2).SetEase(eng::Ease::Linear);
  if (onFadedIn) fade_.OnComplete(std::move(onFadedIn));
}

void PopupAnimation::ScheduleExitButton() {
  if (!pieces_.exitBtn || !pieces_.exitBtnDelay) return;
  // A delay of 2.0 shows the button 2.15 s after Open, as the scale-in takes 0.1 + 0.05 s first.
  if (*pieces_.exitBtnDelay <= 0) {
    RevealExitButton();
    return;
  }
  // Scheduled under a name so that HideExitButton can cancel it; otherwise the button could appear
  // on a popup that is already closing.
  if (eng::Component* owner = owner_.get())
    owner->Invoke(kRevealCall, *pieces_.exitBtnDelay, [this] { RevealExitButton(); });
}

void PopupAnimation::RevealExitButton() {
  eng::Button* button = pieces_.exitBtn;
  if (!button) return;
  button->interactable = true;
  button->gameObject()->SetActive(true);
  eng::Transform* target = button->transform();
  exitPop_.Kill();
  // The target is a plain pointer to the button's transform, so the reference to the button
  // decides whether it may still be used.
  exitPop_ = InOutBackScale(target, 1.1f, 0.1).OnComplete([target, alive = eng::Ref<eng::Button>(button)] {
    if (alive) InOutBackScale(target, 1.0f, 0.1);
  });
}

void PopupAnimation::HideExitButton() {
  if (eng::Component* owner = owner_.get()) owner->CancelInvoke(kRevealCall);
  exitPop_.Kill();
  if (!pieces_.exitBtn) return;
  pieces_.exitBtn->interactable = false;
  pieces_.exitBtn->gameObject()->SetActive(false);
}

bool PopupAnimation::Close(bool touchFree, std::function<void()> onClosed) {
  if (!shown_ || !owner_) return false;
  shown_ = false;
  if (pieces_.canvasGroup) pieces_.canvasGroup->interactable = false;
  if (PopUpManager* popups = PopUpManager::Instance()) popups->CloseBg(touchFree);
  HideExitButton();
  KillTweens();

  eng::Transform* panel = Panel();
  scale_ =
      eng::tween::NewSequence().Append(InOutBackScale(panel, 1.035f, 0.2)).Append(InOutBackScale(panel, 0.95f, 0.1));
  // Holds the owner by reference because the popup may be destroyed during the fade; in that case
  // onClosed does not run either.
  auto finish = [owner = owner_, onClosed = std::move(onClosed)] {
    if (!owner) return;
    owner->gameObject()->SetActive(false);
    if (onClosed) onClosed();
  };
  if (!pieces_.canvasGroup) {
    finish();
    return true;
  }
  // The fade decides when the popup goes inactive: it ends at 0.25 s, before the 0.3 s of the
  // scaling are over.
  fade_ = eng::tween::Fade(pieces_.canvasGroup, 0.0f, 0.25).SetEase(eng::Ease::Linear).OnComplete(std::move(finish));
  return true;
}

}  // namespace cv
