/*
 * Collects the codepoints of the world's texts and then of the UI's texts into one list, repeats
 * included, in the form FontAtlas::Prepare takes; graphics that are not texts add nothing.
 */
#include "platform/gles/frame_glyphs.h"

#include "engine/ui/text.h"
#include "platform/gles/scene_lists.h"
#include "platform/gles/text_layout.h"

namespace gles {

std::vector<uint32_t> GlyphsOfFrame(const SceneLists& scene, const std::vector<eng::Graphic*>& ui) {
  std::vector<uint32_t> codepoints;
  const auto add = [&](const eng::Text& text) {
    const std::vector<uint32_t> decoded = DecodeUtf8(text.text);
    codepoints.insert(codepoints.end(), decoded.begin(), decoded.end());
  };
  for (const eng::Text* text : scene.worldTexts) add(*text);
  for (const eng::Graphic* graphic : ui)
    if (auto* text = dynamic_cast<const eng::Text*>(graphic)) add(*text);
  return codepoints;
}

}  // namespace gles
