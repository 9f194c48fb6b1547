/*
 * Plays rewarded and interstitial adverts locally and reports a rewarded one's result to the
 * single receiver. An outcome queued by a script is used first; without one the scene's overlay
 * plays and its end decides the result. The availability questions look at the same queues, so
 * asking and then showing use up one outcome between them. The listeners for initialized, clicked
 * and shown are kept for the client's lifetime.
 */
#include "game/services/publisher/local_ads_client.h"

#include <utility>

#include "engine/core/log.h"
#include "game/services/publisher/ad_overlay.h"
#include "game/services/publisher/scripted_outcomes.h"

namespace cv {
namespace {

ScriptedOutcomes* Scripted() { return ScriptedOutcomes::Current().get(); }

}  // namespace

void LocalAdsClient::CallAll(const std::vector<std::function<void()>>& calls) {
  // The calls run from a copy, since one of them may register another and so reallocate the vector
  // being walked.
  const auto copy = calls;
  for (const auto& call : copy)
    if (call) call();
}

// Ready at once: there is nothing to fetch.
void LocalAdsClient::Initialize(bool /*debugging*/) {
  if (initialized_) return;
  // Set before the calls run: a listener registered from inside one of them is then called at once
  // by OnInitialized, and the copy in CallAll does not call it again.
  initialized_ = true;
  CallAll(initializedCalls_);
}

void LocalAdsClient::OnInitialized(std::function<void()> call) {
  initializedCalls_.push_back(call);
  if (initialized_ && call) call();
}

void LocalAdsClient::OnRewardedClicked(std::function<void()> call) { clickedCalls_.push_back(std::move(call)); }
void LocalAdsClient::OnRewardedShown(std::function<void()> call) { shownCalls_.push_back(std::move(call)); }

void LocalAdsClient::SetRewardedResultReceiver(std::function<void(RewardedResult)> receiver) {
  receiver_ = std::move(receiver);
}

void LocalAdsClient::LoadBanner(bool show) {
  bannerLoaded_ = true;
  bannerShown_ = show;
}

// Has no effect until LoadBanner has run.
void LocalAdsClient::ShowBanner() { bannerShown_ = bannerLoaded_; }
void LocalAdsClient::HideBanner() { bannerShown_ = false; }

// A scripted "unavailable" is used up by the question it answers; any other
// scripted outcome waits for the advert it decides.
bool LocalAdsClient::IsRewardedAvailable() {
  ScriptedOutcomes* scripted = Scripted();
  if (scripted && !scripted->rewarded.empty()) {
    // Left in the queue for ShowRewarded to take. A queued Failed also answers true here, so the
    // advert is tried and then fails.
    if (scripted->rewarded.front() != RewardedOutcome::Unavailable) return true;
    scripted->rewarded.pop_front();
    return false;
  }
  return rewardedAvailable;
}

bool LocalAdsClient::IsInterstitialReady() {
  ScriptedOutcomes* scripted = Scripted();
  if (scripted && !scripted->interstitial.empty()) {
    if (scripted->interstitial.front() == InterstitialAvailability::Ready) return true;
    scripted->interstitial.pop_front();
    return false;
  }
  return interstitialReady;
}

void LocalAdsClient::ShowRewarded(RewardedAdCategory /*category*/, RewardSource /*source*/,
                                  const std::string& /*itemName*/) {
  // Takes the outcome off the queue; empty when there is no script or its queue has run out.
  const auto outcome = Scripted() ? Scripted()->TakeRewarded() : std::nullopt;
  if (!outcome) {
    PlayRewardedOverlay();
    return;
  }
  switch (*outcome) {
    case RewardedOutcome::Finished:
      // The shown listeners hear of the advert before the receiver gets its result, all within
      // this call.
      CallAll(shownCalls_);
      Deliver(RewardedResult::Finished);
      return;
    case RewardedOutcome::Skipped:
      CallAll(shownCalls_);
      Deliver(RewardedResult::Skipped);
      return;
    case RewardedOutcome::Failed:
    case RewardedOutcome::Unavailable:  // asked to show without asking whether one is there
      Deliver(RewardedResult::Failed);
      return;
  }
}

void LocalAdsClient::PlayRewardedOverlay() {
  AdOverlay* overlay = AdOverlay::Instance();
  if (!overlay) {
    eng::Log::Warning("LocalAdsClient: no advert overlay in this scene; the rewarded advert fails.");
    Deliver(RewardedResult::Failed);
    return;
  }
  // The overlay may outlive this client, so its callbacks hold a weak pointer and do nothing once
  // the client is gone. This needs the client to be owned by a shared_ptr; otherwise the pointer
  // is empty and no result arrives.
  const std::weak_ptr<LocalAdsClient> self = weak_from_this();
  AdOverlay::Showing showing;
  showing.title = "Rewarded advert";
  showing.seconds = kRewardedSeconds;
  showing.onClicked = [self] {
    if (auto client = self.lock()) CallAll(client->clickedCalls_);
  };
  showing.onEnd = [self](bool watched) {
    if (auto client = self.lock()) client->Deliver(watched ? RewardedResult::Finished : RewardedResult::Skipped);
  };
  overlay->Play(std::move(showing));
  CallAll(shownCalls_);
}

void LocalAdsClient::ShowInterstitial(InterstitialSource /*source*/) {
  ScriptedOutcomes* scripted = Scripted();
  if (scripted && !scripted->interstitial.empty()) {
    // A queued outcome of either kind stands for the whole advert: it is used up and no overlay
    // appears.
    scripted->interstitial.pop_front();
    return;
  }
  AdOverlay* overlay = AdOverlay::Instance();
  if (!overlay) {
    eng::Log::Warning("LocalAdsClient: no advert overlay in this scene; the interstitial is not shown.");
    return;
  }
  // No callbacks are set: an interstitial reports neither clicks nor a result.
  AdOverlay::Showing showing;
  showing.title = "Advert";
  showing.seconds = kInterstitialSeconds;
  overlay->Play(std::move(showing));
}

void LocalAdsClient::Deliver(RewardedResult result) {
  if (receiver_) receiver_(result);
}

}  // namespace cv
