#pragma once

#include <vector>

namespace eng {
class Graphic;
}

namespace gles {

class FontAtlas;
class QuadBatch;
class Shader;
class TextureCache;

// Draws the UI graphics (in the engine's draw order, see
// eng::GraphicsInDrawOrder) in screen pixels of a `width` x `height`
// target: images (nine-sliced when their image has borders, filled when
// asked) and texts, faded by their canvas groups.
void DrawUi(const std::vector<eng::Graphic*>& graphics, int width, int height, Shader& shader, QuadBatch& batch,
            TextureCache& textures, FontAtlas* font);

}  // namespace gles
