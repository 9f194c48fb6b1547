/*
 * Rebuilds the list of touching pairs on each pass and compares it by instance id with the list
 * from the pass before: pairs only in the old list exit, pairs only in the new one enter. Messages
 * go out after touching_ is replaced, because handlers may destroy colliders and so re-enter
 * EndPairsOf. Contacts hold Refs for delivery and plain ids for comparison, so a pair can still be
 * matched once a collider is gone.
 */
#include "engine/physics/trigger_contacts.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace eng {
namespace {

using PairKey = std::pair<uint64_t, uint64_t>;

// Order-free, so a pair keeps its identity if the trigger flag moves.
PairKey KeyOf(uint64_t a, uint64_t b) { return std::minmax(a, b); }

template <class C>
std::set<PairKey> KeysOf(const C& contacts) {
  std::set<PairKey> keys;
  for (const auto& c : contacts) keys.insert(KeyOf(c.firstId, c.secondId));
  return keys;
}

// Every live component of the receiver's object hears about `other`. A
// destroyed object is not told anything; an inactive or disabled one is.
void Tell(Collider* receiver, Collider* other, bool entering) {
  if (!receiver || !other || receiver->gameObject()->PendingDestroy()) return;
  // Taken as Refs before the first call, since a handler may destroy components of this very
  // object while the loop runs.
  std::vector<Ref<Component>> listeners;
  for (Component* c : receiver->gameObject()->GetComponents<Component>()) listeners.emplace_back(c);
  const Ref<Collider> otherAlive(other);
  for (const Ref<Component>& listener : listeners) {
    Component* c = listener.get();
    if (!c || !otherAlive) continue;
    if (entering)
      c->OnTriggerEnter(other);
    else
      c->OnTriggerExit(other);
  }
}

}  // namespace

std::vector<TriggerContacts::Contact> TriggerContacts::FindTouching(const std::vector<Collider*>& colliders) {
  // Computed once per collider and indexed like `colliders`, as each may be tested against many
  // triggers.
  std::vector<ColliderShape> shapes;
  std::vector<WorldBox> bounds;
  shapes.reserve(colliders.size());
  bounds.reserve(colliders.size());
  for (const Collider* c : colliders) {
    shapes.push_back(c->WorldShape());
    bounds.push_back(BoundsOf(shapes.back()));
  }
  std::vector<Contact> touching;
  for (size_t t = 0; t < colliders.size(); ++t) {
    Collider* trigger = colliders[t];
    if (!trigger->isTrigger) continue;
    // Starts at 0 rather than t + 1, or plain colliders registered before the trigger would be
    // missed. With plain A, trigger B, trigger C, B finds A and C, then C finds A and skips B.
    for (size_t o = 0; o < colliders.size(); ++o) {
      Collider* other = colliders[o];
      // Two triggers make one pair, found from the earlier of them.
      if (o == t || (other->isTrigger && o < t)) continue;
      if (other->gameObject() == trigger->gameObject()) continue;
      // The cheap box test spares most distant pairs the exact one.
      if (!Touch(bounds[t], bounds[o]) || !Overlaps(shapes[t], shapes[o])) continue;
      touching.push_back({trigger, other, trigger->InstanceId(), other->InstanceId()});
    }
  }
  return touching;
}

void TriggerContacts::Update(const std::vector<Collider*>& colliders) {
  std::vector<Contact> now = FindTouching(colliders);
  // With pairs 1-2 and 1-3 before and 1-3 and 2-3 now, 1-2 exits, 2-3 enters and 1-3 is silent.
  const std::set<PairKey> before = KeysOf(touching_);
  const std::set<PairKey> after = KeysOf(now);
  std::vector<Contact> exits;
  for (const Contact& c : touching_)
    if (!after.count(KeyOf(c.firstId, c.secondId))) exits.push_back(c);
  std::vector<Contact> enters;
  for (const Contact& c : now)
    if (!before.count(KeyOf(c.firstId, c.secondId))) enters.push_back(c);
  touching_ = std::move(now);

  for (const Contact& c : exits) Send(c, false);
  for (const Contact& c : enters) Send(c, true);
}

void TriggerContacts::EndPairsOf(const Collider* collider) {
  const uint64_t id = collider->InstanceId();
  std::vector<Contact> ended;
  // Pairs leave touching_ before any message goes, so a handler that destroys another collider
  // can't end the same pair twice.
  std::erase_if(touching_, [&](const Contact& c) {
    if (c.firstId != id && c.secondId != id) return false;
    ended.push_back(c);
    return true;
  });
  for (const Contact& c : ended) Send(c, false);
}

void TriggerContacts::Send(const Contact& contact, bool entering) {
  Tell(contact.first.get(), contact.second.get(), entering);
  Tell(contact.second.get(), contact.first.get(), entering);
}

}  // namespace eng
