#pragma once
#include <functional>
#include <optional>

#include "engine/scene/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace eng {
class Button;
class CanvasGroup;
class Component;
class Transform;
}  // namespace eng

namespace cv {

// The opening and closing every popup shares, with the shared dimmer.
//
// Opening: dim to the popup's alpha (PopUpManager.OpenBg), the popup-open
// sound, scale to 1.035 over 0.1 s then 1 over 0.05 s (InOutBack) while the
// group fades in over 0.2 s (Linear); when the scale-in ends the close
// button is revealed, at once or by the delayed call "OpenExtBtn".
// Closing: undim (PopUpManager.CloseBg), cancel "OpenExtBtn", hide the
// close button, scale to 1.035 over 0.2 s then 0.95 over 0.1 s (InOutBack)
// while fading out over 0.25 s (Linear), then deactivate the popup.
//
// The popup takes no input from the moment it starts closing: its group
// stops being interactable, and Close and IsShown tell a second tap apart,
// so a double tap never acts twice. Use as a member of the popup:
//
//   class LifeRefill : public eng::Singleton<LifeRefill> {
//     PopupAnimation popup;
//     void OnAwakeEvent() override { popup.Attach({this, nullptr, canvasGroup, exitBtn, 2.0}); }
//     void Open() { isOpen = true; ...; popup.Open(0.7f); }
//     void OpenExtBtn() { popup.RevealExitButton(); }
//     void Close() { if (!popup.Close(true, [this] { isShake = false; })) return; ... }
//   };
class PopupAnimation {
 public:
  struct Pieces {
    eng::Component* owner = nullptr;          // the popup: schedules "OpenExtBtn"; its object is deactivated
    eng::Transform* panel = nullptr;          // scaled; the owner's own transform when null
    eng::CanvasGroup* canvasGroup = nullptr;  // faded, and locked while closing
    eng::Button* exitBtn = nullptr;           // hidden until revealed; none when null
    // Seconds after the scale-in before the close button shows: 0 reveals it
    // as the scale-in ends, nothing leaves it to the popup.
    std::optional<double> exitBtnDelay;
  };

  void Attach(const Pieces& pieces);

  // Activates the popup and plays the opening over the dimmer at `dimAlpha`.
  // `onFadedIn` runs when the fade-in ends.
  void Open(float dimAlpha, std::function<void()> onFadedIn = {});
  // The close button's pop: interactable and shown, 1.1 over 0.1 s then 1
  // over 0.1 s (InOutBack).
  void RevealExitButton();
  // Plays the closing; `onClosed` runs after the popup is deactivated.
  // Returns false, doing nothing, when the popup is not shown (closed, or
  // already closing).
  bool Close(bool touchFree, std::function<void()> onClosed = {});

  // Opened and not closing: the popup takes input.
  bool IsShown() const { return shown_; }

 private:
  eng::Transform* Panel() const;
  void KillTweens();
  void ScheduleExitButton();
  void HideExitButton();

  Pieces pieces_;
  eng::Ref<eng::Component> owner_;
  eng::Sequence scale_;
  eng::Tween fade_;
  eng::Tween exitPop_;
  bool shown_ = false;
};

}  // namespace cv
