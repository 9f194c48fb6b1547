/*
 * Checks how the remote manager turns remote values into fields and getter results. Fields are
 * read once, while the object is made, so a test sets its remote values before calling Make. The
 * getters ask the remote values again at each call and can be tested on a manager that already
 * exists. A missing key quietly gives the default, while a value of the wrong type gives the
 * default and an error in the log. The level funnels have fallbacks of their own, tested
 * separately.
 */
#include "game/services/remote_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/remote/remote_values.h"
#include "engine/scene/game_object.h"
#include "tests/engine/engine_test.h"

namespace cv {
namespace {
using nlohmann::json;

class RemoteManagerTest : public eng::test::EngineTest {
 protected:
  // Tests here look for messages, and one asks for no messages at all, so leftovers from an
  // earlier test have to go.
  void SetUp() override { eng::Log::ClearCapture(); }
  // Sets the current remote values. A manager made earlier keeps its fields and sees the change
  // only through its getters.
  void Remote(const std::string& key, json value) { eng::RemoteValues::Current().Set(key, std::move(value)); }
  // Made as the scene makes it: the scene-set values first, then the reads.
  RemoteManager* Make(std::vector<int> defValues = {}, std::vector<int> manualFunnel = {0, 1, 2}) {
    // The lambda fills in the default list and manual funnel before the manager does its reads,
    // which need both as fallbacks.
    eng::GameObject* object = eng::Instantiate([&](eng::Transform*) {
      eng::GameObject* made = eng::NewGameObject("RemoteManager");
      auto* remote = made->AddComponent<RemoteManager>();
      remote->defValues.values = defValues;
      remote->levelFunnelIdsManuel = manualFunnel;
      return made;
    });
    return object->GetComponent<RemoteManager>();
  }
  // The object form of a list, {"values": [...]}, as the manager expects it under a list key.
  static json List(std::vector<int> values) { return json{{"values", values}}; }
};

// Make's manual funnel of {0, 1, 2} matters here: it gives the missing level funnel something to
// fall back on, so the log can stay empty.
TEST_F(RemoteManagerTest, WithNoRemoteEntriesEveryFieldHasItsDefault) {
  const RemoteManager* r = Make();
  EXPECT_FALSE(r->secondMode);
  EXPECT_FLOAT_EQ(r->offsetZValue, 0.0f);
  EXPECT_FLOAT_EQ(r->comboTimeLimit, 10.0f);
  EXPECT_FLOAT_EQ(r->boltFinderRotValue, -10.0f);
  EXPECT_FALSE(r->fromLargeToSmall);
  EXPECT_FALSE(r->showJsonId);
  EXPECT_FALSE(r->lifeSystemLikeHexa);
  EXPECT_EQ(r->reviveCount, 3);
  EXPECT_EQ(r->maxLifeCount, 5);
  EXPECT_EQ(r->secondsPassedPerLife, 1800);
  EXPECT_EQ(r->fullLivesCoinValue, 275);
  EXPECT_EQ(r->interFrequency, 120);
  EXPECT_EQ(r->interFirstDelay, 600);
  EXPECT_TRUE(r->targetValues.empty());
  EXPECT_TRUE(r->congratPopUpTargets.empty());
  EXPECT_TRUE(r->coinSystemValues.empty());
  // A key that is not set is a normal state and must not be logged as an error.
  EXPECT_TRUE(eng::Log::Captured().empty());
}

TEST_F(RemoteManagerTest, FieldsTakeTheRemoteValues) {
  Remote("second_mode", true);
  Remote("offset_z_value", 0.25);
  // A whole number is accepted for a float field: 7 becomes 7.0. The reverse does not hold, as a
  // fraction for an int field is refused.
  Remote("combo_time_limit_value", 7);
  // The sign is turned on reading: a remote 15 is stored as -15.
  Remote("bolt_finder_rotation_value", 15);
  Remote("from_large_to_small", true);
  Remote("life_system_like_hexa", true);
  Remote("revive_count", 2);
  Remote("seconds_passed_per_life", 60);
  Remote("interstitial_ad_frequency", 30);
  Remote("target_values", List({40, 50}));
  // A list may also arrive as a string holding the JSON text, and it is parsed to the same result
  // as the object form.
  Remote("level_congrats_popup_target_list_recurring", R"({"values": [5, 6]})");
  Remote("hard_level_id_list", List({7}));
  Remote("show_json_id", true);
  Remote("max_life_count", 6);
  Remote("full_lives_coin_value", 300);
  Remote("first_interstitial_ad_delay", 90);
  Remote("coin_system", List({25}));
  Remote("revive_system", List({150, 200}));
  Remote("target_values_recurring", List({60}));
  Remote("level_congrats_popup_target_list", List({10}));
  const RemoteManager* r = Make();
  EXPECT_TRUE(r->secondMode);
  EXPECT_FLOAT_EQ(r->offsetZValue, 0.25f);
  EXPECT_FLOAT_EQ(r->comboTimeLimit, 7.0f);
  EXPECT_FLOAT_EQ(r->boltFinderRotValue, -15.0f);
  EXPECT_TRUE(r->fromLargeToSmall);
  EXPECT_TRUE(r->lifeSystemLikeHexa);
  EXPECT_EQ(r->reviveCount, 2);
  EXPECT_EQ(r->secondsPassedPerLife, 60);
  EXPECT_EQ(r->interFrequency, 30);
  EXPECT_EQ(r->targetValues, (std::vector<int>{40, 50}));
  EXPECT_EQ(r->congratPopUpTargetsRecurring, (std::vector<int>{5, 6}));
  EXPECT_EQ(r->hadrLevelIds, (std::vector<int>{7}));
  EXPECT_TRUE(r->showJsonId);
  EXPECT_EQ(r->maxLifeCount, 6);
  EXPECT_EQ(r->fullLivesCoinValue, 300);
  EXPECT_EQ(r->interFirstDelay, 90);
  EXPECT_EQ(r->coinSystemValues, (std::vector<int>{25}));
  EXPECT_EQ(r->reviveSystemValues, (std::vector<int>{150, 200}));
  EXPECT_EQ(r->targetValuesRecurring, (std::vector<int>{60}));
  EXPECT_EQ(r->congratPopUpTargets, (std::vector<int>{10}));
}

TEST_F(RemoteManagerTest, AValueOfTheWrongTypeIsLoggedAndReadAsTheDefault) {
  // A number is not taken for a bool, even 1, and 2.5 is not cut down to 2 for an int. Both fields
  // fall back to their defaults, and the log names both keys.
  Remote("second_mode", 1);
  Remote("revive_count", 2.5);
  const RemoteManager* r = Make();
  EXPECT_FALSE(r->secondMode);
  EXPECT_EQ(r->reviveCount, 3);
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "'second_mode'"));
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "'revive_count'"));
}

