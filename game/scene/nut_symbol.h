#pragma once

namespace cv {

// The marks a nut or cell look can carry (eng::Material::symbolId), so no
// colour rests on hue alone. The front end draws each as a flat glyph on the
// nut's top face when the player has symbols switched on.
enum class NutSymbol {
  None = -1,
  Circle,
  Triangle,
  Square,
  Diamond,
  Star,
  Plus,
  Heart,
  Ring,
  Hexagon,
  Cross,
  Moon,
  Drop,
  Question,  // a hidden nut
  Joker,     // the joker nut
  Missing,   // a colour id the table does not hold
  Refused,   // a cell that cannot take the dragged stack
};

constexpr int SymbolId(NutSymbol symbol) { return static_cast<int>(symbol); }

}  // namespace cv
