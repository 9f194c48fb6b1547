// Leaving the game during a level costs a life, or with
// "life_system_like_hexa" on only when the level has already failed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/coin_manager.h"
#include "game/economy/life_timer.h"
#include "game/screens/user_interface.h"
#include "tests/game/economy/economy_scene.h"

namespace cv {
namespace {

// FailurePending and Won also have a level in the scene; they differ from InPlay by a flag on the
// user interface.
enum class Level { None, InPlay, FailurePending, Won };

struct FocusCase {
  const char* name;
  bool saveLevels;  // "life_system_like_hexa"
  Level level;
  int livesAfterTwoLosses;
  std::vector<std::string> events;
};

// Puts the switch and the level state in place, then lets the test body take the focus away.
class FocusLossTest : public EconomyTest, public ::testing::WithParamInterface<FocusCase> {
 protected:
  void SetUp() override {
    // With the seeded flags set and no life count stored, a case begins with five lives.
    SetPref(CoinManager::kCoinSeededKey, 1);
    SetPref(CoinManager::kLivesSeededKey, 1);
    Remote("life_system_like_hexa", GetParam().saveLevels);
    StartScene();
    if (GetParam().level != Level::None) PutLevelInPlay();
    // The user interface exists once the scene has started, so its flags cannot be set earlier.
    UserInterface::Instance()->failEvent = GetParam().level == Level::FailurePending;
    UserInterface::Instance()->isCompleted = GetParam().level == Level::Won;
  }
  void LoseFocusAndComeBack() {
    engine.SetApplicationFocus(false);
    engine.SetApplicationFocus(true);
    engine.Frame(kFrame);
  }
};

TEST_P(FocusLossTest, EachFocusLossCostsWhatTheSwitchSays) {
  // Losing focus twice shows that the cost falls due each time and not once per level: 5 - 2 = 3.
  LoseFocusAndComeBack();
  LoseFocusAndComeBack();
  EXPECT_EQ(Lives(), GetParam().livesAfterTwoLosses);
  EXPECT_EQ(EventNames(), GetParam().events);
  // The countdown runs as soon as a life is missing, and stays off at five.
  EXPECT_EQ(LifeTimer::IsTimerActive(), GetParam().livesAfterTwoLosses < 5);
}

const std::vector<std::string> kNoEvents;
const std::vector<std::string> kFailedTwice{"level_failed", "level_failed"};

// The event follows the pending failure, not the lost life: with the switch off, a level in play
// costs two lives without reporting anything. A won level costs nothing with either setting.
INSTANTIATE_TEST_SUITE_P(Cases, FocusLossTest,
                         ::testing::Values(FocusCase{"OffNoLevel", false, Level::None, 5, kNoEvents},
                                           FocusCase{"OffInPlay", false, Level::InPlay, 3, kNoEvents},
                                           FocusCase{"OffFailurePending", false, Level::FailurePending, 3,
                                                     kFailedTwice},
                                           FocusCase{"OffWon", false, Level::Won, 5, kNoEvents},
                                           FocusCase{"OnNoLevel", true, Level::None, 5, kNoEvents},
                                           FocusCase{"OnInPlay", true, Level::InPlay, 5, kNoEvents},
                                           FocusCase{"OnFailurePending", true, Level::FailurePending, 3, kFailedTwice},
                                           FocusCase{"OnWon", true, Level::Won, 5, kNoEvents}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cv
