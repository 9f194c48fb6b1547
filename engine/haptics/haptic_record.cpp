/*
 * Looks the record up through the current engine on each call, caching nothing.
 */
#include "engine/haptics/haptic_record.h"

#include "engine/app/engine.h"

namespace eng {

HapticRecord& HapticRecord::Current() { return Engine::Current().GetProcess().Get<HapticRecord>(); }

}  // namespace eng
