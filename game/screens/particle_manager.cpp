/*
 * Activates the completion particles and then plays them; without a particle system the call does
 * nothing.
 */
#include "game/screens/particle_manager.h"

#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"

namespace cv {

void ParticleManager::PlayCompletedParticle() {
  if (!completedParticle) return;
  completedParticle->gameObject()->SetActive(true);
  completedParticle->Play();
}

}  // namespace cv
