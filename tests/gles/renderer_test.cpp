#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"  // completes the engine's default configuration
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "platform/gles/renderer.h"
#include "tests/gles/offscreen_context.h"
#include "tests/gles/sample_scene.h"

namespace gles {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

std::vector<unsigned char> UiFont() {
  std::ifstream file("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Rgb {
  int r, g, b;
};

// The sample scene drawn offscreen at a small phone's size.
class RendererTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    context_ = test::OffscreenContext::Create(kWidth, kHeight, &why);
    if (!context_) GTEST_SKIP() << "no GL ES 3.0 without a display here: " << why;
    eng::EngineConfig config;
    config.screen.width = kWidth;
    config.screen.height = kHeight;
    engine_ = std::make_unique<eng::Engine>(std::move(config));
    renderer_ = std::make_unique<Renderer>(UiFont());
    test::LoadSampleScene(*engine_);
    engine_->Frame(1.0 / 60);
  }

  void Draw() {
    renderer_->DrawFrame(*engine_, context_->Target());
    pixels_ = ReadPixels(context_->Target());
  }

  // x, y in pixels from the top left, as the picture reads.
  Rgb At(int x, int y) const {
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2]};
  }
  // The centre of a UI object, in picture pixels.
  Rgb AtCentreOf(const char* name, eng::Vec2 shift = {0, 0}) const {
    const eng::Vec2 c = engine_->Ui().FindByName(name)->GetComponent<eng::RectTransform>()->ScreenCenter() + shift;
    return At(static_cast<int>(c.x), kHeight - 1 - static_cast<int>(c.y));
  }

  std::unique_ptr<test::OffscreenContext> context_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<Renderer> renderer_;
  std::vector<uint8_t> pixels_;
};

TEST_F(RendererTest, DrawsTheWorldAndTheUiWithoutGlErrors) {
  Draw();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  std::set<int> colours;
  for (size_t i = 0; i < pixels_.size(); i += 4)
    colours.insert(pixels_[i] >> 3 << 10 | pixels_[i + 1] >> 3 << 5 | pixels_[i + 2] >> 3);
  EXPECT_GT(colours.size(), 500u) << "a lit, shaded board has many colours";
  EXPECT_GT(renderer_->Samples(), 1) << "drawn multisampled";
}

// The bar's fill covers the left half of its track only.
TEST_F(RendererTest, AFilledImageShowsOnlyItsFilledPart) {
  Draw();
  const eng::RectTransform* bar = engine_->Ui().FindByName("bar")->GetComponent<eng::RectTransform>();
  const float quarter = bar->ScreenRect().width / 4;
  const Rgb filled = AtCentreOf("bar", {-quarter, 0}), empty = AtCentreOf("bar", {quarter, 0});
  EXPECT_GT(filled.g, filled.r + 60) << "green where filled";
  EXPECT_LT(std::abs(empty.r - empty.b), 60) << "the grey-blue track where not";
}

// The gold coin sits in a group at half alpha: it shows halfway between
// itself at full alpha and what is behind it.
TEST_F(RendererTest, ACanvasGroupFadesWhatIsBelowIt) {
  Draw();
  const Rgb faded = AtCentreOf("faded coin");
  engine_->Ui().FindByName("faded")->GetComponent<eng::CanvasGroup>()->alpha = 1;
  Draw();
  const Rgb solid = AtCentreOf("faded coin");
  engine_->Ui().FindByName("faded coin")->SetActive(false);
  Draw();
  const Rgb behind = AtCentreOf("faded coin");
  EXPECT_GT(std::abs(solid.r - behind.r) + std::abs(solid.b - behind.b), 60) << "the icon stands out when solid";
  EXPECT_NEAR(faded.r, (solid.r + behind.r) / 2.0, 20);
  EXPECT_NEAR(faded.b, (solid.b + behind.b) / 2.0, 20);
}

TEST_F(RendererTest, TextDrawsItsGlyphsInItsColour) {
  Draw();
  // "1250" in dark blue on the light panel: some of its rect is much darker.
  const eng::UiRect rect = engine_->Ui().FindByName("coins")->GetComponent<eng::RectTransform>()->ScreenRect();
  int dark = 0;
  for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y)
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
      const Rgb p = At(x, kHeight - 1 - y);
      dark += p.r + p.g + p.b < 450;
    }
  EXPECT_GT(dark, 30);
}

// A resize between two frames, as a window may be dragged at any moment:
// both sizes draw cleanly.
TEST_F(RendererTest, DrawsAtANewSizeAfterAResize) {
  Draw();
  const Rgb small = AtCentreOf("bar", {-40, 0});
  context_->Resize(kWidth * 2, kHeight * 2);
  engine_->Screen().width = kWidth * 2;
  engine_->Screen().height = kHeight * 2;
  renderer_->DrawFrame(*engine_, context_->Target());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const std::vector<uint8_t> big = ReadPixels(context_->Target());
  ASSERT_EQ(big.size(), pixels_.size() * 4);
  // The UI scaled with the screen: the bar's fill is where it was, twice as far out.
  const eng::Vec2 c = engine_->Ui().FindByName("bar")->GetComponent<eng::RectTransform>()->ScreenCenter();
  const uint8_t* p = &big[(static_cast<size_t>(kHeight * 2 - 1 - static_cast<int>(c.y)) * kWidth * 2 +
                           static_cast<size_t>(c.x - 80)) * 4];
  EXPECT_NEAR(p[1], small.g, 12);
}

}  // namespace
}  // namespace gles
