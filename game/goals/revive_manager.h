#pragma once
#include "engine/core/singleton.h"

namespace cv {

class LevelController;

// The revive after a failure. Declared with what the level builder and the
// "is a level in play" checks use; its own rules complete it.
class ReviveManager : public eng::Singleton<ReviveManager> {
 public:
  // The level built in this scene; set means a level is in play.
  eng::Ref<LevelController> activeLevelController;

  bool IsLevelInPlay() const { return static_cast<bool>(activeLevelController); }
};

}  // namespace cv
