#include <algorithm>

#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/bolt_prefs.h"
#include "game/board/color_manager.h"
#include "game/board/duration_and_rotation_handler.h"
#include "game/board/nut.h"
#include "game/board/timing_table.h"
#include "game/level/bolt_data.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

bool FromLargeToSmall() {
  const RemoteManager* remote = RemoteManager::Instance();
  return remote && remote->fromLargeToSmall;
}

}  // namespace

// --- The nut list ---------------------------------------------------------

void Bolt::RecordInitialNutsChanged() {
  if (!isItinitialNutGreaterThanZero || !isItInitialNutControl) return;
  if (boltPrefs) boltPrefs->SetInitialNutControlSetOne(data->prefsId);
  isItInitialNutControl = false;
}

void Bolt::AppendNut(Nut* nut) {
  activeNuts.push_back(nut);
  activeNutsCount = static_cast<int>(activeNuts.size());
  isItFull = true;
  boltId = nut->id;
}

void Bolt::AddNut(Nut* nut, bool isItPrefsControl, bool /*comboControl*/, bool unknownControl) {
  RecordInitialNutsChanged();
  // Before the nut joins, so the hidden nuts are compared with the old top.
  if (unknownControl) UnknownNutsControlForAdd();
  AppendNut(nut);
  if (IsFull()) CompletedControl(isItPrefsControl);
}

void Bolt::RemoveNut(Nut* nut) {
  RecordInitialNutsChanged();
  if (auto it = std::find(activeNuts.begin(), activeNuts.end(), nut); it != activeNuts.end()) activeNuts.erase(it);
  activeNutsCount = static_cast<int>(activeNuts.size());
  if (!activeNuts.empty()) {
    boltId = activeNuts.back()->id;
    UnknownNutControl(activeNuts.back());
    return;
  }
  isItNeighborControl = nullptr;
  isItFull = false;
  boltId = kNoColor;
}

// --- Hidden nuts ----------------------------------------------------------

void Bolt::UnknownNutControl(Nut* lastNut) {
  if (!lastNut || !lastNut->unknownNut) return;
  lastNut->unknownNut = false;
  lastNut->ChangeMat();
  lastNut->SetUnknownMatSetZero();
  std::erase(unknownNuts, lastNut);
  unknownNutsCount -= 1;
}

void Bolt::UnknownNutsControlForAdd() {
  if (unknownNutsCount <= 0) return;
  // The reveal takes entries out of unknownNuts, so walk a copy.
  const std::vector<Nut*> hidden = unknownNuts;
  for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) {
    if ((*it)->id != boltId) break;
    UnknownNutControl(*it);
  }
}

// --- Rates and counts -----------------------------------------------------

float Bolt::GetBoltIdRate(int id) {
  boldIdRatio = 0;
  if (activeNutsCount <= 0) return boldIdRatio;  // an empty bolt has no share of any colour
  const auto matching = std::count_if(activeNuts.begin(), activeNuts.end(), [id](const Nut* n) { return n->id == id; });
  float rate = static_cast<float>(matching) / static_cast<float>(activeNutsCount) * 100.0f;
  if (rate >= 1) rate = rate + static_cast<float>(activeNutsCount) + static_cast<float>(5 - maxCount);
  boldIdRatio = rate;
  return rate;
}

int Bolt::GetNutCountForJoker(int colourId) const {
  int run = 0;
  for (auto it = activeNuts.rbegin(); it != activeNuts.rend() && (*it)->id == colourId; ++it) ++run;
  return run;
}

int Bolt::NeighborCountControl() {
  if (isItSuccess) return 0;
  neighborControlCount = 0;
  for (Bolt* neighbor : neighborBolts) {
    if (boltId == kNoColor) return 0;
    if (isItNeighborControl == neighbor) {
      if (IsFull()) {
        ++neighborControlCount;
        continue;
      }
      isItNeighborControl = nullptr;
    }
    if (neighbor->boltId == boltId && !neighbor->isItSuccess && !neighbor->isItContinuous) ++neighborControlCount;
  }
  return neighborControlCount;
}

// --- Joker ----------------------------------------------------------------

