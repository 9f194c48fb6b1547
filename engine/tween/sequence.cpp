/*
 * Runs a timeline of tweens and calls as one tween, handing each child tween the sequence's time
 * less the child's place. Append, Join and Insert on the handle become absolute places in
 * SequenceCore, which tracks the timeline's end and the last tween's place. The first step sorts
 * the entries, so tweens and calls must be added before it; each step then walks the list, and
 * entries not yet due or already done ignore it.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/assert.h"

namespace eng {
namespace detail {

class SequenceCore final : public TweenCore {
 public:
  void Add(double at, std::shared_ptr<TweenCore> tween) {
    ENG_ASSERT(!HasBegun() && !tween->inSequence && !tween->HasBegun());
    tween->inSequence = true;
    // Max, because a joined or inserted tween may end before the timeline does: 1 s appended and
    // 0.5 s joined leave the end at 1.
    end_ = std::max(end_, at + tween->TotalLength());
    lastPlace_ = at;
    entries_.push_back({at, std::move(tween), nullptr});
  }
  void AddCall(std::function<void()> call) {
    ENG_ASSERT(!HasBegun());
    entries_.push_back({end_, nullptr, std::move(call)});
  }
  void AddInterval(double seconds) { end_ += std::max(0.0, seconds); }
  double End() const { return end_; }
  double LastPlace() const { return lastPlace_; }

 protected:
  void Begin() override {
    // Stable, so entries at one place keep the order they were added in, and a call runs before a
    // tween appended after it.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.at < b.at; });
  }
  void Play(double t) override {
    for (Entry& entry : entries_) {
      PlayEntry(entry, t);
      if (!IsPlaying()) return;  // a callback killed the sequence
    }
  }
  // Infinity is past every place, so whatever has not ended yet finishes now, in timeline order.
  void PlayToEnd() override { Play(std::numeric_limits<double>::infinity()); }
  double Length() const override { return end_; }
  void OnEndedEarly() override {
    for (Entry& entry : entries_)
      if (entry.tween) entry.tween->Kill(false);
  }

 private:
  struct Entry {
    double at;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> call;
  };

  static void PlayEntry(Entry& entry, double t) {
    if (entry.tween) {
      entry.tween->Step(t - entry.at);
    } else if (entry.call && t + kTweenTimeEpsilon >= entry.at) {
      std::function<void()> call;
      // Emptied before the call, so a callback that completes the sequence, and so re-enters Play,
      // cannot run itself again.
      call.swap(entry.call);  // once
      call();
    }
  }

  std::vector<Entry> entries_;
  double end_ = 0;
  double lastPlace_ = 0;
};

}  // namespace detail

Sequence::Sequence(std::weak_ptr<detail::SequenceCore> core) : TweenHandle(std::move(core)) {}

std::shared_ptr<detail::SequenceCore> Sequence::Timeline() const {
  return std::static_pointer_cast<detail::SequenceCore>(core_.lock());
}

void Sequence::Place(double at, const Tween& tween) {
  auto sequence = Timeline();
  auto child = tween.Core();
  if (sequence && child) sequence->Add(std::max(0.0, at), std::move(child));
}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto sequence = Timeline()) Place(sequence->End(), tween);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  // With no tween added yet, the last place is 0.
  if (auto sequence = Timeline()) Place(sequence->LastPlace(), tween);
  return *this;
}

Sequence& Sequence::Insert(double at, const Tween& tween) {
  Place(at, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  if (auto sequence = Timeline()) sequence->AddInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
  if (auto sequence = Timeline()) sequence->AddCall(std::move(call));
  return *this;
}

namespace tween {
Sequence NewSequence() {
  auto sequence = std::make_shared<detail::SequenceCore>();
  detail::Launch(sequence);
  return Sequence(sequence);
}
}  // namespace tween

}  // namespace eng
