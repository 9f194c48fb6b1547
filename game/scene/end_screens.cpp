/*
 * Builds the screens that close a level, along with the give-up confirmation, and leaves them
 * hidden for their managers to open. NewEndScreen makes the part both level screens share, then
 * each builder fills the body and stores the pieces its screen animates or rewrites in the
 * screen's fields. Buttons reach the screens through OnTap, which checks that the target still
 * exists. The finished objects are handed to UserInterface and PopUpManager, so both must exist
 * before BuildEndScreens runs.
 */
#include "game/scene/end_screens.h"

#include <string>

#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/congrats_pop_up.h"
#include "game/obstacles/collect_coin.h"
#include "game/scene/scene_ui.h"
#include "game/screens/are_you_sure.h"
#include "game/screens/level_completed.h"
#include "game/screens/level_failed.h"
#include "game/screens/particle_manager.h"
#include "game/screens/pop_up_manager.h"
#include "game/screens/user_interface.h"

namespace cv::scene {
namespace {

// The panels rest a little low and small; their entrance lifts them to
// anchored y 700 above the screen's bottom edge at full size.
constexpr float kRestingScale = 0.95f;
// The entrance has 700 - 674 = 26 units to lift the body, while it grows from 0.95 to 1.
constexpr float kRestingY = 674;
// Short enough to leave the coin counter, where the coins fly, in view above it.
constexpr eng::Vec2 kBodySize{880, 900};
constexpr eng::Vec2 kWideButton{620, 160};
// Both panels share one column, from the top: the level, the title, the
// amount's row, the caption over the first button, the two buttons.
constexpr float kLevelY = 335;
constexpr float kTitleY = 250;
constexpr float kAmountY = 120;
// On the completed screen the caption is a child of the first button, so it is placed at 10 -
// (-120) = 130 above that button's middle, which is 10 in the panel again. The failed screen hangs
// it on the body and uses 10 as it is.
constexpr float kCaptionY = 10;
// The buttons are 160 high, so the first covers -200 to -40 and the second -400 to -240. That
// leaves 40 between them and 50 down to the body's edge at -450; a taller button or a lower row
// soon uses that up.
constexpr float kFirstButtonY = -120;
constexpr float kSecondButtonY = -320;
constexpr eng::Vec2 kAmountIconSize{130, 130};
// The close button on the panel's top right corner.
constexpr eng::Vec2 kCornerButton{kBodySize.x / 2 - 60, kBodySize.y / 2 - 60};
constexpr eng::Color kCaptionColour{0.27f, 0.3f, 0.42f, 1};
constexpr int kFlyingCoins = 8;

// Ties a button to a member function that takes no arguments. The lambda keeps an eng::Ref instead
// of the bare pointer and tests it on each tap, so a button that outlives its handler does
// nothing.
template <class Handler>
void OnTap(eng::Button* button, Handler* handler, void (Handler::*action)()) {
  button->onClick.AddListener([handler = eng::Ref<Handler>(handler), action] {
    if (handler) (handler.get()->*action)();
  });
}

// Dark on the light panels and buttons; taps go to what lies under it.
eng::Text* Label(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 at,
                 const std::string& text, float fontSize) {
  eng::Text* label = NewText(name, parent, size, at, text, fontSize);
  label->raycastTarget = false;
  return label;
}

// A full-screen panel, hidden, faded out, with a dimmed backdrop and the
// body the entrance animates.
template <class Screen>
Screen* NewEndScreen(eng::Transform* canvas, const std::string& name, const char* bodyField,
                     eng::RectTransform*& body) {
  eng::RectTransform* root = NewFullRect(name, canvas);
  // Screen can be any component with a canvasGroup field. The group sits on the root, so its alpha
  // fades the backdrop and the body together.
  auto* screen = root->gameObject()->AddComponent<Screen>();
  screen->canvasGroup = root->gameObject()->AddComponent<eng::CanvasGroup>();
  screen->canvasGroup->alpha = 0;
  eng::Image* backdrop = NewImage(name + ".backdrop", root->transform(), {0, 0}, {0, 0}, NewSprite("popup_dimmer"));
  // With the anchors on opposite corners and a size of zero, the backdrop takes the root's full
  // size, whatever the window.
  backdrop->rectTransform()->anchorMin = {0, 0};
  backdrop->rectTransform()->anchorMax = {1, 1};
  backdrop->color = {0, 0, 0, 0.6f};
  // The body goes back through a reference because each screen keeps it in a field of a different
  // name, which the template cannot set; bodyField only names the object.
  body = NewRect(name + "." + bodyField, root->transform(), kBodySize, {0, kRestingY}, kBottom);
  body->transform()->SetLocalScale(eng::Vec3{kRestingScale});
  NewDecor(name + ".panel", body->transform(), kBodySize, {0, 0}, "panel_rounded");
  // The root is switched off before the caller adds the rest, so the labels and buttons are made
  // under an inactive parent and appear only once the root is activated.
  root->gameObject()->SetActive(false);
  return screen;
}

// Fills the amount's row with the coin icon and its value, the emoji that shares their place, and
// the coins that fly off.
void BuildCompletedCoins(LevelCompleted* screen, eng::Transform* body) {
  screen->coinImg = NewDecor("LevelCompleted.coinImg", body, kAmountIconSize, {-110, kAmountY}, "icon_coin");
  screen->coinValueTxt = Label("LevelCompleted.coinValueTxt", body, {260, 120}, {60, kAmountY}, "100", 96);
  // The emoji covers -110 to 110 in the same row, over parts of both the icon and the value, so it
  // starts transparent as well as inactive. Showing it takes both changes.
  screen->happyEmoji = NewDecor("LevelCompleted.happyEmoji", body, {220, 220}, {0, kAmountY}, "icon_star");
  screen->happyEmoji->color.a = 0;
  screen->happyEmoji->gameObject()->SetActive(false);
  // The coins hop out from the coin icon, so their first hop is an offset from it.
  eng::RectTransform* source = NewRect("LevelCompleted.coinSource", body, {0, 0}, {-110, kAmountY});
  for (int i = 0; i < kFlyingCoins; ++i) {
    eng::Image* image = NewDecor("LevelCompleted.collectCoinImages[" + std::to_string(i) + "]", source->transform(),
                                 {90, 90}, {0, 0}, "icon_coin");
    // The coin component gets the rect of its own image, so each coin moves by itself. All start
    // at the source's origin, which lies on the coin icon.
    auto* coin = image->gameObject()->AddComponent<CollectCoin>();
    coin->rectTransform = image->rectTransform();
    image->gameObject()->SetActive(false);
    screen->collectCoinImages.push_back(coin);
  }
}

// Texts that change are stored in the screen's fields. The title and the button captions are
// stored nowhere, so the screen has no direct pointer to them.
LevelCompleted* BuildLevelCompleted(eng::Transform* canvas) {
  eng::RectTransform* body = nullptr;
  auto* screen = NewEndScreen<LevelCompleted>(canvas, "LevelCompleted", "completedParent", body);
  screen->completedParent = body;
  eng::Transform* at = body->transform();
  screen->lvlText = Label("LevelCompleted.lvlText", at, {760, 120}, {0, kLevelY}, "LEVEL 1", 88);
  Label("LevelCompleted.title", at, {760, 90}, {0, kTitleY}, "Completed!", 64);
  BuildCompletedCoins(screen, at);

  screen->rwBtn = NewButton("LevelCompleted.rwBtn", at, kWideButton, {0, kFirstButtonY}, NewSprite("panel_button"));
  NewDecor("LevelCompleted.rwIcon", screen->rwBtn->transform(), {90, 90}, {-125, 0}, "icon_play");
  screen->getCoinTxt =
      Label("LevelCompleted.getCoinTxt", screen->rwBtn->transform(), {340, 110}, {60, 0}, "Get 100", 64);
  // The caption belongs to the doubling button: it rocks and fades with it.
  Label("LevelCompleted.doubleLabel", screen->rwBtn->transform(), {700, 70}, {0, kCaptionY - kFirstButtonY},
        "Watch an ad: double it!", 44)
      ->color = kCaptionColour;
  screen->nextBtn =
      NewButton("LevelCompleted.nextBtn", at, kWideButton, {0, kSecondButtonY}, NewSprite("panel_button"));
  Label("LevelCompleted.nextLabel", screen->nextBtn->transform(), {560, 110}, {0, 0}, "Collect", 64);
  OnTap(screen->rwBtn, screen, &LevelCompleted::RewardedPressed);
  OnTap(screen->nextBtn, screen, &LevelCompleted::Next);
  return screen;
}

// Uses the same column as the completed screen, with the rainbow nut and a count in the amount's
// row and a third button for leaving.
LevelFailed* BuildLevelFailed(eng::Transform* canvas) {
  eng::RectTransform* body = nullptr;
  auto* screen = NewEndScreen<LevelFailed>(canvas, "LevelFailed", "failedParent", body);
  screen->failedParent = body;
  eng::Transform* at = body->transform();
  screen->lvlText = Label("LevelFailed.lvlText", at, {760, 120}, {0, kLevelY}, "LEVEL 1", 88);
  Label("LevelFailed.title", at, {760, 90}, {0, kTitleY}, "Out of moves", 64);
  screen->rainbowImage = NewDecor("LevelFailed.rainbowImage", at, kAmountIconSize, {-90, kAmountY}, "goal_nut_rainbow");
  screen->stillCoinTxt = Label("LevelFailed.stillCoinTxt", at, {200, 120}, {70, kAmountY}, "0", 96);

  Label("LevelFailed.reviveLabel", at, {700, 70}, {0, kCaptionY}, "Keep playing", 44)->color = kCaptionColour;
  screen->reviveBtn =
      NewButton("LevelFailed.reviveBtn", at, kWideButton, {0, kFirstButtonY}, NewSprite("panel_button"));
  NewDecor("LevelFailed.reviveIcon", screen->reviveBtn->transform(), {90, 90}, {-90, 0}, "icon_coin");
  screen->reviveCoinCountTxt =
      Label("LevelFailed.reviveCoinCountTxt", screen->reviveBtn->transform(), {240, 110}, {60, 0}, "100", 64);
  screen->retryBtn =
      NewButton("LevelFailed.retryBtn", at, kWideButton, {0, kSecondButtonY}, NewSprite("panel_button"));
  Label("LevelFailed.retryLabel", screen->retryBtn->transform(), {560, 110}, {0, 0}, "Retry", 64);
  // Going home needs a way in: the exit button is shown from the start.
  screen->exitBtn = NewButton("LevelFailed.exitBtn", at, {120, 120}, kCornerButton, NewSprite("icon_close"));
  OnTap(screen->reviveBtn, screen, &LevelFailed::Revive);
  OnTap(screen->retryBtn, screen, &LevelFailed::Retry);
  OnTap(screen->exitBtn, screen, &LevelFailed::CloseForExit);
  return screen;
}

// Unlike the level screens, this popup has its own canvas, since it needs a higher sorting order
// than they do. Its root is the size of the panel and it makes no backdrop.
AreYouSure* BuildAreYouSure() {
  eng::Canvas* canvas = NewScreenCanvas("Confirmation", kConfirmationSortingOrder);
  eng::RectTransform* root = NewRect("AreYouSure", canvas->transform(), {860, 900}, {0, 0});
  NewDecor("AreYouSure.panel", root->transform(), {860, 900}, {0, 0}, "panel_rounded");
  auto* popup = root->gameObject()->AddComponent<AreYouSure>();
  popup->canvasGroup = root->gameObject()->AddComponent<eng::CanvasGroup>();
  popup->canvasGroup->alpha = 0;
  eng::Transform* at = root->transform();
  Label("AreYouSure.title", at, {760, 110}, {0, 330}, "Are you sure?", 76);
  popup->heart = NewDecor("AreYouSure.heart", at, {240, 240}, {0, 110}, "icon_heart");
  Label("AreYouSure.text", at, {760, 80}, {0, -80}, "You will lose a life", 52);
  eng::Button* ok = NewButton("AreYouSure.OkPressed", at, {500, 160}, {0, -270}, NewSprite("panel_button"));
  Label("AreYouSure.okLabel", ok->transform(), {440, 110}, {0, 0}, "OK", 68);
  OnTap(ok, popup, &AreYouSure::OkPressed);
  // The button is 120 wide, so its right edge is at 370 + 60 = 430 and its top at 390 + 60 = 450,
  // flush with the 860 by 900 panel's corner.
  popup->exitBtn = NewButton("AreYouSure.exitBtn", at, {120, 120}, {370, 390}, NewSprite("icon_close"));
  // OnTap accepts only functions without parameters and Close takes a flag, so this button has its
  // own lambda with the same check.
  popup->exitBtn->onClick.AddListener([handler = eng::Ref<AreYouSure>(popup)] {
    if (handler) handler->Close(true);
  });
  // Hidden separately from the root: activating the popup alone shows just the OK button, and the
  // exit button has to be switched on as well.
  popup->exitBtn->gameObject()->SetActive(false);
  root->gameObject()->SetActive(false);
  return popup;
}

// The burst is placed in world space instead of on a canvas.
void BuildCompletedBurst() {
  auto* particles = eng::NewGameObject("ParticleManager")->AddComponent<ParticleManager>();
  eng::GameObject* burst = eng::NewGameObject("ParticleManager.completedParticle", particles->transform());
  burst->transform()->SetPosition({0, 4.0f, 4.5f});
  particles->completedParticle = burst->AddComponent<eng::ParticleSystem>();
  // With no steady emission and a burst of 60, the confetti comes out at once instead of streaming
  // over the 1.5 seconds.
  particles->completedParticle->settings = {
      .effect = "confetti", .duration = 1.5, .startSize = 0.2f, .emissionCount = 0, .burstCount = 60};
  burst->SetActive(false);
}

}  // namespace

// If either manager is missing, its screens are skipped without an error, while the canvas and the
// burst are still made.
void BuildEndScreens() {
  eng::Canvas* canvas = NewScreenCanvas("EndScreens", kEndScreensSortingOrder);
  if (UserInterface* ui = UserInterface::Instance()) {
    ui->levelCompleted = BuildLevelCompleted(canvas->transform());
    ui->levelFailed = BuildLevelFailed(canvas->transform());
  }
  if (PopUpManager* popups = PopUpManager::Instance()) {
    popups->areYouSure = BuildAreYouSure();
    eng::GameObject* congrats = eng::NewGameObject("CongratsPopUp");
    popups->congratsPopUp = congrats->AddComponent<CongratsPopUp>();
    congrats->SetActive(false);
  }
  BuildCompletedBurst();
}

}  // namespace cv::scene
