#pragma once
#include <string>
#include <vector>

namespace eng {
class Graphic;
}

namespace gles {

struct SceneLists;

// Every image id the frame will draw: sprites, UI images, material textures
// and marks, particle images.
std::vector<std::string> ImagesOfFrame(const SceneLists& scene, const std::vector<eng::Graphic*>& ui);

// The image an effect's particles are drawn with.
std::string ParticleImageId(const std::string& effect);

}  // namespace gles
