#pragma once
#include <vector>

#include "game/level/level_object_data.h"

namespace cv {

// Capacity of a bolt in nuts; the file stores the integer.
enum class BoltType { Two = 2, Three = 3, Four = 4, Five = 5 };

// "corvalle.Bolt+ActiveNuts": the colour ids on the bolt at level start, bottom first.
struct ActiveNuts {
  std::vector<int> activeNutsIds;
};

// "corvalle.Bolt+UnknownNuts": positions in activeNutsIds that start hidden.
struct UnknownNuts {
  std::vector<int> unknownNutsIds;
};

// "corvalle.Bolt+LockSystemBolt"
struct LockSystemBolt {
  int keyId = -1;
  bool enableLock = false;
};

// "corvalle.Bolt+BoltRwSystem": the cell opens after a rewarded advert.
struct BoltRwSystem {
  bool enableRw = false;
};

// "corvalle.Bolt+BoltTargetSystemControl": the cell opens at a goal count.
struct BoltTargetSystemControl {
  bool enableTarget = false;
  int targetValue = 0;
};

// "corvalle.Bolt+BoltCoinSystemControl": the cell opens for coins.
struct BoltCoinSystemControl {
  bool enableCoinBolt = false;
};

// "corvalle.BoltData": a bolt on its cell.
struct BoltData : LevelObjectData {
  BoltType boltType = BoltType::Five;
  ActiveNuts activeNuts;
  UnknownNuts unknownNuts;
  LockSystemBolt boltLockSystem;
  BoltRwSystem boltRwSystem;
  BoltTargetSystemControl boltTargetSystemControl;
  BoltCoinSystemControl boltCoinSystemControl;
  int prefsId = 0;

  // Which optional members the file held; set by the reader, never written.
  // A member the file lacks keeps the template's value when applied.
  struct Present {
    bool unknownNuts = true;
    bool boltLockSystem = true;
    bool boltRwSystem = true;
    bool boltTargetSystemControl = true;
    bool boltCoinSystemControl = true;
  } present;
};

}  // namespace cv
