// The openers of the popups that have classes of their own elsewhere.
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/economy/life_refill.h"
#include "game/economy/out_of_lives.h"
#include "game/screens/pop_up_manager.h"

namespace cv {
namespace {

// The scene's reference, else the one the scene holds.
template <class Popup>
Popup* Resolve(Popup* reference) {
  return reference ? reference : Popup::Instance();
}

template <class Popup>
void ActivateAndOpen(Popup* popup, const char* name) {
  if (!popup) {
    eng::Log::Error(std::string("PopUpManager: the scene has no ") + name + " popup to open.");
    return;
  }
  popup->gameObject()->SetActive(true);
  popup->Open();
}

}  // namespace

void PopUpManager::OpenOutOfLives() { ActivateAndOpen(Resolve(outOfLives), "out-of-lives"); }
void PopUpManager::OpenLifeRefill() { ActivateAndOpen(Resolve(lifeRefill), "life refill"); }

}  // namespace cv
