/*
 * Looks up UI objects by name in a scene that mixes active, inactive, duplicate, persistent and
 * non-UI objects. A name must match in full, and an active object is preferred to an inactive one
 * of the same name.
 */
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace eng {
namespace {

TEST(FindByName, FindsUiObjectsByTheirFullNamePreferringActiveOnes) {
  Engine engine;
  Canvas* canvas = test::NewCanvas("Canvas");
  GameObject* play = test::NewBox("UILevelHandler.playBtn", canvas, {100, 100})->gameObject();
  // Made before its active namesake, so a search that stopped at the first match would return the
  // wrong one.
  GameObject* hiddenTile = test::NewBox("LevelHexaContent[2].image", canvas, {100, 100})->gameObject();
  hiddenTile->SetActive(false);
  GameObject* shownTile = test::NewBox("LevelHexaContent[2].image", canvas, {100, 100})->gameObject();
  GameObject* closed = test::NewBox("AreYouSure.OkPressed", canvas, {100, 100})->gameObject();
  // Has no active namesake, so it must be found although it is inactive.
  closed->SetActive(false);
  NewGameObject("Board.slot");  // a world object: not a UI target
  GameObject* kept = NewUiObject("Loading.image");
  DontDestroyOnLoad(kept);

  const UiSystem& ui = engine.Ui();
  EXPECT_EQ(ui.FindByName("UILevelHandler.playBtn"), play);
  EXPECT_EQ(ui.FindByName("LevelHexaContent[2].image"), shownTile);
  EXPECT_EQ(ui.FindByName("AreYouSure.OkPressed"), closed);
  EXPECT_EQ(ui.FindByName("Loading.image"), kept);
  EXPECT_EQ(ui.FindByName("Board.slot"), nullptr);
  EXPECT_EQ(ui.FindByName("UILevelHandler"), nullptr);
}

}  // namespace
}  // namespace eng
