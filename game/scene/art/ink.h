#pragma once
#include <cstdint>

namespace cv::art {

// A paint colour as the eye sees it on screen: sRGB channels and straight
// alpha, each 0..1. Images are painted in these, not in the linear colours
// materials hold.
struct Ink {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Ink Hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
  }
  constexpr Ink WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Towards white (amount > 0) or black (amount < 0), amount in -1..1.
  Ink Shade(float amount) const;
};

inline constexpr Ink kWhite{1, 1, 1, 1};
inline constexpr Ink kBlack{0, 0, 0, 1};
// The outline and shadow colour of the game's drawings: a deep blue-grey
// rather than black, which reads softer on the bright board.
inline constexpr Ink kOutline = Ink::Hex(0x2B2F4A);

}  // namespace cv::art
