#pragma once
#include "engine/scene/component.h"
#include "game/level/level_object_data.h"

namespace cv {

// The level-file side of a template object: which template it is
// (objectId) and the record it takes over from a level text. Decorative
// objects carry only this; bolts and the level-design object carry the
// subclasses, next to their play components.
class PlacedObject : public eng::Component {
 public:
  int objectId = 0;

  // Takes over a parsed record: the subclass's members first, then the
  // transform (world position, world Euler angles, local scale).
  virtual void Apply(const LevelObjectData& record);
  // Reads the transform back into the record before an export.
  virtual void Save();
  virtual bool CanSerializeToJSON() const { return true; }

  virtual LevelObjectData& Record() { return objectData; }

 protected:
  void ApplyTransform(const LevelObjectData& record);

 private:
  LevelObjectData objectData;
};

}  // namespace cv
