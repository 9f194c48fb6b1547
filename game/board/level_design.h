#pragma once
#include "engine/core/singleton.h"

namespace cv {

struct LevelDesignData;
struct NutIdControl;

// The spawn sequence of the level being played (on the level-design object).
class LevelDesign : public eng::Singleton<LevelDesign> {
 public:
  LevelDesignData* data = nullptr;  // the record of this object's PlacedLevelDesign
  int currentIndex = 0;             // next entry of the spawn sequence

  LevelDesignData* GetData() const { return data; }

  // The saved spawn position and count of stacks on offer, stored per level
  // number: reading or resetting them needs no level-design object.
  static int CurrentLevelDesignIndex();
  static void SetCurrentLevelDesignIndex(int index);
  static int CurrentNutCount();
  static void SetCurrentNutCount(int count);

  // Null once the sequence is used up.
  const NutIdControl* GetCurrentNutIds();
  // One colour drawn uniformly from the palette of the level being played.
  // Without a palette (no level-design object, or an empty one, which the
  // level builder refuses) it logs an error and gives colour 0.
  static int DrawPaletteColor();
  void SaveLevelSystem();

 protected:
  void OnAwakeEvent() override;
  void OnApplicationFocusEvent(bool hasFocus) override;
};

}  // namespace cv
