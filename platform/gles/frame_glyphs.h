#pragma once
#include <cstdint>
#include <vector>

namespace eng {
class Graphic;
}

namespace gles {

struct SceneLists;

// Every codepoint the frame's texts (on the UI and in the world) will draw.
std::vector<uint32_t> GlyphsOfFrame(const SceneLists& scene, const std::vector<eng::Graphic*>& ui);

}  // namespace gles
