/*
 * Drives the bottom menu inside a running engine and reads back the bar, the tab icons, the list
 * of open screens and the analytics events. StartScene must come before anything that uses the
 * menu or shop, as it fills those pointers. The engine exists from the fixture's construction, so
 * a test can store a preference first and have the scene start with it. Time moves only by the
 * frames a test runs, which lets it look at a slide halfway through.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/engine.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_backend.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/board/touch_handler.h"
#include "game/economy/no_ads_manager.h"
#include "game/economy/shop_manager.h"
#include "game/scene/service_managers.h"
#include "game/screens/bottom_menu_handler.h"
#include "game/screens/home_bottom.h"
#include "game/screens/locked_bottom.h"
#include "game/screens/open_screens.h"
#include "game/screens/shop_bottom.h"
#include "game/screens/ui_level_handler.h"
#include "game/services/publisher/jsonl_analytics_client.h"
#include "game/services/publisher_services.h"

namespace cv {
namespace {

using Names = std::vector<std::string>;
constexpr double kFrame = 1.0 / 60;

class BottomMenuTest : public ::testing::Test {
 protected:
  void StartScene() {
    // The recording client goes in before the managers are built, so events sent from their set-up
    // onwards reach the records that Count reads.
    analytics = std::make_shared<JsonlAnalyticsClient>("");
    PublisherServices::Current().analytics = analytics;
    scene::BuildServiceManagers();
    eng::NewGameObject("TouchHandler")->AddComponent<TouchHandler>();
    engine.Frame(kFrame);
    menu = BottomMenuHandler::Instance();
    shop = ShopManager::Instance();
  }
  void RunSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product landing just under a whole number does
    // not lose one. For example, 0.25 s gives 15 frames and 0.03 s gives 2.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(kFrame);
  }
  // Press and release each get their own frame, so a tap also moves time on by 1/30 s. The point
  // is worked out once, so the release lands where the press did even if the target moves. A
  // missing target ends only this helper, and the test carries on after the recorded failure.
  void Tap(const std::string& uiName) {
    eng::GameObject* target = engine.Ui().FindByName(uiName);
    ASSERT_NE(target, nullptr) << uiName;
    const eng::Vec2 at = target->GetComponent<eng::RectTransform>()->ScreenCenter();
    engine.GetInput().FeedPointer(true, at);
    engine.Frame(kFrame);
    engine.GetInput().FeedPointer(false, at);
    engine.Frame(kFrame);
  }
  float BarY() const { return menu->bottomRect->anchoredPosition.y; }
  int Count(const std::string& event) const {
    int n = 0;
    // The comparison adds 1 for a matching name and 0 otherwise.
    for (const AnalyticsRecord& record : analytics->Records()) n += record.name == event;
    return n;
  }
  float IconY(eng::RectTransform* icon) const { return icon->anchoredPosition.y; }
  float IconScale(eng::RectTransform* icon) const { return icon->transform()->LocalScale().x; }

  eng::Engine engine;
  std::shared_ptr<JsonlAnalyticsClient> analytics;
  BottomMenuHandler* menu = nullptr;
  ShopManager* shop = nullptr;
};

TEST_F(BottomMenuTest, BarSlidesInOverHalfASecondAndListsTheHomeScreen) {
  StartScene();
  EXPECT_EQ(OpenScreens::Names(), Names{});
  menu->Open();
  RunSeconds(0.25);
  // 15 of the slide's 30 frames have run, so the bar should be near the midpoint between its
  // hidden height and 262.
  EXPECT_NEAR(BarY(), (BottomMenuHandler::kHiddenPosY + 262) / 2, 3);
  RunSeconds(0.25);
  EXPECT_FLOAT_EQ(BarY(), 262);
  EXPECT_EQ(OpenScreens::Names(), Names{"home"});
}

TEST_F(BottomMenuTest, BarStaysHiddenInADirectRetry) {
  // With this preference set, Open neither moves the bar nor lists the home screen.
  engine.GetPrefs().SetInt("RetryTime", 1);
  StartScene();
  menu->Open();
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(BarY(), BottomMenuHandler::kHiddenPosY);
  EXPECT_EQ(OpenScreens::Names(), Names{});
}

TEST_F(BottomMenuTest, ClosingSlidesTheBarOutAndSwitchesItOff) {
  StartScene();
  menu->Open();
  RunSeconds(0.6);
  menu->Close();
  // The list changes as soon as Close is called, before any frame of the slide has run.
  EXPECT_EQ(OpenScreens::Names(), Names{});
  RunSeconds(0.45);
  // After 27 frames the bar is still active, and after 6 more it is off. It must stay on for the
  // slide and be switched off only at its end, or it would vanish at once.
  EXPECT_TRUE(menu->bottomRect->gameObject()->ActiveSelf());
  RunSeconds(0.1);
  EXPECT_FLOAT_EQ(BarY(), BottomMenuHandler::kHiddenPosY);
  EXPECT_FALSE(menu->bottomRect->gameObject()->ActiveSelf());
}

TEST_F(BottomMenuTest, NoAdsMovesTheBarIntoTheBannerSpace) {
  StartScene();
  menu->Open();
  RunSeconds(0.6);
  // The bar was resting at 262, and this sends it down to 0.
  menu->SetAnchorPos();
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(BarY(), 0);
}

TEST_F(BottomMenuTest, NoAdsOwnedAtTheStartShowsTheBarAtTheBottom) {
  engine.GetPrefs().SetInt(NoAdsManager::kStateKey, 1);
  StartScene();
  // The menu is never opened here, so the test checks the resting height chosen at start-up rather
  // than the bar itself.
  EXPECT_FLOAT_EQ(menu->menuAnchorPosY, 0);
}

TEST_F(BottomMenuTest, ShopTabPressedTwiceOpensTheShopOnce) {
  StartScene();
  menu->Open();
  RunSeconds(0.6);
  Tap("BottomMenuHandler.ShopPressed");
  // The shop is already open by now, so this tap must not send a second "shop_opened" event.
  Tap("BottomMenuHandler.ShopPressed");
  EXPECT_TRUE(shop->isOpen);
  EXPECT_EQ(Count("shop_opened"), 1);
  EXPECT_EQ(OpenScreens::Names(), Names{"shop"});
  RunSeconds(0.3);
  EXPECT_NEAR(IconScale(menu->shopBottom->shopImg), 1.2f, 1e-4);
  EXPECT_FLOAT_EQ(IconY(menu->shopBottom->shopImg), 29);
  EXPECT_NEAR(IconScale(menu->homeBottom->homeImg), 0.78786f, 1e-4);
  EXPECT_FLOAT_EQ(IconY(menu->homeBottom->homeImg), 2);
  // The highlight becomes a child of the chosen tab, so an x of 0 means it is centred on that tab,
  // wherever the tab sits in the bar.
  EXPECT_EQ(menu->selectedImg->transform()->Parent(), menu->shopBottom->transform());
  EXPECT_NEAR(menu->selectedImg->anchoredPosition.x, 0, 1e-3);
}

TEST_F(BottomMenuTest, HomeTabClosesTheShopAndTakesTheHighlightBack) {
  StartScene();
  menu->Open();
  RunSeconds(0.6);
  Tap("BottomMenuHandler.ShopPressed");
  // Only two frames, far less than the 0.3 s given elsewhere for the tabs to settle, so Home is
  // pressed soon after the shop opens.
  RunSeconds(0.03);
  Tap("BottomMenuHandler.HomePressed");
  // The highlight leaves the shop tab from where it stood.
  EXPECT_LT(menu->selectedImg->anchoredPosition.x, -100);
  RunSeconds(0.3);
  EXPECT_FALSE(shop->isOpen);
  EXPECT_EQ(Count("shop_closed"), 1);
  EXPECT_EQ(OpenScreens::Names(), Names{"home"});
  EXPECT_EQ(menu->selectedImg->transform()->Parent(), menu->homeBottom->transform());
  // The highlight must be the first of the tab's children, ahead of the icon.
  EXPECT_EQ(menu->selectedImg->transform()->GetSiblingIndex(), 0);
  EXPECT_NEAR(menu->selectedImg->anchoredPosition.x, 0, 1e-3);
  EXPECT_NEAR(IconScale(menu->homeBottom->homeImg), 1.0f, 1e-4);
  EXPECT_FLOAT_EQ(IconY(menu->homeBottom->homeImg), 33);
}

TEST_F(BottomMenuTest, LockedTabShakesAndOpensNothing) {
  StartScene();
  menu->Open();
  RunSeconds(0.6);
  Tap("BottomMenuHandler.LockedPressed");
  RunSeconds(0.1);
  // Read 0.1 s after the tap, while the icon is still tilted. By 0.5 s it must be upright again
  // and at its normal scale, with home still the open tab.
  EXPECT_GT(menu->lockedBottom->lockedImg->transform()->LocalEulerAngles().z, 2);
  RunSeconds(0.4);
  EXPECT_NEAR(menu->lockedBottom->lockedImg->transform()->LocalEulerAngles().z, 0, 1e-3);
  EXPECT_NEAR(IconScale(menu->lockedBottom->lockedImg), 1.0f, 1e-4);
  EXPECT_TRUE(menu->homeBottom->isOpen);
  EXPECT_EQ(OpenScreens::Names(), Names{"home"});
}

}  // namespace
}  // namespace cv
