#pragma once
#include <memory>

#include "engine/haptics/haptic_output.h"

namespace eng {

// The run's vibration output, installed by a front end and held by the
// Process; none in a headless run.
struct HapticRouting {
  std::shared_ptr<HapticOutput> output;

  // The current engine's routing.
  static HapticRouting& Current();
};

}  // namespace eng
