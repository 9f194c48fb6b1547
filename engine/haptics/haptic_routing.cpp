/*
 * Resolves the routing through the current engine on each call, keeping no reference.
 */
#include "engine/haptics/haptic_routing.h"

#include "engine/app/engine.h"

namespace eng {

HapticRouting& HapticRouting::Current() { return Engine::Current().GetProcess().Get<HapticRouting>(); }

}  // namespace eng
