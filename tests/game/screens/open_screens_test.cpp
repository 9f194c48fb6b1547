/*
 * Registers small test components with OpenScreens under a name and an "is it open" predicate,
 * then compares the names it lists. The predicates read a plain flag, so a test opens a screen by
 * setting that flag and no real screen is needed.
 */
#include "game/screens/open_screens.h"

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"
#include "engine/scene/game_object.h"

namespace cv {
namespace {

using Names = std::vector<std::string>;

struct Screen : eng::Component {
  bool isOpen = false;
};

class OpenScreensTest : public ::testing::Test {
 protected:
  Screen* NewScreen(const std::string& name) {
    Screen* screen = eng::NewGameObject(name)->AddComponent<Screen>();
    OpenScreens::Register(screen, name, [screen] { return screen->isOpen; });
    return screen;
  }

  eng::Engine engine;
};

TEST_F(OpenScreensTest, ListsTheOpenOnesInTheOrderTheyRegistered) {
  Screen* home = NewScreen("home");
  Screen* shop = NewScreen("shop");
  NewScreen("ad");
  EXPECT_EQ(OpenScreens::Names(), Names{});
  // Opened in the reverse of their registration, so the expected order cannot come from the order
  // of opening.
  shop->isOpen = true;
  home->isOpen = true;
  EXPECT_EQ(OpenScreens::Names(), (Names{"home", "shop"}));
}

TEST_F(OpenScreensTest, AScreenThatEndedDropsOut) {
  Screen* shop = NewScreen("shop");
  shop->isOpen = true;
  eng::Destroy(shop->gameObject());
  // A frame runs before the read, so the name need not vanish at the Destroy call itself.
  engine.Frame(1.0 / 60);
  EXPECT_EQ(OpenScreens::Names(), Names{});
}

TEST_F(OpenScreensTest, RegisteringAgainReplacesTheTest) {
  Screen* shop = NewScreen("shop");
  // The flag stays false, so only the new predicate can list the screen, and a single "shop" rules
  // out a duplicate.
  OpenScreens::Register(shop, "shop", [] { return true; });
  EXPECT_EQ(OpenScreens::Names(), Names{"shop"});
}

}  // namespace
}  // namespace cv
