/*
 * Checks that a Subscription decides how long a listener is heard. Listeners are called in the
 * order they subscribed until their Subscription is reset or destroyed, even halfway through a
 * raise.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace eng {
namespace {

TEST(Event, ListenersHearEachRaiseInSubscriptionOrderUntilTheirSubscriptionEnds) {
  Event<int> added;
  std::vector<std::string> heard;
  Subscription first = added.Subscribe([&](int n) { heard.push_back("first " + std::to_string(n)); });
  {
    // Ends with this block, so only the first listener is left for the raise of 2.
    Subscription second = added.Subscribe([&](int n) { heard.push_back("second " + std::to_string(n)); });
    added.Raise(1);
  }
  added.Raise(2);
  first.Reset();
  added.Raise(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "first 2"}));
  EXPECT_EQ(added.ListenerCount(), 0u);
}

TEST(Event, AListenerRemovedDuringARaiseIsNotCalledAfterwards) {
  Event<> updated;
  std::optional<Subscription> second;
  int secondCalls = 0;
  // Runs while the raise is still working through its listeners, and ends the one due next.
  Subscription first = updated.Subscribe([&] { second.reset(); });
  second = updated.Subscribe([&] { ++secondCalls; });
  updated.Raise();
  EXPECT_EQ(secondCalls, 0);
}

TEST(Event, ASubscriptionOutlivingItsEventEndsQuietly) {
  Subscription kept;
  {
    Event<> gone;
    // The event dies with this block while kept lives on, so the Reset below has no event left to
    // unsubscribe from.
    kept = gone.Subscribe([] {});
  }
  kept.Reset();
  EXPECT_FALSE(kept.Active());
}

}  // namespace
}  // namespace eng
