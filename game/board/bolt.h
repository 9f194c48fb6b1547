#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace eng {
class Collider;
}

namespace cv {

struct BoltData;
class BoltCoinSystem;
class BoltPrefs;
class BoltRewardedSystem;
class BoltTargetSystem;
class FindNeighborBolt;
class GoalNut;
class Hexa;
class KeyModel;
class LockSystemForBolt;
class Nut;
class ReviveBolt;
class ScrewPart;

// A bolt on its cell: a stack of nuts, bottom first, up to maxCount.
// Its rules are implemented by group: set-up and looks (bolt.cpp),
// neighbour flow (bolt_flow.cpp), completion (bolt_completion.cpp),
// failure checks (bolt_failure.cpp), save and restore (bolt_save.cpp),
// and the booster, revive and tutorial motions in their own folders' files.
class Bolt : public eng::Component {
 public:
  BoltPrefs* boltPrefs = nullptr;
  std::vector<Bolt*> neighborBolts;       // discovery order
  std::vector<eng::Collider*> colliders;  // what the picking ray can hit
  float topPointEulerYValue = 0.468f;     // local height where nuts enter and leave
  std::vector<Nut*> activeNuts;           // bottom first
  std::vector<Nut*> unknownNuts;          // still hidden, in the level's order
  int unknownNutsCount = 0;
  Hexa* currentHexa = nullptr;
  int boltId = -1;        // top colour; -1 when empty or completed
  bool isItFull = false;  // occupied: holds nuts
  int maxCount = 5;
  FindNeighborBolt* findNeighborBolt = nullptr;
  LockSystemForBolt* lockSystemForBolt = nullptr;
  BoltRewardedSystem* boltRwSystem = nullptr;
  BoltTargetSystem* boltTargetSystem = nullptr;
  BoltCoinSystem* boltCoinSystem = nullptr;
  KeyModel* keyModel = nullptr;
  Bolt* lockedBolt = nullptr;  // on a key carrier: the bolt its key opens
  bool enableKeyModel = false;
  BoltData* data = nullptr;  // the record of this object's PlacedBolt
  ScrewPart* screwPart = nullptr;
  bool isItContinuous = false;  // busy: nuts are moving onto or off it
  bool isItinitialNutGreaterThanZero = false;
  bool isItInitialNutControl = true;
  int activeNutsCount = 0;

  // Working state of the neighbour flow.
  Bolt* neighborBolt = nullptr;
  float currentBoltIdRatio = 0;
  int neighborCount = 0;
  int correctlyNeighborCount = 0;
  Bolt* isItNeighborControlMaxCount = nullptr;
  Bolt* jokerNeighbor = nullptr;
  int neighborControlCount = 0;
  Bolt* isItNeighborControl = nullptr;  // pairing mark
  float boldIdRatio = 0;

  bool isItSuccess = false;  // completed: full with one colour
  int completedId = -1;
  std::vector<Nut*> completedNuts;
  GoalNut* activeGoalNut = nullptr;
  bool prefsCompletedWaitDuration = false;
  int prefsCompletedId = -1;

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;

  // Board model.
  BoltData* GetData() const { return data; }
  bool IsFull() const { return activeNutsCount >= maxCount; }
  // Whether a whole stack of `nutCount` nuts may go on: in the first mode an
  // empty bolt of that capacity, in the second any bolt with that much room.
  bool HasRoomFor(int nutCount, bool secondMode) const {
    return secondMode ? maxCount - activeNutsCount >= nutCount : !isItFull && maxCount >= nutCount;
  }
  void ChangeMat(bool isDefaultMaterial);
  void ColliderOnOrOff(bool on);
  void SetKeyModel();
  void TargetControl(int currentCount);
  void InitialNutControl();
  void LockSystemControl();
  void RewardedSystemControl();
  void TargetSystemControl();
  void CoinSystemControl();

  // Neighbour flow.
  void AddNut(Nut* nut, bool isItPrefsControl, bool comboControl, bool unknownControl);
  void RemoveNut(Nut* nut);
  void UnknownNutsControlForAdd();
  void UnknownNutControl(Nut* lastNut);
  float GetBoltIdRate(int id);
  int NeighborCountControl();
  int GetNutCountForJoker(int boltId) const;
  void JokerBoltControl();
  void NeighborControl();
  void GoToTheNeighborBolt();

  // Completion.
  void CompletedControl(bool isItPrefsControl);
  void CompletedBolt();
  void SetActiveGoalNut();
  void KeyModelControl();

  // Failure checks.
  void FailedControl();
  void FailedControlInvoke();
  void FailedControlInvokeSecondMode();

  // Save and restore.
  void PrefsControl();
  void SetClearBoltPrefs();
  void SaveLevel();

  // Revive, boosters, tutorials.
  void GoToTheReviveBolt(ReviveBolt* reviveBolt);
  void SetClean(bool isSetActiveSetFalse);
  void SwapTime(const std::vector<Nut*>& nuts);
  void MoveForSwapBolt(Bolt* bolt, const std::vector<Nut*>& nuts);
  void GoToTheNeighborBoltForSwap(Bolt* swapBolt, const std::vector<Nut*>& nuts);
  void SetTutorial();
  void DisabledTutorial();

 private:
  eng::Co SetUpRoutine();
  eng::Co GoToTheNeighborBoltRoutine();
  eng::Co CompletedBoltRoutine();
  eng::Co GoToTheReviveBoltRoutine(ReviveBolt* reviveBolt);
  eng::Co SetSwapNuts(Bolt* swapBolt, std::vector<Nut*> nuts);
  // Places one restored nut on the bolt, already at rest.
  void PlaceRestoredNut(Nut* nut);

  // Board model helpers (bolt.cpp).
  void ReadCapacity();
  void PlaceInitialNut(int colourId);
  void HideInitialNuts();
  // A special cell: out of play, its own look shown, shaft, cell and nuts hidden.
  void CloseCell(eng::Component* closedLook);
  void GiveKeyToCarrier();
  // Flow helpers (bolt_flow.cpp).
  void RecordInitialNutsChanged();
  void AppendNut(Nut* nut);  // the list side of AddNut
  void TakeJokerColour(int colourId);
  void CompleteRecoloured();
  eng::Co CompleteWhenSettledRoutine(std::vector<Nut*> nuts);
  bool ChoosePartner();  // false when the rule must stop at once
  void ConsiderCandidate(Bolt* neighbor);
  bool PartnerGives(float ownRate) const;
  // Seconds until the last nut sent off (null: none) has landed, its hop
  // taking `jumpSeconds`.
  static double SettleSeconds(const Nut* lastMoved, float jumpSeconds);
  // Once nuts have left this bolt for `receiver` (null: no partner), both
  // take part in the neighbour flow again.
  void ResumeFlowAfterTransfer(Bolt* receiver);
};

}  // namespace cv
