/*
 * Finds the run's routing in the Process and falls back to one shared silent output while none is
 * installed.
 */
#include "engine/audio/audio_routing.h"

#include "engine/app/engine.h"

namespace eng {

AudioOutput& AudioRouting::Output() {
  static NullAudioOutput silent;
  return output ? *output : silent;
}

AudioRouting& AudioRouting::Current() { return Engine::Current().GetProcess().Get<AudioRouting>(); }

}  // namespace eng
