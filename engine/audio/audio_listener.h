#pragma once
#include "engine/scene/component.h"

namespace eng {

// Marks where the scene is heard from. Its volume is global to the run.
class AudioListener : public Component {
 public:
  static float Volume();
  static void SetVolume(float volume);  // clamped to [0, 1]
};

}  // namespace eng
