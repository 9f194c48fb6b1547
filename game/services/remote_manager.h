#pragma once
#include <vector>

#include "engine/core/singleton.h"

namespace cv {

// Every tunable the publisher may change without a release, read from the
// remote values with local defaults. Fields are read once when created;
// the Get operations ask again on every call.
class RemoteManager : public eng::Singleton<RemoteManager> {
 public:
  static constexpr int kDefaultMaxLifeCount = 5;
  static constexpr int kDefaultSecondsPassedPerLife = 1800;

  // The shape in which every list-valued entry travels: {"values": [...]}.
  struct DefaultValues {
    std::vector<int> values;
  };

  bool secondMode = false;
  float offsetZValue = 0;
  float comboTimeLimit = 10;
  float boltFinderRotValue = -10;  // the remote value, negated
  bool fromLargeToSmall = false;
  bool showJsonId = false;
  bool editorMode = false;  // scene-set
  bool lifeSystemLikeHexa = false;
  std::vector<int> targetValues;
  std::vector<int> targetValuesRecurring;
  std::vector<int> levelFunnelIds;
  std::vector<int> levelFunnelRecurringIds;
  std::vector<int> hadrLevelIds;
  // Scene-set: the funnel when the remote one is empty, without its first
  // entry (so a placeholder 0 leads it). These are the shipped scene's values.
  std::vector<int> levelFunnelIdsManuel{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  std::vector<int> coinSystemValues;
  std::vector<int> reviveSystemValues;
  int reviveCount = 3;
  int maxLifeCount = kDefaultMaxLifeCount;                  // at least 1
  int secondsPassedPerLife = kDefaultSecondsPassedPerLife;  // at least 1
  int fullLivesCoinValue = 275;
  std::vector<int> congratPopUpTargets;
  std::vector<int> congratPopUpTargetsRecurring;
  int interFrequency = 120;
  int interFirstDelay = 600;
  // Scene-set default of every list key. Empty: no remote entry means no
  // targets, no congratulation targets, the coin and revive prices' fallback
  // of 100, and the manual funnel.
  DefaultValues defValues;

  int GetCongratCoinValue() const;
  int GetDefaultCoinValue() const;
  int GetDefaultLifeValue() const;
  int GetMaxLifeCount() const;
  int GetGoalIncreaseValue() const;
  int GetRemovePrice() const;
  int GetSwapPrice() const;
  int GetShufflePrice() const;
  int GetCoinBoltValue() const;
  int GetRemoveBoosterStartCount() const;
  int GetShuffleBoosterStartCount() const;
  int GetSwapBoosterStartCount() const;
  int GetRemoveBoosterOpenLevel() const;
  int GetShuffleBoosterOpenLevel() const;
  int GetSwapBoosterOpenLevel() const;

  std::vector<int> GetCoinSystem() const;
  std::vector<int> GetReviveSystem() const;
  std::vector<int> GetLevelFunnel() const;
  std::vector<int> GetLevelFunnelRecurring() const;
  std::vector<int> GetCongratTargetList() const;
  std::vector<int> GetCongratTargetListRecurring() const;
  std::vector<int> GetHardLevelIdList() const;
  std::vector<int> GetTargetValues() const;
  std::vector<int> GetTargetValuesRecurring() const;

 protected:
  // Reads every field, in the order the tunables are documented.
  void OnAwakeEvent() override;
  // The life timer's catch-up, once every field is filled.
  void OnStartEvent() override;

 private:
  std::vector<int> ReadList(const char* key) const;
  void FallBackToManualFunnel();
};

}  // namespace cv
