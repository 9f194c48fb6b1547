// The game scene as the simulator sees it before a level is chosen: the
// level map waits for play, the board takes no input, the slots are where a
// finger finds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim/script_target.h"
#include "engine/app/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "tests/sim/sim_run.h"

namespace sim {
namespace {

using nlohmann::json;
using test::SimRun;

TEST(GameSceneTest, TheLevelMapWaitsForPlayWithTheBoardBlocked) {
  SimRun run;
  ASSERT_EQ(run.Play("launch\nwait 3\nstate\n").exitCode, kExitOk);
  const json state = run.LastState();
  // Level numbers count from 0, so this is the first level; its id stays null until a level is
  // loaded.
  EXPECT_EQ(state["level"], 0);
  EXPECT_EQ(state["levelId"], nullptr);
  EXPECT_EQ(state["touchFree"], false);
  EXPECT_EQ(state["goal"], nullptr);
  EXPECT_EQ(state["bolts"], json::array());
  EXPECT_EQ(state["slots"], json::parse(R"({"left": null, "right": null, "center": null})"));
  EXPECT_EQ(state["failed"], false);
  EXPECT_EQ(state["completed"], false);

  const ResolvedTarget play = ResolveTarget("ui:UILevelHandler.playBtn");
  ASSERT_TRUE(play.screenPoint) << play.problem;
  // An empty string means that a tap at this point reaches the button and is not caught by
  // something lying over it.
  EXPECT_EQ(LandingMismatch("ui:UILevelHandler.playBtn", *play.screenPoint), "");
}

// Searches the UI of the current engine, so a SimRun that has launched the game must still be
// alive. An unknown name is recorded as a failure and gives an empty rect, which lets the test run
// on without dereferencing null.
eng::UiRect ScreenRectOf(const std::string& name) {
  const eng::GameObject* object = eng::Engine::Current().Ui().FindByName(name);
  EXPECT_TRUE(object) << name;
  return object ? object->GetComponent<eng::RectTransform>()->ScreenRect() : eng::UiRect{};
}

// Touching edges are not an overlap.
bool Overlap(const eng::UiRect& a, const eng::UiRect& b) {
  return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

std::vector<std::string> MapTiles() {
  std::vector<std::string> tiles;
  for (int i = 0; i < 7; ++i) tiles.push_back("LevelHexaContent[" + std::to_string(i) + "].image");
  return tiles;
}

// The parameter tells whether no-ads is owned.
class HomeScreenLayout : public ::testing::TestWithParam<bool> {};

// The bottom menu stands over the banner's space, or at the bottom once
// no-ads is owned; the play button and the map's tiles stand above it, each
// clear of the others' boxes and taking its own taps.
TEST_P(HomeScreenLayout, TheMenuThePlayButtonAndTheTilesDoNotCoverEachOther) {
  const bool noAds = GetParam();
  SimRun run;
  // The pref line has to come before launch, so that the home screen is laid out with it from the
  // start.
  ASSERT_EQ(run.Play(std::string(noAds ? "pref noAdsState int 1\n" : "") + "launch\nwait 3\n").exitCode, kExitOk);
  const eng::UiRect menu = ScreenRectOf("BottomMenuHandler.bottomRect");
  const eng::UiRect play = ScreenRectOf("UILevelHandler.playBtn");
  // Y grows upwards from the bottom of the screen, so 262 is the height left free below the menu.
  EXPECT_FLOAT_EQ(menu.y, noAds ? 0 : 262);
  EXPECT_FALSE(Overlap(menu, play));
  // Asks for more than the line above: two boxes side by side would not overlap either, but the
  // button must start at or over the menu's top edge.
  EXPECT_GE(play.y, menu.Max().y);
  for (const std::string& tile : MapTiles()) {
    const eng::UiRect box = ScreenRectOf(tile);
    EXPECT_FALSE(Overlap(box, menu)) << tile;
    EXPECT_FALSE(Overlap(box, play)) << tile;
    // The screen is 1920 units high, so each tile has to end below its top edge.
    EXPECT_LT(box.Max().y, 1920) << tile;
  }
  std::vector<std::string> tappable = MapTiles();
  for (const char* name : {"UILevelHandler.playBtn", "BottomMenuHandler.ShopPressed", "BottomMenuHandler.HomePressed",
                           "BottomMenuHandler.LockedPressed"})
    tappable.emplace_back(name);
  // Boxes that do not overlap could still lie under some other element that takes the tap, so each
  // target is also resolved and tried at its own point.
  for (const std::string& name : tappable) {
    const std::string target = "ui:" + name;
    const ResolvedTarget place = ResolveTarget(target);
    ASSERT_TRUE(place.screenPoint) << place.problem;
    EXPECT_EQ(LandingMismatch(target, *place.screenPoint), "");
  }
}

// Runs the layout test twice, with the banner's space kept free and with no-ads owned.
INSTANTIATE_TEST_SUITE_P(Banner, HomeScreenLayout, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "NoAdsOwned" : "BannerShown"; });

TEST(GameSceneTest, TheSlotsLieLeftToRightBelowTheMiddleOfTheScreen) {
  SimRun run;
  ASSERT_EQ(run.Play("launch\n").exitCode, kExitOk);
  const ResolvedTarget left = ResolveTarget("slot:left");
  const ResolvedTarget center = ResolveTarget("slot:center");
  const ResolvedTarget right = ResolveTarget("slot:right");
  // All three points must exist before the comparisons below dereference them.
  ASSERT_TRUE(left.screenPoint && center.screenPoint && right.screenPoint);
  EXPECT_LT(left.screenPoint->x, center.screenPoint->x);
  EXPECT_LT(center.screenPoint->x, right.screenPoint->x);
  // The middle of a screen 1080 units wide, within one unit.
  EXPECT_NEAR(center.screenPoint->x, 540, 1);
  // Half of the 1920 units of height; a smaller y is lower on the screen.
  EXPECT_LT(center.screenPoint->y, 960);
}

TEST(GameSceneTest, BoostersAreTheStoredCounts) {
  SimRun run;
  ASSERT_EQ(run.Play("pref CleanBoltCount int 2\npref ShuffleCount int 5\nlaunch\nstate\n").exitCode, kExitOk);
  // CleanBoltCount is listed as "remove". No swap count was stored, so it shows as 0.
  EXPECT_EQ(run.LastState()["boosters"], json::parse(R"({"remove": 2, "swap": 0, "shuffle": 5})"));
}

}  // namespace
}  // namespace sim
