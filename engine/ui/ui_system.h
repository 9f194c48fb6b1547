#pragma once

namespace eng {

class Input;

// Delivers the pointer to the UI (press, release, clicks) right after input
// is sampled, before any Update.
class UiSystem {
 public:
  UiSystem();
  ~UiSystem();
  void ProcessPointer(const Input& input);
};

}  // namespace eng
