/*
 * Turns image ids into GL textures and keeps them by id. Get makes one image on demand, while
 * Prepare makes a batch of missing ones in parallel; both end in Store, which uploads the pixels
 * through UploadTexture and records the result. An image that can't be made is recorded with the
 * shared white texture's id, so several entries may name that one GL object. Construction, uploads
 * and deletion all call GL and need a current context.
 */
#include "platform/gles/texture_cache.h"

#include <algorithm>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/render/image_library.h"
#include "platform/gles/parallel_for.h"

namespace gles {
namespace {

// Filtering and mipmaps blend neighbouring pixels, which only comes out
// right for premultiplied colours: straight alpha would fringe the edges
// with the colour of clear pixels.
std::vector<uint8_t> Premultiplied(const eng::Bitmap& bitmap) {
  std::vector<uint8_t> out(bitmap.rgba.size());
  for (size_t i = 0; i + 3 < bitmap.rgba.size(); i += 4) {
    const unsigned a = bitmap.rgba[i + 3];
    // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100, and at
    // alpha 255 a colour is unchanged.
    for (size_t c = 0; c < 3; ++c) out[i + c] = static_cast<uint8_t>((bitmap.rgba[i + c] * a + 127) / 255);
    out[i + 3] = static_cast<uint8_t>(a);
  }
  return out;
}

// The next mip level: each pixel the mean of up to 2 x 2 of the one above.
// Made here rather than by glGenerateMipmap, whose first call on a software
// renderer compiles a program and costs a start-up tens of milliseconds.
std::vector<uint8_t> Halved(const std::vector<uint8_t>& pixels, int width, int height, int& halfWidth, int& halfHeight) {
  // An odd size rounds down, so a width of 5 gives 2 and the last column is not sampled. A side of
  // 1 stays 1 while the other goes on shrinking.
  halfWidth = std::max(1, width / 2);
  halfHeight = std::max(1, height / 2);
  std::vector<uint8_t> out(static_cast<size_t>(halfWidth) * static_cast<size_t>(halfHeight) * 4);
  for (int y = 0; y < halfHeight; ++y)
    for (int x = 0; x < halfWidth; ++x)
      for (int c = 0; c < 4; ++c) {
        unsigned sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) {
            // The clamp matters when a side is 1: the same pixel is then read twice, which leaves
            // the mean over four samples correct.
            const int sx = std::min(width - 1, 2 * x + dx), sy = std::min(height - 1, 2 * y + dy);
            sum += pixels[(static_cast<size_t>(sy) * static_cast<size_t>(width) + static_cast<size_t>(sx)) * 4 + c];
          }
        out[(static_cast<size_t>(y) * static_cast<size_t>(halfWidth) + static_cast<size_t>(x)) * 4 + c] =
            static_cast<uint8_t>((sum + 2) / 4);
      }
  return out;
}

eng::Bitmap WhitePixel() {
  eng::Bitmap white;
  white.width = white.height = 1;
  white.rgba = {255, 255, 255, 255};
  return white;
}

}  // namespace

// Needs sides of at least 1 and width * height * 4 bytes, which Store checks first. The caller
// owns the returned id, and the texture is left bound.
GLuint UploadTexture(const eng::Bitmap& bitmap) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  std::vector<uint8_t> pixels = Premultiplied(bitmap);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  int width = bitmap.width, height = bitmap.height;
  // Goes down to 1 x 1, since a mipmapping filter needs the complete chain: 8 x 2 is followed by 4
  // x 1, 2 x 1 and 1 x 1.
  for (GLint level = 0;; ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (width == 1 && height == 1) break;
    int halfWidth = 0, halfHeight = 0;
    pixels = Halved(pixels, width, height, halfWidth, halfHeight);
    width = halfWidth;
    height = halfHeight;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

TextureCache::TextureCache() {
  const eng::Bitmap white = WhitePixel();
  white_ = {UploadTexture(white), 1, 1, eng::Vec4(0)};
}

TextureCache::~TextureCache() {
  Clear();
  glDeleteTextures(1, &white_.id);
}

// References handed out by Get and Prepare's entries end here; until then they survive later
// insertions, as the map's nodes don't move. Entries that fell back to white are skipped because
// white_ lives on.
void TextureCache::Clear() {
  for (auto& [id, texture] : textures_)
    if (texture.id != white_.id) glDeleteTextures(1, &texture.id);
  textures_.clear();
}

// Callers pass only ids not yet in the map, because replacing an entry would not delete its old GL
// texture.
const Texture& TextureCache::Store(const std::string& imageId, const std::optional<eng::Bitmap>& bitmap) {
  // Starting from white means that a failure is stored too, so the id is neither made nor warned
  // about again before Clear.
  Texture texture = white_;
  if (!bitmap || bitmap->IsEmpty() ||
      bitmap->rgba.size() != static_cast<size_t>(bitmap->width) * static_cast<size_t>(bitmap->height) * 4) {
    eng::Log::Warning("[Renderer] No image is made for the sprite image id '" + imageId + "'; drawing it plain white");
  } else {
    texture = {UploadTexture(*bitmap), bitmap->width, bitmap->height, bitmap->border};
  }
  return textures_.insert_or_assign(imageId, texture).first->second;
}

const Texture& TextureCache::Get(const std::string& imageId) {
  if (imageId.empty()) return white_;
  auto found = textures_.find(imageId);
  if (found != textures_.end()) return found->second;
  std::optional<eng::Bitmap> bitmap;
  if (eng::Engine::CurrentOrNull()) bitmap = eng::ImageLibrary::Current().Make(imageId);
  return Store(imageId, bitmap);
}

void TextureCache::Prepare(const std::vector<std::string>& imageIds) {
  std::vector<std::string> missing;
  for (const std::string& id : imageIds)
    if (!id.empty() && !textures_.count(id) && std::find(missing.begin(), missing.end(), id) == missing.end())
      missing.push_back(id);
  if (missing.empty() || !eng::Engine::CurrentOrNull()) return;
  const eng::ImageLibrary& library = eng::ImageLibrary::Current();
  // One slot per id, sized beforehand, lets each task write its own element without a lock.
  std::vector<std::optional<eng::Bitmap>> made(missing.size());
  // Image makers are pure functions of their id, so they may run at once.
  ParallelFor(missing.size(), [&](size_t i) { made[i] = library.Make(missing[i]); });
  // Uploads and map changes wait until the pixels are made and stay on the calling thread, where
  // the GL context is current.
  for (size_t i = 0; i < missing.size(); ++i) Store(missing[i], made[i]);
}

}  // namespace gles
