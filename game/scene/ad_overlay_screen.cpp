/*
 * Builds the advert overlay in code and hands its parts to an AdOverlay component through that
 * component's fields. The component sits on the canvas object, while the shade, card, countdown
 * and close button hang under one child panel. Taps travel back through button listeners that
 * capture the component's raw pointer.
 */
#include "game/scene/ad_overlay_screen.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scene/scene_ui.h"
#include "game/services/publisher/ad_overlay.h"

namespace cv::scene {
namespace {

constexpr eng::Color kShade{0.02f, 0.02f, 0.05f, 0.94f};
constexpr eng::Color kAdCard{0.98f, 0.84f, 0.35f, 1};

void BuildAdCard(AdOverlay* overlay, eng::Transform* panel) {
  eng::Button* card = NewButton("AdOverlay.AdPressed", panel, {900, 900}, {0, 0}, NewSprite("panel_rounded"));
  card->GetComponent<eng::Image>()->color = kAdCard;
  card->onClick.AddListener([overlay] { overlay->AdPressed(); });
  overlay->titleTxt = NewText("AdOverlay.titleTxt", card->transform(), {800, 160}, {0, 120}, "", 72);
  // The title and the note lie over the card, so both ignore raycasts and a tap on the words still
  // reaches the card's button.
  overlay->titleTxt->raycastTarget = false;
  eng::Text* note =
      NewText("AdOverlay.noteTxt", card->transform(), {800, 120}, {0, -80}, "a stand-in for a real advert", 44);
  note->raycastTarget = false;
}

}  // namespace

void BuildAdOverlay() {
  eng::Canvas* canvas = NewScreenCanvas("AdOverlay", kAdOverlaySortingOrder);
  auto* overlay = canvas->gameObject()->AddComponent<AdOverlay>();
  eng::RectTransform* panel = NewFullRect("AdOverlay.panel", canvas->transform());
  overlay->panel = panel->gameObject();
  eng::Image* shade = panel->gameObject()->AddComponent<eng::Image>();
  // This sprite is registered as plain white, so the tint alone gives the shade its colour.
  shade->sprite = NewSprite("popup_dimmer");
  shade->color = kShade;
  BuildAdCard(overlay, panel->transform());

  overlay->countdownTxt =
      NewText("AdOverlay.countdownTxt", panel->transform(), {160, 160}, {40, -60}, "", 80, kTopLeft);
  overlay->countdownTxt->color = eng::Color::White;
  overlay->closeBtn =
      NewButton("AdOverlay.closeBtn", panel->transform(), {140, 140}, {-40, -60}, NewSprite("icon_close"), kTopRight);
  overlay->closeBtn->onClick.AddListener([overlay] { overlay->ClosePressed(); });
  // Only the panel is switched off; the canvas object that holds AdOverlay stays active.
  panel->gameObject()->SetActive(false);
}

}  // namespace cv::scene
