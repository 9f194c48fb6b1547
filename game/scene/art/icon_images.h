#pragma once
#include "engine/render/bitmap.h"

namespace cv::art {

// The game's icons, each in a square of `size` pixels with room around it
// for its rim and shadow. Drawn in their own colours (a white tint keeps
// them as they are).
eng::Bitmap HeartIcon(int size);
// Where a heart is missing: its shape sunk into the panel, grey.
eng::Bitmap EmptyHeartIcon(int size);
eng::Bitmap CoinIcon(int size);
eng::Bitmap LockIcon(int size);
eng::Bitmap GiftIcon(int size);
eng::Bitmap SettingsIcon(int size);
eng::Bitmap ShopIcon(int size);
eng::Bitmap HomeIcon(int size);
eng::Bitmap StarIcon(int size);
eng::Bitmap PlayIcon(int size);
eng::Bitmap CloseIcon(int size);
eng::Bitmap PlusIcon(int size);

// The boosters: shuffle the offered stacks, swap two, remove a colour.
eng::Bitmap ShuffleBoosterIcon(int size);
eng::Bitmap SwapBoosterIcon(int size);
eng::Bitmap RemoveBoosterIcon(int size);

}  // namespace cv::art
