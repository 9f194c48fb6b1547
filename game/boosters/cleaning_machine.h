#pragma once
#include "engine/scene/component.h"

namespace cv {

// The booster machine that moves over a bolt. Its rules complete it.
class CleaningMachine : public eng::Component {};

}  // namespace cv
