#pragma once
// The pairs of colliders touching at the last trigger pass, and the enter
// and exit messages for what changed since.
#include <cstdint>
#include <vector>

#include "engine/scene/object.h"

namespace eng {

class Collider;

class TriggerContacts {
 public:
  // `colliders` in registration order. Finds every touching pair with at
  // least one trigger (never two colliders of one object), then sends the
  // exits and the enters, each in registration order. Handlers may destroy,
  // move or switch objects: the pairs are settled before any message goes.
  void Update(const std::vector<Collider*>& colliders);

  // The collider is about to be freed: its open pairs end now, while the
  // survivors can still be told who left.
  void EndPairsOf(const Collider* collider);

 private:
  // `first` is the trigger (the earlier one when both are).
  struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;
    uint64_t firstId = 0;
    uint64_t secondId = 0;
  };

  static std::vector<Contact> FindTouching(const std::vector<Collider*>& colliders);
  static void Send(const Contact& contact, bool entering);

  std::vector<Contact> touching_;
};

}  // namespace eng
