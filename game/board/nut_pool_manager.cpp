/*
 * Hands out the listed nuts in order, then makes copies of the template once they run out.
 */
#include "game/board/nut_pool_manager.h"

#include "engine/scene/game_object.h"
#include "game/board/nut.h"

namespace cv {

void NutPoolManager::OnAwakeEvent() { listCount = static_cast<int>(listOfAllNuts.size()); }

Nut* NutPoolManager::GetNut() {
  // listCount is a snapshot from awake, so the list's present size is checked as well.
  if (indexOfThePool < listCount && indexOfThePool < static_cast<int>(listOfAllNuts.size()))
    return listOfAllNuts[indexOfThePool++];
  return eng::Instantiate(nutTemplate, transform())->GetComponent<Nut>();
}

}  // namespace cv