TEST_F(RemoteManagerTest, AListTextThatDoesNotParseIsLoggedAndReadAsTheDefaultList) {
  // The manager is made first and the bad values are set afterwards, which works because
  // GetCoinSystem reads at each call. The default list is {10, 20}.
  const RemoteManager* r = Make({10, 20});
  // Four ways to be no list: text that is not the expected JSON, a member that is not a number, an
  // object without "values", and a bare number.
  for (json bad : {json("1,2,3"), json(R"({"values": [1, "two"]})"), json{{"items", {1}}}, json(5)}) {
    // Cleared in each pass, so the error logged for one bad value cannot satisfy the check for the
    // next.
    eng::Log::ClearCapture();
    Remote("coin_system", bad);
    EXPECT_EQ(r->GetCoinSystem(), (std::vector<int>{10, 20})) << bad.dump();
    EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "'coin_system'")) << bad.dump();
  }
}

// The manual list is played from its second entry, so {0, 4, 5, 6} gives {4, 5, 6}. The recurring
// funnel takes the same list, and its own remote value of {9} is set aside.
TEST_F(RemoteManagerTest, AnEmptyRemoteFunnelPlaysTheManualListWithoutItsFirstEntry) {
  Remote("level_funnel", List({}));
  Remote("level_funnel_recurring", List({9}));
  const RemoteManager* r = Make({}, {0, 4, 5, 6});
  EXPECT_EQ(r->levelFunnelIds, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(r->levelFunnelRecurringIds, (std::vector<int>{4, 5, 6}));
}

// With a level funnel present, a recurring funnel that is missing falls back to the default list,
// {8, 9}, and not to the manual one.
TEST_F(RemoteManagerTest, AMissingRecurringFunnelIsTheDefaultList) {
  Remote("level_funnel", List({3, 1, 2}));
  const RemoteManager* r = Make({8, 9});
  EXPECT_EQ(r->levelFunnelIds, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(r->levelFunnelRecurringIds, (std::vector<int>{8, 9}));
}

// Dropping the first entry of the manual list must also cope with an empty list. The result is an
// empty funnel and a logged error.
TEST_F(RemoteManagerTest, BothFunnelsEmptyIsAnErrorNotACrash) {
  const RemoteManager* r = Make({}, {});
  EXPECT_TRUE(r->levelFunnelIds.empty());
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "funnel"));
}

