#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/assert.h"
#include "engine/scene/object.h"

namespace eng {

class Component;

// The components that one frame stage may call, in creation order, so that
// the stage need not walk every component of the scenes (pooled objects sit
// inactive in great numbers). The engine adds a component whenever it may
// have become due; the stage drops those it finds are not.
//
// A walk reaches components as a walk over all of them in creation order
// would: one added during the walk ahead of the walk's place is reached in
// the same walk, one added behind it waits for the next walk.
class StageList {
 public:
  // `listed` is the component's own flag that says it is in this list.
  explicit StageList(bool Component::*listed) : listed_(listed) {}

  // Does nothing when the component is listed already.
  void Add(Component* component);

  // Visits, in creation order, the listed components whose creation order is
  // below `endOrder`.
  template <class Visit>
  void Walk(uint64_t endOrder, Visit&& visit);
  // During a walk: takes the component being visited off the list.
  void DropCurrent();

 private:
  struct Entry {
    uint64_t order;
    Ref<Component> component;  // reset once dropped; keeps its place until the walk ends
  };

  void EraseDropped();

  bool Component::*listed_;
  std::vector<Entry> entries_;
  size_t next_ = 0;  // during a walk, the index of the next entry to visit
  bool walking_ = false;
  bool hasDropped_ = false;
};

template <class Visit>
void StageList::Walk(uint64_t endOrder, Visit&& visit) {
  ENG_ASSERT(!walking_);
  walking_ = true;
  for (next_ = 0; next_ < entries_.size() && entries_[next_].order < endOrder;) {
    if (Component* component = entries_[next_++].component.get())
      visit(component);
    else
      hasDropped_ = true;
  }
  next_ = 0;
  walking_ = false;
  if (hasDropped_) EraseDropped();
}

}  // namespace eng
