/*
 * Carries the transform from a parsed record into the object's own record and on to the scene, and
 * back again in Save. Record() is virtual, so the same code fills a subclass's record. Apply
 * leaves the objectId alone.
 */
#include "game/level/placed_object.h"

#include "engine/scene/transform.h"

namespace cv {

void PlacedObject::Apply(const LevelObjectData& record) { ApplyTransform(record); }

void PlacedObject::ApplyTransform(const LevelObjectData& record) {
  LevelObjectData& own = Record();
  own.Position = record.Position;
  own.Rotation = record.Rotation;
  own.Scale = record.Scale;
  transform()->SetPosition(own.Position);
  transform()->SetEulerAngles(own.Rotation);
  transform()->SetLocalScale(own.Scale);
}

// The record's objectId is the template's own, which this component carries.
void PlacedObject::Save() {
  LevelObjectData& own = Record();
  own.objectId = objectId;
  own.Position = transform()->Position();
  own.Rotation = transform()->EulerAngles();
  own.Scale = transform()->LocalScale();
}

}  // namespace cv