// Pairs a remote key with the getter that should read it and the default expected while the key is
// unset.
struct OnDemandValue {
  const char* key;
  int (RemoteManager::*read)() const;
  int def;
};

// Each read asks the remote values again, under its own key.
TEST_F(RemoteManagerTest, OnDemandValuesAreReadUnderTheirKeysAtEachCall) {
  // The keys must match the manager's character for character, including the space inside
  // "bolt_opening_value_with _coin".
  const OnDemandValue values[] = {
      {"congrats_popup_coin_value", &RemoteManager::GetCongratCoinValue, 10},
      {"default_coin_value", &RemoteManager::GetDefaultCoinValue, 100},
      {"default_life_value", &RemoteManager::GetDefaultLifeValue, 5},
      {"max_life_count", &RemoteManager::GetMaxLifeCount, 5},
      {"goal_increase_value", &RemoteManager::GetGoalIncreaseValue, 5},
      {"remove_booster_price", &RemoteManager::GetRemovePrice, 50},
      {"swap_booster_price", &RemoteManager::GetSwapPrice, 50},
      {"shuffle_booster_price", &RemoteManager::GetShufflePrice, 50},
      {"bolt_opening_value_with _coin", &RemoteManager::GetCoinBoltValue, 100},
      {"remove_booster_start_count", &RemoteManager::GetRemoveBoosterStartCount, 1},
      {"shuffle_booster_start_count", &RemoteManager::GetShuffleBoosterStartCount, 1},
      {"swap_booster_start_count", &RemoteManager::GetSwapBoosterStartCount, 1},
      {"remove_booster_open_level", &RemoteManager::GetRemoveBoosterOpenLevel, 2},
      {"shuffle_booster_open_level", &RemoteManager::GetShuffleBoosterOpenLevel, 4},
      {"swap_booster_open_level", &RemoteManager::GetSwapBoosterOpenLevel, 6},
  };
  const RemoteManager* r = Make();
  // Runs before any key is set, so it sees the defaults. Several getters share one, such as 50 for
  // the three booster prices, so this pass cannot show that the keys are told apart.
  for (const OnDemandValue& value : values) EXPECT_EQ((r->*value.read)(), value.def) << value.key;
  // Gives each key a number of its own, from 1000 upwards in table order, so default_life_value,
  // the third, must read 1002. Two getters with swapped keys would fail. The same manager is used
  // as before, so a result cached by the first pass would fail too.
  int set = 1000;
  for (const OnDemandValue& value : values) Remote(value.key, set++);
  int expected = 1000;
  for (const OnDemandValue& value : values) EXPECT_EQ((r->*value.read)(), expected++) << value.key;
}

}  // namespace
}  // namespace cv
