#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Component;
}

namespace cv {

// The screens and popups that are up, by name, for the automation state's
// `screens` (e.g. "home", "levelFailed", "shop", "ad").
//
// A screen registers once, when it wakes, with its name and how to tell it
// is open:
//
//   void LifeRefill::OnAwakeEvent() { OpenScreens::Register(this, "lifeRefill", [this] { return isOpen; }); }
//
// The test is asked each time the state is described, so it reads the
// screen's own flags and never goes stale. An entry ends with its component:
// a reloaded scene's screens drop out without unregistering, and the new
// scene's register afresh. Registering the same component and name again
// replaces the test.
class OpenScreens {
 public:
  static void Register(const eng::Component* screen, std::string name, std::function<bool()> isOpen);
  // The open ones, in the order they registered.
  static std::vector<std::string> Names();
};

}  // namespace cv
