#include "game/services/publisher/ad_overlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/screens/open_screens.h"

namespace cv {

void AdOverlay::OnAwakeEvent() {
  OpenScreens::Register(this, "ad", [this] { return playing_; });
}

void AdOverlay::Play(Showing showing) {
  if (playing_) End(false);
  showing_ = std::move(showing);
  remaining_ = showing_.seconds;
  playing_ = true;
  if (titleTxt) titleTxt->text = showing_.title;
  ShowCountdown();
  if (panel) panel->SetActive(true);
}

// Real time, as an advert runs on whatever the game's clock does.
void AdOverlay::Update() {
  if (!playing_) return;
  remaining_ -= eng::Time::UnscaledDelta();
  if (remaining_ <= 1e-9) {
    End(true);
    return;
  }
  ShowCountdown();
}

void AdOverlay::ClosePressed() {
  if (playing_) End(false);
}

void AdOverlay::AdPressed() {
  if (playing_ && showing_.onClicked) showing_.onClicked();
}

void AdOverlay::ShowCountdown() {
  if (countdownTxt) countdownTxt->text = std::to_string(static_cast<int>(std::ceil(remaining_ - 1e-9)));
}

// The callbacks are taken first: the one told may start the next advert.
void AdOverlay::End(bool watched) {
  playing_ = false;
  if (panel) panel->SetActive(false);
  auto onEnd = std::exchange(showing_.onEnd, {});
  showing_ = {};
  if (onEnd) onEnd(watched);
}

}  // namespace cv
