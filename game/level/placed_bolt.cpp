/*
 * Overlays a bolt record on the template's data. The present flags tell a part missing from the
 * file from one holding defaults; a missing part leaves data as it is. A record of another type
 * changes only the transform.
 */
#include "game/level/placed_bolt.h"

namespace cv {

void PlacedBolt::Apply(const LevelObjectData& record) {
  if (const auto* bolt = dynamic_cast<const BoltData*>(&record)) {
    data.boltType = bolt->boltType;
    data.activeNuts = bolt->activeNuts;
    data.prefsId = bolt->prefsId;
    if (bolt->present.unknownNuts) data.unknownNuts = bolt->unknownNuts;
    if (bolt->present.boltLockSystem) data.boltLockSystem = bolt->boltLockSystem;
    if (bolt->present.boltRwSystem) data.boltRwSystem = bolt->boltRwSystem;
    if (bolt->present.boltTargetSystemControl) data.boltTargetSystemControl = bolt->boltTargetSystemControl;
    if (bolt->present.boltCoinSystemControl) data.boltCoinSystemControl = bolt->boltCoinSystemControl;
  }
  ApplyTransform(record);
}

}  // namespace cv
