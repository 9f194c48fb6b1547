#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/engine.h"

namespace cv {

enum class RewardedOutcome { Finished, Skipped, Failed, Unavailable };
enum class InterstitialAvailability { Ready, None };

struct PurchaseOutcome {
  enum class Kind { Success, Cancel, Deferred, Fail };
  Kind kind = Kind::Success;
  std::string failReason;  // with Fail only
};

// Outcomes a script has chosen for the coming publisher calls, first come
// first used. The local ad and store stand-ins take the next one when there
// is one and otherwise behave on their own (overlay, dialog).
struct ScriptedOutcomes {
  std::deque<RewardedOutcome> rewarded;
  std::deque<InterstitialAvailability> interstitial;
  std::deque<PurchaseOutcome> purchases;

  std::optional<RewardedOutcome> TakeRewarded() { return Take(rewarded); }
  std::optional<InterstitialAvailability> TakeInterstitial() { return Take(interstitial); }
  std::optional<PurchaseOutcome> TakePurchase() { return Take(purchases); }

  // The running process's outcomes: null when no script drives the game.
  // The script's driver owns them, so outcomes not yet used carry over a
  // restart of the application.
  static std::shared_ptr<ScriptedOutcomes>& Current() {
    return eng::Engine::Current().GetProcess().Get<Link>().outcomes;
  }

 private:
  struct Link {
    std::shared_ptr<ScriptedOutcomes> outcomes;
  };
  template <class T>
  static std::optional<T> Take(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T next = std::move(queue.front());
    queue.pop_front();
    return next;
  }
};

}  // namespace cv
