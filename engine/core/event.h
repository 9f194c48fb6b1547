#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

// Ends one listener's subscription when it goes (or on Reset), so an event
// that outlives a scene never calls into a destroyed component.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      unsubscribe_ = std::exchange(other.unsubscribe_, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto unsubscribe = std::exchange(unsubscribe_, {})) unsubscribe();
  }
  bool Active() const { return static_cast<bool>(unsubscribe_); }

 private:
  std::function<void()> unsubscribe_;
};

// A list of listeners called in subscription order. A listener may
// unsubscribe itself or others while the event is raised; those removed are
// not called afterwards, those added wait for the next raise.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    auto slot = std::make_shared<Slot>(Slot{std::move(listener), true});
    slots_->push_back(slot);
    std::weak_ptr<Slots> slots = slots_;
    return Subscription([slots, slot] {
      slot->live = false;
      if (auto list = slots.lock()) list->erase(std::remove(list->begin(), list->end(), slot), list->end());
    });
  }

  void Raise(Args... args) const {
    const Slots snapshot = *slots_;
    for (const auto& slot : snapshot)
      if (slot->live) slot->listener(args...);
  }

  size_t ListenerCount() const { return slots_->size(); }

 private:
  struct Slot {
    Listener listener;
    bool live;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;
  std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace eng