void Bolt::JokerBoltControl() {
  jokerNeighbor = nullptr;
  if (boltId == kNoColor) return;
  if (boltId == kJokerId) {
    for (Bolt* neighbor : neighborBolts) {
      if (neighbor->activeNutsCount < 1 || neighbor->boltId == kNoColor) continue;
      if (!jokerNeighbor ||
          jokerNeighbor->GetNutCountForJoker(jokerNeighbor->boltId) < neighbor->GetNutCountForJoker(neighbor->boltId))
        jokerNeighbor = neighbor;
    }
    if (jokerNeighbor) TakeJokerColour(jokerNeighbor->boltId);
    return;
  }
  for (Bolt* neighbor : neighborBolts) {
    if (neighbor->boltId != kJokerId) continue;
    neighbor->TakeJokerColour(boltId);
    return;
  }
}

void Bolt::TakeJokerColour(int colourId) {
  boltId = colourId;
  for (Nut* nut : activeNuts) {
    nut->id = colourId;
    nut->ChangeMat();
  }
  // Every nut now has one colour: a full bolt is a completed one, as it would
  // be had the nuts arrived in that colour.
  if (IsFull()) CompleteRecoloured();
}

void Bolt::CompleteRecoloured() {
  CompletedControl(false);
  if (!isItSuccess) return;
  if (!isItContinuous) {
    CompletedBolt();
    return;
  }
  StartCoroutine(CompleteWhenSettledRoutine(activeNuts));
}

eng::Co Bolt::CompleteWhenSettledRoutine(std::vector<Nut*> nuts) {
  // A nut still screwing down empties the bolt itself when it lands; only
  // when nothing did, the same nuts are still here to complete.
  co_await eng::WaitUntil{[this] { return !isItContinuous; }};
  if (isItSuccess && activeNuts == nuts) CompletedBolt();
}

// --- The rule -------------------------------------------------------------

void Bolt::NeighborControl() {
  if (isItSuccess) return;
  currentBoltIdRatio = 0;
  neighborCount = 0;
  correctlyNeighborCount = 0;
  neighborBolt = nullptr;
  JokerBoltControl();
  if (!ChoosePartner()) return;

  // A full partner of the marked colour that has more takers than this bolt
  // is left to them.
  if (isItNeighborControl && neighborBolt && isItNeighborControl->boltId == neighborBolt->boltId &&
      neighborBolt->IsFull() && neighborBolt->NeighborCountControl() > correctlyNeighborCount)
    neighborBolt = nullptr;
  if (!neighborBolt) {
    FailedControl();
    return;
  }
  Bolt* partner = neighborBolt;
  // This full bolt and the bolt it stood paired with would only pass the
  // same nuts back and forth.
  if (partner->isItNeighborControl && isItNeighborControlMaxCount &&
      partner->isItNeighborControl == isItNeighborControlMaxCount && isItNeighborControlMaxCount->boltId == boltId &&
      IsFull()) {
    partner->isItContinuous = false;
    neighborBolt = nullptr;
    isItNeighborControlMaxCount = nullptr;
    FailedControl();
    return;
  }
  isItNeighborControlMaxCount = nullptr;
  const float ownRate = GetBoltIdRate(boltId);

  if (!partner->IsFull()) {
    if (neighborCount >= 2) {
      currentBoltIdRatio = 0;
    } else if (neighborCount == 1 && partner->NeighborCountControl() > correctlyNeighborCount) {
      // The partner is better connected: its own rule decides.
      partner->NeighborControl();
      partner->isItContinuous = false;
      neighborBolt = nullptr;
      FailedControl();
      return;
    }
  } else {
    currentBoltIdRatio = 0;
    partner->isItNeighborControl = this;
  }

  if (PartnerGives(ownRate)) {
    partner->neighborBolt = this;
    partner->GoToTheNeighborBolt();
  } else {
    GoToTheNeighborBolt();
  }
}

bool Bolt::ChoosePartner() {
  for (Bolt* neighbor : neighborBolts) {
    if (boltId == kNoColor) return false;
    if (isItNeighborControl == this) isItNeighborControl = nullptr;
    if (isItNeighborControl == neighbor) {
      if (!neighbor->IsFull()) {
        if (IsFull()) isItNeighborControlMaxCount = neighbor;
        isItNeighborControl = nullptr;
      }
      ++correctlyNeighborCount;
      continue;
    }
    ConsiderCandidate(neighbor);
  }
  return true;
}

