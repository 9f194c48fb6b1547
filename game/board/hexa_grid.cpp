#include "game/board/hexa_grid.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace cv {
namespace {

constexpr float kDepthStep = 0.25f;

// Nearest multiple of step; under the default rounding mode exact halves go
// to the even multiple.
float SnapTo(float value, float step) { return step > 0 ? std::nearbyint(value / step) * step : value; }

}  // namespace

eng::Vec3 HexaGrid::Snap(eng::Vec3 localPosition, float tileSize, eng::Vec3 tileOffset) {
  return {SnapTo(localPosition.x, tileSize), tileOffset.y, SnapTo(localPosition.z, kDepthStep)};
}

void HexaGrid::Update() {
  if (!isEditing) return;
  transform()->SetLocalPosition(Snap(transform()->LocalPosition(), tileSize, tileOffset));
}

}  // namespace cv
