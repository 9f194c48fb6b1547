#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace eng {

// State that lives for one run of the application and survives scene
// reloads (what the game calls static). A restart of the application makes
// a new Process, so nothing leaks from one run into the next.
class Process {
 public:
  template <class T>
  T& Get() {
    auto& slot = states_[std::type_index(typeid(T))];
    if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(slot.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace eng
