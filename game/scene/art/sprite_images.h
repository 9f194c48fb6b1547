#pragma once
#include <string_view>

#include "engine/render/bitmap.h"
#include "game/scene/art/ink.h"

namespace cv::art {

// The tutorial's pointing hand, its fingertip at the image's top middle
// third (where it touches what it points at).
eng::Bitmap HandSprite(int size);

// A praise word for a combo, in raised lettering between two inks (top to
// bottom), in a `width` x `height` image. The game's praise images are all
// of the size below; their sprites are made to match it.
inline constexpr int kPraiseImageWidth = 512;
inline constexpr int kPraiseImageHeight = 192;
eng::Bitmap PraiseSprite(std::string_view word, Ink top, Ink bottom, int width, int height);

// Particles, in white so each particle's colour tints them.
eng::Bitmap SoftDotParticle(int size);
eng::Bitmap SparkleParticle(int size);
eng::Bitmap ConfettiParticle(int size);
// A coin flying to the counter, in its own gold.
eng::Bitmap CoinParticle(int size);

}  // namespace cv::art
