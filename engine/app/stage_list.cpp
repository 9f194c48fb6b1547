#include "engine/app/stage_list.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace eng {

void StageList::Add(Component* component) {
  if (component->*listed_) return;
  component->*listed_ = true;
  const uint64_t order = component->creationOrder_;
  auto at = entries_.end();
  // Components are mostly added as they are made, in creation order.
  if (!entries_.empty() && entries_.back().order > order)
    at = std::upper_bound(entries_.begin(), entries_.end(), order,
                          [](uint64_t value, const Entry& entry) { return value < entry.order; });
  const size_t index = static_cast<size_t>(at - entries_.begin());
  entries_.insert(at, Entry{order, component});
  if (index < next_) ++next_;  // behind the walk: keeps the walk on the entry it was to visit
}

void StageList::DropCurrent() {
  ENG_ASSERT(walking_ && next_ > 0);
  Entry& entry = entries_[next_ - 1];
  if (Component* component = entry.component.get()) component->*listed_ = false;
  entry.component.reset();
  hasDropped_ = true;
}

void StageList::EraseDropped() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.component; }),
                 entries_.end());
  hasDropped_ = false;
}

}  // namespace eng
