#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// A list of calls made together, such as a button's click.
class UiEvent {
 public:
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  // In the order added. A listener may change the list (or destroy the
  // event's owner): the calls run over a copy, so changes apply next time.
  void Invoke() const {
    const auto calls = listeners_;
    for (const auto& call : calls) call();
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace eng
