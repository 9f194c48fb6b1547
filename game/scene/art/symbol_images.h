#pragma once
#include <optional>

#include "engine/render/bitmap.h"
#include "game/scene/nut_symbol.h"

namespace cv::art {

// How many marks there are: ids 0 to kSymbolCount - 1 (NutSymbol's values).
inline constexpr int kSymbolCount = SymbolId(NutSymbol::Refused) + 1;

// The mark of a material's symbol id (SymbolId(NutSymbol)), white on clear
// (the renderer colours it against the surface), filling most of a `size`
// square.
std::optional<eng::Bitmap> SymbolMark(int symbolId, int size);

}  // namespace cv::art
