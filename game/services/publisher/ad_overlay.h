#pragma once
#include <functional>

#include "engine/core/singleton.h"
#include "game/core/ui_types.h"

namespace eng {
class GameObject;
}

namespace cv {

// The local stand-in's advert: a full-screen overlay counting down, with a
// close button. Closed before the end the advert was skipped; at the end it
// closes itself, watched. Listed as the "ad" screen while it shows.
class AdOverlay : public eng::Singleton<AdOverlay> {
 public:
  eng::GameObject* panel = nullptr;  // shown while an advert plays; the component itself stays awake
  eng::Text* titleTxt = nullptr;
  eng::Text* countdownTxt = nullptr;
  eng::Button* closeBtn = nullptr;

  struct Showing {
    const char* title = "";
    double seconds = 0;
    std::function<void()> onClicked;          // the advert itself tapped
    std::function<void(bool watched)> onEnd;  // once, as the overlay goes
  };

  // Replaces an advert already showing, which ends unwatched.
  void Play(Showing showing);
  bool IsPlaying() const { return playing_; }

  // Button handlers.
  void ClosePressed();
  void AdPressed();

  void Update() override;

 protected:
  void OnAwakeEvent() override;

 private:
  void ShowCountdown();
  void End(bool watched);

  Showing showing_;
  double remaining_ = 0;
  bool playing_ = false;
};

}  // namespace cv