void Bolt::ConsiderCandidate(Bolt* neighbor) {
  if (neighbor->boltId != boltId || neighbor->isItSuccess || neighbor->isItContinuous) return;
  ++neighborCount;
  ++correctlyNeighborCount;
  bool choose = false;
  float rate = 0;
  if (IsFull()) {
    // A full bolt gives: to the non-full candidate with the highest rate,
    // the later one on a tie.
    if (neighbor->IsFull()) return;
    rate = neighbor->GetBoltIdRate(neighbor->boltId);
    choose = currentBoltIdRatio <= rate;
  } else {
    // Otherwise the lowest rate, the earlier one on a tie.
    rate = neighbor->GetBoltIdRate(neighbor->boltId);
    choose = neighborCount == 1 || currentBoltIdRatio > rate;
  }
  if (!choose) return;
  neighborBolt = neighbor;
  currentBoltIdRatio = rate;
}

bool Bolt::PartnerGives(float ownRate) const {
  const float partnerRate = currentBoltIdRatio;
  bool partnerGives = !(partnerRate > ownRate);
  // Two one-colour bolts with the switch on: the nuts go from the larger
  // share to the smaller.
  if (partnerRate >= 100 && boldIdRatio >= 100 && neighborCount == 1 && FromLargeToSmall())
    partnerGives = partnerRate > ownRate;
  // A full bolt has no room to receive: it gives instead.
  return partnerGives && !IsFull();
}

// --- Transfers ------------------------------------------------------------

void Bolt::GoToTheNeighborBolt() { StartCoroutine(GoToTheNeighborBoltRoutine()); }

eng::Co Bolt::GoToTheNeighborBoltRoutine() {
  isItContinuous = true;
  // The bolt marked busy here is the one released at the end, even if a rule
  // run on this bolt meanwhile dropped or changed its partner: otherwise it
  // would stay busy for good, refusing drops and never letting the level be
  // judged lost.
  Bolt* const markedReceiver = neighborBolt;
  if (markedReceiver) markedReceiver->isItContinuous = true;
  Nut* lastMoved = nullptr;
  int i = activeNutsCount;
  // The partner is re-read at every step: a rule run on this bolt meanwhile
  // may have dropped it, or chosen another bolt, whose transfer is then that
  // rule's own sequence.
  while (true) {
    --i;
    Bolt* receiver = neighborBolt == markedReceiver ? markedReceiver : nullptr;
    if (i < 0 || i >= activeNutsCount || !receiver) break;
    Nut* nut = activeNuts[i];
    if (!nut->gameObject()->ActiveSelf() || nut->id != receiver->boltId) break;
    if (receiver->IsFull()) {
      isItNeighborControl = receiver;
      receiver->isItNeighborControl = this;
      break;
    }
    lastMoved = nut;
    nut->GoToTheNeighborBolt(receiver);
    if (boltId != receiver->boltId) {
      isItNeighborControl = nullptr;
      if (receiver->isItNeighborControl == this) receiver->isItNeighborControl = nullptr;
    }
    co_await eng::Wait{0.1};
  }

  co_await eng::Wait{SettleSeconds(lastMoved, DurationAndRotationHandler::Instance()->jumpDuration)};
  ResumeFlowAfterTransfer(markedReceiver);
}

double Bolt::SettleSeconds(const Nut* lastMoved, float jumpSeconds) {
  if (!lastMoved) return 0.1;
  const float landing = TimingEntry(BoltManager::Instance()->durationList, lastMoved->indexDuration, "durationList");
  return landing + lastMoved->oldDuration + jumpSeconds + 0.05;
}

void Bolt::ResumeFlowAfterTransfer(Bolt* receiver) {
  isItContinuous = false;
  if (!receiver) {
    NeighborControl();
  } else if (!isItNeighborControl) {
    receiver->isItContinuous = false;
    receiver->NeighborControl();
    NeighborControl();
  } else if (isItNeighborControl == receiver) {
    receiver->isItContinuous = false;
    receiver->NeighborControl();
    receiver->isItNeighborControl = isItNeighborControl;
  } else {
    NeighborControl();
  }
}

}  // namespace cv
