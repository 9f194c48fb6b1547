#pragma once
#include "engine/render/bitmap.h"

namespace cv::art {

// The images of the game's screens around the board: the level map, the
// play button, the loading overlay and the screen-wide backdrops.

// The sky behind the level map, which also sweeps across as the wipe
// between the map and a level: a deep blue rising to a lighter one.
eng::Bitmap SkyBackdrop();
// A level's tile on the map: the level to play next (bright) or one still
// locked (muted), in the normal or the hard look.
enum class MapTile { Current, Locked, CurrentHard, LockedHard };
eng::Bitmap MapTileImage(MapTile tile, int size);
// The badge over a hard level's tile: a flame.
eng::Bitmap HardLevelMarker(int size);
// The dotted path the tiles stand on (nine-sliced along its length).
eng::Bitmap MapPathLine();
// The green raised play button, nine-sliced, for white text on it.
eng::Bitmap PlayButton(int cornerRadius);
// The loading spinner turns through this many frames, loading_frame_0 on;
// the overlay plays them all.
inline constexpr int kLoadingFrameCount = 4;
// Frame `frame` of `count` of the loading spinner: a ring of dots with a
// bright one going round.
eng::Bitmap LoadingFrame(int frame, int count, int size);
// A flat white image, for dimmers and backdrops that the game tints.
eng::Bitmap PlainWhite();

}  // namespace cv::art
