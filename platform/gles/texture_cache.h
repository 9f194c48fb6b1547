#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "platform/gles/gl.h"

namespace gles {

// A procedural image on the GPU, premultiplied, with its mip chain.
struct Texture {
  GLuint id = 0;
  int width = 0;
  int height = 0;
  eng::Vec4 border{0};  // nine-slice edges in pixels, from the image
};

GLuint UploadTexture(const eng::Bitmap& bitmap);

// Makes each image id's pixels once (through the running application's
// ImageLibrary) and keeps the texture for the rest of the run. An id no maker
// knows is logged once and drawn as a plain white image.
class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of the image id; the white texture for an empty id.
  const Texture& Get(const std::string& imageId);
  // Makes the images of these ids that are not made yet, side by side on
  // the machine's cores where it has threads: the first frame of a screen
  // then waits for its slowest image, not for all of them in turn.
  void Prepare(const std::vector<std::string>& imageIds);
  // One opaque white pixel, for untextured draws.
  const Texture& White() const { return white_; }
  // Drops every texture (a new run of the application brings its own library).
  void Clear();

 private:
  const Texture& Store(const std::string& imageId, const std::optional<eng::Bitmap>& bitmap);

  Texture white_;
  std::unordered_map<std::string, Texture> textures_;
};

}  // namespace gles
