/*
 * Keeps one process-wide list of screens, each with a name and a test for being open, and answers
 * which are open now. Both entry points first drop entries whose component has ended, so a test
 * that reads its screen's flags is not called once that screen is gone.
 */
#include "game/screens/open_screens.h"

#include <algorithm>
#include <utility>

#include "engine/app/engine.h"
#include "engine/scene/component.h"

namespace cv {
namespace {

struct Entry {
  eng::Ref<const eng::Component> screen;
  std::string name;
  std::function<bool()> isOpen;
};

// Kept for the run, as the screens of one scene load register into it.
struct Registry {
  std::vector<Entry> entries;

  void DropEnded() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.screen; });
  }
};

Registry& Current() { return eng::Engine::Current().GetProcess().Get<Registry>(); }

}  // namespace

void OpenScreens::Register(const eng::Component* screen, std::string name, std::function<bool()> isOpen) {
  Registry& registry = Current();
  registry.DropEnded();
  // Component and name together are the key, so one component may hold several entries under
  // different names.
  auto same = std::find_if(registry.entries.begin(), registry.entries.end(),
                           [&](const Entry& entry) { return entry.screen.get() == screen && entry.name == name; });
  if (same != registry.entries.end()) {
    // Replacing the test in place keeps the entry's position, and with it the order of Names.
    same->isOpen = std::move(isOpen);
    return;
  }
  registry.entries.push_back({screen, std::move(name), std::move(isOpen)});
}

std::vector<std::string> OpenScreens::Names() {
  Registry& registry = Current();
  registry.DropEnded();
  std::vector<std::string> names;
  for (const Entry& entry : registry.entries)
    if (entry.isOpen && entry.isOpen()) names.push_back(entry.name);
  return names;
}

}  // namespace cv
