/*
 * Reads the game's tunables from the remote values, each with a local default. On awake the fields
 * are filled once, partly through the same getters that callers can use later for a fresh value,
 * so a field and its getter may differ if the remote values change in between. The life cap and
 * life period are held to at least 1. If the main level funnel comes out empty, both funnels are
 * replaced by the scene's manual list.
 */
#include "game/services/remote_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/remote/remote_values.h"
#include "game/economy/life_timer.h"

namespace cv {
namespace {
// Looked up on each call and not stored, so the getters see the current values.
const eng::RemoteValues& Remote() { return eng::RemoteValues::Current(); }
int Int(const char* key, int def) { return Remote().GetInt(key, def); }

// A life cap or period below 1 would leave no lives or divide by zero.
int AtLeastOne(const char* key, int def) {
  // With "seconds_passed_per_life" at 0, for example, the error is logged and 1800 is returned; a
  // value of 1 is accepted as it is. The bad value is replaced by the default, not raised to 1.
  const int value = Int(key, def);
  if (value >= 1) return value;
  eng::Log::Error("RemoteManager: \"" + std::string(key) + "\" is " + std::to_string(value) +
                  ", below 1; the default " + std::to_string(def) + " is used.");
  return def;
}
}  // namespace

// In these getters the second argument is what a missing entry yields. The keys must match the
// remote configuration letter for letter, as a mistyped one would quietly give the default.
int RemoteManager::GetCongratCoinValue() const { return Int("congrats_popup_coin_value", 10); }
int RemoteManager::GetDefaultCoinValue() const { return Int("default_coin_value", 100); }
int RemoteManager::GetDefaultLifeValue() const { return Int("default_life_value", 5); }
// Checked on each call, so a bad remote value is logged again each time this is asked.
int RemoteManager::GetMaxLifeCount() const { return AtLeastOne("max_life_count", kDefaultMaxLifeCount); }
int RemoteManager::GetGoalIncreaseValue() const { return Int("goal_increase_value", 5); }
int RemoteManager::GetRemovePrice() const { return Int("remove_booster_price", 50); }
int RemoteManager::GetSwapPrice() const { return Int("swap_booster_price", 50); }
int RemoteManager::GetShufflePrice() const { return Int("shuffle_booster_price", 50); }
// The remote configuration stores this key with the blank before "_coin".
int RemoteManager::GetCoinBoltValue() const { return Int("bolt_opening_value_with _coin", 100); }
int RemoteManager::GetRemoveBoosterStartCount() const { return Int("remove_booster_start_count", 1); }
int RemoteManager::GetShuffleBoosterStartCount() const { return Int("shuffle_booster_start_count", 1); }
int RemoteManager::GetSwapBoosterStartCount() const { return Int("swap_booster_start_count", 1); }
int RemoteManager::GetRemoveBoosterOpenLevel() const { return Int("remove_booster_open_level", 2); }
int RemoteManager::GetShuffleBoosterOpenLevel() const { return Int("shuffle_booster_open_level", 4); }
int RemoteManager::GetSwapBoosterOpenLevel() const { return Int("swap_booster_open_level", 6); }

// Every list shares the one default; a text that is not {"values": [...]}
// of integers is logged by the remote values and read as that default.
std::vector<int> RemoteManager::ReadList(const char* key) const { return Remote().GetIntList(key, defValues.values); }

std::vector<int> RemoteManager::GetCoinSystem() const { return ReadList("coin_system"); }
std::vector<int> RemoteManager::GetReviveSystem() const { return ReadList("revive_system"); }
std::vector<int> RemoteManager::GetLevelFunnel() const { return ReadList("level_funnel"); }
std::vector<int> RemoteManager::GetLevelFunnelRecurring() const { return ReadList("level_funnel_recurring"); }
std::vector<int> RemoteManager::GetCongratTargetList() const { return ReadList("level_congrats_popup_target_list"); }
std::vector<int> RemoteManager::GetCongratTargetListRecurring() const {
  return ReadList("level_congrats_popup_target_list_recurring");
}
std::vector<int> RemoteManager::GetHardLevelIdList() const { return ReadList("hard_level_id_list"); }
std::vector<int> RemoteManager::GetTargetValues() const { return ReadList("target_values"); }
std::vector<int> RemoteManager::GetTargetValuesRecurring() const { return ReadList("target_values_recurring"); }

// The defaults given here repeat the initial values in the header; change both together.
void RemoteManager::OnAwakeEvent() {
  interFrequency = Int("interstitial_ad_frequency", 120);
  interFirstDelay = Int("first_interstitial_ad_delay", 600);
  secondMode = Remote().GetBool("second_mode", false);
  offsetZValue = Remote().GetFloat("offset_z_value", 0.0f);
  comboTimeLimit = Remote().GetFloat("combo_time_limit_value", 10.0f);
  // Negated on reading: a remote 10 is stored as -10, which is also the field's initial value.
  boltFinderRotValue = -Remote().GetFloat("bolt_finder_rotation_value", 10.0f);
  fromLargeToSmall = Remote().GetBool("from_large_to_small", false);
  // The list fields go through their getters, so field and getter share one key and one default.
  coinSystemValues = GetCoinSystem();
  reviveSystemValues = GetReviveSystem();
  levelFunnelIds = GetLevelFunnel();
  levelFunnelRecurringIds = GetLevelFunnelRecurring();
  lifeSystemLikeHexa = Remote().GetBool("life_system_like_hexa", false);
  // Goes through the getter to get the same lower limit of 1.
  maxLifeCount = GetMaxLifeCount();
  secondsPassedPerLife = AtLeastOne("seconds_passed_per_life", kDefaultSecondsPassedPerLife);
  fullLivesCoinValue = Int("full_lives_coin_value", 275);
  showJsonId = Remote().GetBool("show_json_id", false);
  congratPopUpTargets = GetCongratTargetList();
  congratPopUpTargetsRecurring = GetCongratTargetListRecurring();
  hadrLevelIds = GetHardLevelIdList();
  targetValues = GetTargetValues();
  targetValuesRecurring = GetTargetValuesRecurring();
  reviveCount = Int("revive_count", 3);
  // Must come after both funnels are read, as it overwrites them. Only the main funnel is tested:
  // if it is empty, a recurring funnel that did arrive is replaced too, while an empty recurring
  // funnel alone changes nothing.
  if (levelFunnelIds.empty()) FallBackToManualFunnel();
}

void RemoteManager::OnStartEvent() { LifeTimer::Initialize(); }

// Both funnels then play the manual list without its first entry.
void RemoteManager::FallBackToManualFunnel() {
  // A copy, so the scene's list keeps its first entry. The default list 0, 1, ... 12 gives 1 to 12
  // for both funnels.
  std::vector<int> manual = levelFunnelIdsManuel;
  if (manual.empty())
    eng::Log::Error("RemoteManager: the remote funnel and the manual funnel are both empty.");
  else
    manual.erase(manual.begin());
  // With an empty manual list both funnels end up empty after the error, so readers must cope with
  // a funnel without levels.
  levelFunnelIds = manual;
  levelFunnelRecurringIds = manual;
}

}  // namespace cv
