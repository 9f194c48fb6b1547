#pragma once
#include <vector>

namespace eng {

class Graphic;

// Every active, enabled graphic under an active root canvas, back to front:
// by the sortingOrder of its nearest enabled canvas, then in hierarchy order
// (depth first, a parent under its children, later siblings on top). Root
// canvases of equal order keep the order they were made in.
std::vector<Graphic*> GraphicsInDrawOrder();

}  // namespace eng
