#pragma once
#include "engine/core/singleton.h"

namespace eng {
class ParticleSystem;
}

namespace cv {

// The burst over a won level.
class ParticleManager : public eng::Singleton<ParticleManager> {
 public:
  eng::ParticleSystem* completedParticle = nullptr;

  void PlayCompletedParticle();
};

}  // namespace cv
