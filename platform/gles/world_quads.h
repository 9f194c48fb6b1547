#pragma once
#include "engine/core/math.h"

namespace gles {

class FontAtlas;
class ParticleTimeline;
class QuadBatch;
class Shader;
class TextureCache;
struct SceneLists;

struct WorldEye {
  eng::Mat4 viewProjection{1};
  eng::Vec3 position{0};
  eng::Vec3 right{1, 0, 0};  // the camera's axes, for particles that face it
  eng::Vec3 up{0, 1, 0};
};

// Draws the world's sprites and texts (by sorting order, then far to near)
// and then its particles, tested against the meshes' depth but not hiding
// each other. A world text lies in its object's xy plane, centred on it,
// ten font units to a unit of the object's scale.
void DrawWorldQuads(const SceneLists& scene, const WorldEye& eye, double now, Shader& shader, QuadBatch& batch,
                    TextureCache& textures, FontAtlas* font, ParticleTimeline& timeline);

}  // namespace gles
