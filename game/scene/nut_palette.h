#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/color.h"
#include "game/scene/nut_symbol.h"

namespace cv {

// One colour of the nut colour table: its colour id is its index.
struct NutColour {
  const char* name;
  uint32_t srgb;  // 0xRRGGBB as designed; materials hold the linear value
  NutSymbol symbol;
};

// The colour table, drawn from palettes chosen to stay apart under the
// common colour-vision deficiencies (Okabe-Ito, then Paul Tol's muted set).
// Each colour has its own symbol as well. docs/board-scene.md lists them.
const std::vector<NutColour>& NutPalette();

// Display sRGB to the linear values materials hold.
eng::Color LinearFromSrgb(uint32_t srgb);

}  // namespace cv
