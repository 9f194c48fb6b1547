#pragma once

namespace cv {

// The places nuts take on a shaft, bottom first: 0.15 apart from -0.24 up.
// BoltManager's motion tables hold one row per place of a shaft of
// kTablePlaces, its top place last; a smaller shaft uses the top rows, so
// its top place moves as the largest shaft's does.
inline constexpr int kTablePlaces = 5;

// Local height of the place above `nutsBelow` nuts.
constexpr float PlaceHeight(int nutsBelow) { return static_cast<float>(nutsBelow) * 0.15f - 0.24f; }

// The motion tables' row of the place above `nutsBelow` nuts on a shaft of `capacity`.
constexpr int PlaceRow(int nutsBelow, int capacity) { return nutsBelow - capacity + kTablePlaces; }

}  // namespace cv
