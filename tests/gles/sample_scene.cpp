/*
 * Fills an engine with one scene that uses many kinds of drawable at once: lit meshes, a sprite,
 * particles, and a canvas with images, text, a filled bar and a faded group. LoadSampleScene
 * registers the art images, then loads a scene whose callback builds the world and then the UI.
 * Small helpers create each object and set its look, and the layout is fixed, so tests can sample
 * pixels at known places.
 */
#include "tests/gles/sample_scene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/app/engine.h"
#include "engine/camera/camera.h"
#include "engine/render/image_library.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scene/art/art_images.h"
#include "game/scene/art/board_piece_meshes.h"
#include "game/scene/art/prop_meshes.h"

namespace gles::test {
namespace {

using eng::Vec2;
using eng::Vec3;

// Picks one 8-bit channel by its shift and decodes it from sRGB to linear light. For 0xE69F00,
// shift 16 takes 0xE6, which is 0.902 and becomes about 0.79; shift 8 gives about 0.35 and shift 0
// gives 0.
float Linear(uint32_t srgb, int shift) {
  const float c = static_cast<float>((srgb >> shift) & 0xFF) / 255.0f;
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Makes a new material on each call; pieces share one only when the same pointer is passed to
// them.
eng::MaterialPtr Look(uint32_t srgb, int symbol, float metallic = 0.1f, float smoothness = 0.7f) {
  auto m = std::make_shared<eng::Material>();
  m->color = {Linear(srgb, 16), Linear(srgb, 8), Linear(srgb, 0), 1};
  m->metallic = metallic;
  m->smoothness = smoothness;
  m->symbolId = symbol;
  return m;
}

// Hands back the renderer so that a caller can go on to adjust the object, as the key does to tilt
// itself. The ground and the cells pass false for casts.
eng::MeshRenderer* Piece(const std::string& name, Vec3 position, const eng::MeshPtr& mesh, eng::MaterialPtr look,
                         bool casts = true) {
  eng::GameObject* object = eng::NewGameObject(name);
  object->transform()->SetPosition(position);
  auto* renderer = object->AddComponent<eng::MeshRenderer>();
  renderer->mesh = mesh;
  renderer->SetMaterial(std::move(look));
  renderer->castShadows = casts;
  return renderer;
}

void BuildWorld() {
  eng::GameObject* camera = eng::NewGameObject("Main Camera");
  camera->tag = eng::kMainCameraTag;
  camera->transform()->SetPosition({0, 7.8f, -1.212f});
  camera->transform()->SetEulerAngles({43, 0, 0});
  camera->AddComponent<eng::Camera>()->backgroundColor = {0.25f, 0.42f, 0.75f, 1};
  eng::GameObject* light = eng::NewGameObject("Directional Light");
  light->transform()->SetEulerAngles({50, -30, 0});
  light->AddComponent<eng::Light>();

  // The height of the cells' top faces, 2.07; shafts, nuts and props are placed relative to it.
  constexpr float kBoard = 2.4f - 0.33f;
  Piece("ground", {0, kBoard - 0.125f, 4.2f}, cv::art::MakeGround({{3.0f, 2.6f}, 0.3f, 0.8f, 0.12f}),
        Look(0xE8ECF5, -1, 0, 0.3f), false);
  const eng::MeshPtr cell = cv::art::MakeHexCell(), nut = cv::art::MakeHexNut(), shaft = cv::art::MakeThreadedShaft();
  const uint32_t colours[] = {0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442, 0x0072B2, 0xD55E00, 0xCC79A7};
  const eng::MaterialPtr cellLook = Look(0xC9D3E6, -1, 0, 0.35f), metal = Look(0xB8C0CC, -1, 1.0f, 0.75f);
  int piece = 0;
  for (int column = -2; column <= 2; ++column)
    for (int row = 0; row < 3; ++row) {
      // Odd columns shift half a cell in z, as hexagons interlock. The bit test also holds for
      // column -1, where a remainder would be -1 rather than 1.
      const Vec3 base{static_cast<float>(column), kBoard, 3.0f + static_cast<float>(row) + (column & 1 ? 0.5f : 0)};
      // Only the cell at column 2, row 2 gets a look of its own; the others share one material.
      Piece("cell", base, cell, row == 2 && column == 2 ? Look(0xE05A5A, 15, 0, 0.4f) : cellLook, false);
      Piece("shaft", base, shaft, metal);
      // Gives 0 to 3 nuts. Adding 5 keeps the sum positive: column -2, row 0 makes 3, while
      // without it the remainder would be -2 and the bolt would stay bare.
      const int nuts = (column + row + 5) % 4;
      // Nuts sit 0.09, 0.24 and 0.39 above the base. piece runs on from bolt to bolt, so the first
      // bolt takes colours 0, 1 and 2 and the next nut, two bolts on, takes colour 3; the 22 nuts
      // go through all seven colours.
      for (int n = 0; n < nuts; ++n, ++piece)
        Piece("nut", base + Vec3(0, 0.33f - 0.24f + 0.15f * static_cast<float>(n), 0), nut,
              Look(colours[piece % 7], piece % 7));
    }

  const eng::MaterialPtr gold = Look(0xFFC531, -1, 0.9f, 0.8f), red = Look(0xF2545B, -1, 0.1f, 0.6f);
  // The props stand nearer the camera than the cells, whose z starts at 3.
  const Vec3 front{0, kBoard, 2.2f};
  Piece("machine", front + Vec3(-1.9f, 0.05f, 0.3f), cv::art::MakeCleaningMachine(), Look(0x4FB8F2, -1, 0.2f, 0.7f));
  Piece("gift", front + Vec3(-0.9f, 0, 0), cv::art::MakeGiftBox(), red);
  Piece("revive", front + Vec3(0.2f, 0, 0), cv::art::MakeReviveBolt(), metal);
  Piece("key", front + Vec3(1.2f, 0.35f, 0), cv::art::MakeKey(), gold)->transform()->SetEulerAngles({0, 0, 25});
  Piece("lock", front + Vec3(2.0f, 0, 0.3f), cv::art::MakeLock(), metal);
  Piece("padlock", front + Vec3(2.0f, 0.3f, -0.12f), cv::art::MakePadlock(), gold);

  eng::GameObject* praise = eng::NewGameObject("praise");
  praise->transform()->SetPosition({0, 4.2f, 4.0f});
  // The same pitch as the camera, so the sprite faces it squarely.
  praise->transform()->SetEulerAngles({43, 0, 0});
  auto* sprite = praise->AddComponent<eng::SpriteRenderer>();
  auto image = std::make_shared<eng::Sprite>();
  image->imageId = "combo_awesome";
  image->pixelSize = {512, 192};
  // Makes the sprite 3.2 by 1.2 units.
  image->pixelsPerUnit = 160;
  sprite->sprite = image;
  sprite->sortingOrder = 50;

  eng::GameObject* burst = eng::NewGameObject("burst");
  burst->transform()->SetPosition({-1.5f, 3.2f, 5.0f});
  auto* effect = burst->AddComponent<eng::ParticleSystem>();
  effect->settings.effect = "confetti";
  effect->settings.burstCount = 40;
  // With no spread emission, all 40 particles leave at the start of the cycle, so an early frame
  // already has them.
  effect->settings.emissionCount = 0;
  effect->settings.startSize = 0.18f;
  effect->settings.playOnAwake = true;
}

eng::Image* UiImage(const std::string& name, eng::Transform* parent, Vec2 size, Vec2 position, const char* imageId,
                    eng::Color color = eng::Color::White) {
  eng::GameObject* object = eng::NewUiObject(name, parent);
  auto* rect = object->GetComponent<eng::RectTransform>();
  rect->sizeDelta = size;
  rect->anchoredPosition = position;
  auto* image = object->AddComponent<eng::Image>();
  // A null id leaves the image without a sprite. Otherwise each image gets a sprite of its own,
  // with only the id set.
  if (imageId) {
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->imageId = imageId;
    image->sprite = sprite;
  }
  image->color = color;
  return image;
}

eng::Text* UiText(const std::string& name, eng::Transform* parent, Vec2 size, Vec2 position, const char* words,
                  float fontSize, eng::Color color) {
  eng::GameObject* object = eng::NewUiObject(name, parent);
  auto* rect = object->GetComponent<eng::RectTransform>();
  rect->sizeDelta = size;
  rect->anchoredPosition = position;
  auto* text = object->AddComponent<eng::Text>();
  text->text = words;
  text->fontSize = fontSize;
  text->color = color;
  return text;
}

// The renderer tests find "bar", "coins", "faded" and "faded coin" by name and sample pixels at
// their rects, so renaming, moving or recolouring these changes what those tests see. Positions
// are relative to the parent: the bar sits 80 below the panel's centre and moves with it.
void BuildUi() {
  eng::GameObject* root = eng::NewUiObject("canvas");
  root->AddComponent<eng::Canvas>();
  eng::Transform* canvas = root->transform();
  eng::Image* panel = UiImage("panel", canvas, {980, 260}, {0, 780}, "panel_rounded", {0.9f, 0.95f, 1, 1});
  UiImage("heart", panel->transform(), {120, 120}, {-390, 30}, "icon_heart");
  UiText("lives", panel->transform(), {200, 80}, {-250, 30}, "5", 72, {0.05f, 0.07f, 0.2f, 1});
  UiImage("coin", panel->transform(), {120, 120}, {200, 30}, "icon_coin");
  UiText("coins", panel->transform(), {240, 80}, {360, 30}, "1250", 64, {0.05f, 0.07f, 0.2f, 1});
  eng::Image* bar = UiImage("bar", panel->transform(), {800, 44}, {0, -80}, "panel_bar", {0.75f, 0.8f, 0.9f, 1});
  // A child of the bar with the same size, so it lies exactly over the track; at 0.5 it covers 400
  // of the 800 units and leaves the right half showing the track's colour.
  eng::Image* fill = UiImage("fill", bar->transform(), {800, 44}, {0, 0}, "panel_bar", {0.2f, 0.75f, 0.3f, 1});
  fill->type = eng::ImageType::Filled;
  fill->fillAmount = 0.5f;
  eng::Image* play = UiImage("play", canvas, {520, 170}, {0, -760}, "panel_button", {0.3f, 0.8f, 0.35f, 1});
  UiText("label", play->transform(), {520, 170}, {0, 8}, "Level 12", 80, eng::Color::White);
  // The group holds nothing but the coin, so its half alpha fades no other part of the UI.
  eng::GameObject* faded = eng::NewUiObject("faded", canvas);
  faded->AddComponent<eng::CanvasGroup>()->alpha = 0.5f;
  UiImage("faded coin", faded->transform(), {110, 110}, {-440, -760}, "icon_coin");
  UiText("small", canvas, {900, 60}, {0, -620}, "Drag a stack onto a bolt", 40, eng::Color::White);
}

}  // namespace

// Images are registered first, so the ids used by the scene are known by the time it is built.
// This runs no frame itself; the caller does that before drawing, as RendererTest does in SetUp.
void LoadSampleScene(eng::Engine& engine) {
  cv::art::RegisterArtImages(eng::ImageLibrary::Current());
  engine.RegisterScene(0, "sample", [] {
    BuildWorld();
    BuildUi();
  });
  engine.LoadSceneNow(0);
}

}  // namespace gles::test
