// The two popups that sell lives: the coin purchase, the countdown and the
// hearts they show, and a panel that takes no second tap once it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/coin_manager.h"
#include "game/economy/life_refill.h"
#include "game/economy/life_timer.h"
#include "game/economy/life_timer_example_controller.h"
#include "game/economy/out_of_lives.h"
#include "game/economy/shop_manager.h"
#include "game/screens/bottom_menu_handler.h"
#include "game/screens/pop_up_manager.h"
#include "game/screens/shop_bottom.h"
#include "game/services/publisher/scripted_outcomes.h"
#include "tests/game/economy/economy_scene.h"

namespace cv {
namespace {

// Starts the scene from a chosen stock of lives and coins, and offers the state of both popups to
// the tests.
class LifePopupsTest : public EconomyTest {
 protected:
  // Everything is stored before StartScene, so the managers find it when they start. The last
  // argument sets how much of the 30 minutes is used up: 29 leaves one minute until the next life.
  void Begin(int lives, int coinCount, int64_t periodStartedMinutesAgo = 0) {
    SetPref(CoinManager::kCoinSeededKey, 1);
    SetPref(CoinManager::kLivesSeededKey, 1);
    SetPref(CoinManager::kCoinCountKey, coinCount);
    SetPref(LifeTimer::kCurrentLifeCountKey, lives);
    SetPeriodStart(Now() - periodStartedMinutesAgo * kMinute);
    StartScene();
  }
  LifeRefill* Refill() const { return LifeRefill::Instance(); }
  OutOfLives* Out() const { return OutOfLives::Instance(); }
  // The half second lets the panel finish opening, so that a following tap reaches its buttons.
  void OpenRefill() {
    PopUpManager::Instance()->OpenLifeRefill();
    RunSeconds(0.5);
  }
  void OpenOutOfLives() {
    PopUpManager::Instance()->OpenOutOfLives();
    RunSeconds(0.5);
  }
  // A slot counts as filled when it shows the very sprite the popup uses for a full heart.
  int HeartsFilled() const {
    int filled = 0;
    for (const eng::Image* slot : Out()->liveImages) filled += slot->sprite == Out()->heartSprite ? 1 : 0;
    return filled;
  }
  // Tells whether the panel is still on screen. This can differ from isOpen, since a closing panel
  // stays active while it fades.
  bool Shown(const LifePopup* popup) const { return popup->canvasGroup->gameObject()->ActiveSelf(); }
  bool PlusShown() const { return lives->plusImg->gameObject()->ActiveSelf(); }
};

// The order of events is part of the case, because the two popups report the same purchase in
// opposite orders.
struct PurchaseCase {
  const char* name;
  bool outOfLives;
  int livesBefore;
  std::vector<std::string> events;
};

class PurchaseTest : public LifePopupsTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseTest, TheExactPriceBuysFiveLivesAndLeavesNoCoins) {
  const PurchaseCase& c = GetParam();
  // 275 is exactly the price, so a check that asked for more coins than the price would fail here.
  // The countdown is ten minutes old and has to stop with the purchase.
  Begin(c.livesBefore, 275, 10);
  c.outOfLives ? OpenOutOfLives() : OpenRefill();
  const std::string popup = c.outOfLives ? "OutOfLives" : "LifeRefill";
  Tap(popup + ".buyBtn");
  EXPECT_EQ(CoinManager::CoinCount(), 0);
  EXPECT_EQ(coins->coinTxt->text, "0");
  // Lives are added on top and not filled up to five: 3 becomes 8.
  EXPECT_EQ(Lives(), c.livesBefore + 5);
  EXPECT_FALSE(LifeTimer::IsTimerActive());
  EXPECT_EQ(TimerText(), "MAX");
  EXPECT_FALSE(PlusShown());
  // The cast gives both branches the common type LifePopup*; without it the two pointer types
  // would not combine.
  const LifePopup* shown = c.outOfLives ? static_cast<LifePopup*>(Out()) : Refill();
  EXPECT_EQ(shown->timerTxt->text, "MAX");
  EXPECT_EQ(EventNames(), c.events);
  if (c.outOfLives) {
    EXPECT_EQ(HeartsFilled(), 5);
  }
  // The fade is over by now, so the panel has to be gone.
  RunSeconds(0.3);
  EXPECT_FALSE(Shown(shown));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseTest,
    ::testing::Values(PurchaseCase{"LifeRefill", false, 3, {"life_refilled", "heart_refill_purchased"}},
                      PurchaseCase{"OutOfLives", true, 0, {"heart_refill_purchased", "life_refilled"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifePopupsTest, LivesBoughtPastTheMaximumAreClampedWhenTheNextCountdownEnds) {
  Begin(3, 500, 10);
  OpenRefill();
  Tap("LifeRefill.buyBtn");
  EXPECT_EQ(Lives(), 8);
  // 8 - 1 = 7 is still above the maximum of five, yet spending starts a countdown. When its 1800
  // seconds are up, the count is brought down to 5 instead of rising to 8.
  lives->SpendLife();
  EXPECT_EQ(Lives(), 7);
  // One frame is enough to leave 30:00, as the text drops fractions of a second.
  RunSeconds(kFrame);
  EXPECT_EQ(TimerText(), "29:59");
  RunSeconds(1800);
  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(TimerText(), "MAX");
}

TEST_F(LifePopupsTest, ADoubleTapOnBuyPaysOnce) {
  Begin(0, 600, 10);
  OpenOutOfLives();
  Tap("OutOfLives.buyBtn");
  Tap("OutOfLives.buyBtn");
  RunSeconds(0.5);
  // Calling the handler directly goes round the UI, so the popup itself has to refuse once it has
  // closed. One payment leaves 600 - 275 = 325; a second would leave 50.
  Out()->BuyPressed();
  EXPECT_EQ(CoinManager::CoinCount(), 325);
  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"heart_refill_purchased", "life_refilled"}));
}

struct ShortCase {
  const char* name;
  bool levelInPlay;
  bool overTheLevel;  // the shop's own close button, not the home screen's shop tab
};

class ShortOfCoinsTest : public LifePopupsTest, public ::testing::WithParamInterface<ShortCase> {};

// During a level the shop opens over it, so closing the shop leads back to
// the level; on the home screen the shop tab is chosen.
TEST_P(ShortOfCoinsTest, TooFewCoinsChangeNothingAndTheShopOpensWhereThePlayerCanComeBack) {
  // One coin below the price of 275, the closest a player can come without being able to buy.
  Begin(0, 274, 10);
  if (GetParam().levelInPlay) PutLevelInPlay();
  OpenOutOfLives();
  Tap("OutOfLives.buyBtn");
  EXPECT_EQ(CoinManager::CoinCount(), 274);
  EXPECT_EQ(Lives(), 0);
  // The shop is opened before the failed purchase is reported.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"shop_opened", "heart_refill_cantafford"}));
  // Leaves time for the popup to fade out and the shop to finish opening.
  RunSeconds(2.5);
  EXPECT_FALSE(Shown(Out()));
  const ShopManager* shop = ShopManager::Instance();
  EXPECT_TRUE(shop->isOpen);
  EXPECT_EQ(shop->exitBtn->gameObject()->ActiveSelf(), GetParam().overTheLevel);
  EXPECT_EQ(BottomMenuHandler::Instance()->shopBottom->isOpen, !GetParam().overTheLevel);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortOfCoinsTest,
                         ::testing::Values(ShortCase{"DuringALevel", true, true},
                                           ShortCase{"OnTheHomeScreen", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifePopupsTest, TheOpenPopupShowsTheCountdownTheOutOfLivesOneFirst) {
  Begin(0, 0, 10);
  OpenRefill();
  EXPECT_EQ(Refill()->timerTxt->text, TimerText());
  OpenOutOfLives();
  // With both popups open, the countdown goes to the out-of-lives one alone. The refill's text is
  // kept here to show that it stands still, and two seconds are enough for a running text to
  // differ.
  const std::string refillShowed = Refill()->timerTxt->text;
  RunSeconds(2);
  EXPECT_EQ(Out()->timerTxt->text, TimerText());
  EXPECT_EQ(Refill()->timerTxt->text, refillShowed);
}

TEST_F(LifePopupsTest, LivesComingBackWhileOutOfLivesIsOpenFillItsHeartsThenShowMax) {
  // One minute is left of the countdown, and opening the popup uses about half a second of it.
  // After 60 more seconds the fourth life is in and the next countdown is half a second old, hence
  // 29:59. Another 1800 seconds bring the fifth.
  Begin(3, 0, 29);
  OpenOutOfLives();
  EXPECT_EQ(HeartsFilled(), 3);
  RunSeconds(60);
  EXPECT_EQ(Lives(), 4);
  EXPECT_EQ(HeartsFilled(), 4);
  EXPECT_EQ(Out()->timerTxt->text, "29:59");
  RunSeconds(1800);
  EXPECT_EQ(HeartsFilled(), 5);
  EXPECT_EQ(Out()->timerTxt->text, "MAX");
  EXPECT_FALSE(PlusShown());
}

// openWhileFading says what isOpen reads right after the tap: the refill clears it at once, the
// out-of-lives popup when its fade ends.
struct CloseCase {
  const char* name;
  bool outOfLives;
  bool openWhileFading;
};

class CloseTest : public LifePopupsTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, TheCloseButtonShowsAfterTwoSecondsAndClosesThePopup) {
  const CloseCase& c = GetParam();
  Begin(2, 0, 10);
  c.outOfLives ? OpenOutOfLives() : OpenRefill();
  LifePopup* popup = c.outOfLives ? static_cast<LifePopup*>(Out()) : Refill();
  const std::string name = c.outOfLives ? "OutOfLives" : "LifeRefill";
  EXPECT_FALSE(popup->exitBtn->gameObject()->ActiveSelf());
  // Opening took 0.5 seconds, so this reaches 2.25 seconds, just past the moment the button
  // appears.
  RunSeconds(1.75);
  EXPECT_TRUE(popup->exitBtn->gameObject()->ActiveSelf());
  Tap(name + ".exitBtn");
  EXPECT_EQ(popup->isOpen, c.openWhileFading);
  // Together with the two frames of the tap, this covers the fade.
  RunSeconds(0.25);
  EXPECT_FALSE(popup->isOpen);
  EXPECT_FALSE(popup->isShake);
  EXPECT_FALSE(Shown(popup));
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseTest,
                         ::testing::Values(CloseCase{"LifeRefill", false, false}, CloseCase{"OutOfLives", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifePopupsTest, TheAdvertButtonRocksWhileThePopupIsOpen) {
  Begin(2, 0, 10);
  // Opened without the usual half second of waiting, because the poses below are timed from the
  // moment of opening.
  PopUpManager::Instance()->OpenLifeRefill();
  eng::Transform* button = Refill()->rwBtn->transform();
  struct Pose {
    double at;
    float degrees;
  };
  double ran = 0;
  // Times count from the opening, so each round runs just the difference: from 0.2 to 0.6 is 24
  // frames. The pose at 1.0 equals the one at 0.2, which shows that the rocking repeats after 0.8
  // seconds.
  for (const Pose pose : {Pose{0.2, -2}, Pose{0.6, 2}, Pose{0.8, 0}, Pose{1.0, -2}}) {
    RunSeconds(pose.at - ran);
    ran = pose.at;
    float z = button->LocalEulerAngles().z;
    // Euler angles are read here as 0 to 360, so a tilt of -2 degrees may come back as 358.
    if (z > 180) z -= 360;
    EXPECT_NEAR(z, pose.degrees, 0.05) << pose.at;
  }
}

// buttonUsable is the advert button's state afterwards, and is checked even when the popup has
// closed.
struct RewardedCase {
  const char* name;
  bool outOfLives;
  int livesBefore;
  RewardedOutcome outcome;
  int livesAfter;
  bool stillOpen;
  bool buttonUsable;
  const char* timer;  // the popup's text afterwards; null: the countdown
};

class RewardedTest : public LifePopupsTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedTest, AWatchedAdvertGivesOneLife) {
  const RewardedCase& c = GetParam();
  Begin(c.livesBefore, 0, 10);
  c.outOfLives ? OpenOutOfLives() : OpenRefill();
  LifePopup* popup = c.outOfLives ? static_cast<LifePopup*>(Out()) : Refill();
  // The outcome has to be queued before the tap, since the tap asks for the advert.
  adOutcomes->rewarded.push_back(c.outcome);
  Tap(std::string(c.outOfLives ? "OutOfLives" : "LifeRefill") + ".rwBtn");
  RunSeconds(0.5);
  EXPECT_EQ(Lives(), c.livesAfter);
  // The widget in the top bar has to follow the count without a reload.
  EXPECT_EQ(lives->txtLifes->text, std::to_string(c.livesAfter));
  EXPECT_EQ(Shown(popup), c.stillOpen);
  EXPECT_EQ(popup->rwBtn->interactable, c.buttonUsable);
  // A closed popup keeps what it last showed.
  if (c.timer) {
    EXPECT_EQ(popup->timerTxt->text, c.timer);
    EXPECT_EQ(TimerText(), c.timer);
  } else if (c.stillOpen) {
    EXPECT_EQ(popup->timerTxt->text, TimerText());
  }
  if (c.outOfLives) {
    EXPECT_EQ(HeartsFilled(), c.livesAfter);
  }
  const std::vector<std::string> events = EventNames();
  // The difference is 1 for a finished advert and 0 otherwise, so a skipped advert must not report
  // a refill.
  EXPECT_EQ(std::count(events.begin(), events.end(), "rw_life_refilled"), c.livesAfter - c.livesBefore);
}

// After a reward the refill stays open below the maximum with its advert button off, and closes at
// five lives. The out-of-lives popup closes after any reward, even at one life. Without a reward
// both stay open and the button works again.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedTest,
    ::testing::Values(
        RewardedCase{"RefillBelowTheMaximumStaysOpen", false, 3, RewardedOutcome::Finished, 4, true, false, nullptr},
        RewardedCase{"RefillToTheMaximumCloses", false, 4, RewardedOutcome::Finished, 5, false, false, "MAX"},
        RewardedCase{"OutOfLivesCloses", true, 0, RewardedOutcome::Finished, 1, false, true, nullptr},
        RewardedCase{"OutOfLivesToTheMaximum", true, 4, RewardedOutcome::Finished, 5, false, true, "MAX"},
        RewardedCase{"SkippedGivesTheButtonBack", false, 3, RewardedOutcome::Skipped, 3, true, true, nullptr},
        RewardedCase{"UnavailableGivesTheButtonBack", true, 0, RewardedOutcome::Unavailable, 0, true, true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifePopupsTest, TheLivesWidgetOpensTheRefillOnlyBelowTheMaximum) {
  Begin(5, 0, 0);
  Tap("LifeManager.OpenLifeRefill");
  RunSeconds(0.5);
  // With five lives the tap has no effect; the same tap after one life is spent opens the popup.
  EXPECT_FALSE(Refill()->isOpen);
  lives->SpendLife();
  Tap("LifeManager.OpenLifeRefill");
  RunSeconds(0.5);
  EXPECT_TRUE(Refill()->isOpen);
  EXPECT_TRUE(Shown(Refill()));
}

TEST_F(LifePopupsTest, ThePriceIsTheRemoteFullLivesValue) {
  // Set before the scene starts. 120 differs from the 275 charged when no remote price is given,
  // so a fixed price would show up here.
  Remote("full_lives_coin_value", 120);
  Begin(2, 0, 10);
  OpenRefill();
  EXPECT_EQ(Refill()->coinTxt->text, "120");
}

}  // namespace
}  // namespace cv
