#include "game/scene/nut_palette.h"

#include <cmath>

namespace cv {
namespace {

float LinearChannel(uint32_t byte) {
  const float c = static_cast<float>(byte) / 255.0f;
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

const std::vector<NutColour>& NutPalette() {
  // The first ids are the ones early levels use: they differ most in
  // lightness too, so they read apart even in greyscale.
  static const std::vector<NutColour> palette{
      {"vermillion", 0xD55E00, NutSymbol::Circle}, {"sky blue", 0x56B4E9, NutSymbol::Triangle},
      {"yellow", 0xF0E442, NutSymbol::Square},     {"blue", 0x0072B2, NutSymbol::Diamond},
      {"bluish green", 0x009E73, NutSymbol::Star}, {"reddish purple", 0xCC79A7, NutSymbol::Plus},
      {"orange", 0xE69F00, NutSymbol::Heart},      {"indigo", 0x332288, NutSymbol::Ring},
      {"wine", 0x882255, NutSymbol::Hexagon},      {"pale grey", 0xDDDDDD, NutSymbol::Cross},
      {"olive", 0x999933, NutSymbol::Moon},        {"cyan", 0x88CCEE, NutSymbol::Drop},
  };
  return palette;
}

eng::Color LinearFromSrgb(uint32_t srgb) {
  return {LinearChannel((srgb >> 16) & 0xFF), LinearChannel((srgb >> 8) & 0xFF), LinearChannel(srgb & 0xFF), 1};
}

}  // namespace cv
