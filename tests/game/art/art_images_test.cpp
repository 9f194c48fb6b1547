/*
 * Makes images from the game's art library and inspects their pixels: size, transparency, colour,
 * borders and distinctness. One library is registered on first use and shared by all the tests,
 * which only read from it. A parameterised test covers a list of ids in general, and the later
 * tests look closer at icons, panels, symbols and goal nuts by sampling single points.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/image_library.h"
#include "game/scene/art/art_images.h"
#include "game/scene/nut_palette.h"

namespace cv::art {
namespace {

const eng::ImageLibrary& Library() {
  // A function-local static is built once, at the first call, so the registration is not repeated
  // for each of the many cases.
  static const eng::ImageLibrary library = [] {
    eng::ImageLibrary made;
    RegisterArtImages(made);
    return made;
  }();
  return library;
}

struct Pixel {
  int r, g, b, a;
};

// x and y as fractions of the image, from its bottom left.
Pixel At(const eng::Bitmap& image, float x, float y) {
  // The clamp keeps x = 1 inside the image: at a width of 100 it would give column 100, one past
  // the last. Fractions below 0 are not handled and must not be passed.
  const int px = std::min(image.width - 1, static_cast<int>(x * static_cast<float>(image.width)));
  const int py = std::min(image.height - 1, static_cast<int>(y * static_cast<float>(image.height)));
  // Pixels are stored row by row, four bytes each, with row 0 at the bottom.
  const uint8_t* p = &image.rgba[(static_cast<size_t>(py) * static_cast<size_t>(image.width) + static_cast<size_t>(px)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

class EveryImage : public testing::TestWithParam<std::string> {};

// Every id the game's scene and templates use is made, whole and not blank.
TEST_P(EveryImage, IsMadeWithPixelsToShow) {
  const std::optional<eng::Bitmap> image = Library().Make(GetParam());
  // Stops the test for an unknown id, because the lines below dereference the optional.
  ASSERT_TRUE(image) << GetParam();
  ASSERT_GT(image->width, 0);
  ASSERT_GT(image->height, 0);
  ASSERT_EQ(image->rgba.size(), static_cast<size_t>(image->width * image->height * 4));
  int shown = 0;
  // Starts at byte 3, the alpha of the first pixel, and steps by four, so it counts pixels that
  // are not fully transparent.
  for (size_t i = 3; i < image->rgba.size(); i += 4) shown += image->rgba[i] > 0;
  EXPECT_GT(shown, 0) << GetParam();
  const eng::Vec4 border = image->border;
  // Opposite borders together may not exceed the image, or the slices would overlap.
  EXPECT_LE(border.x + border.z, static_cast<float>(image->width)) << GetParam();
  EXPECT_LE(border.y + border.w, static_cast<float>(image->height)) << GetParam();
}

// The ids double as test names, so a new one may hold only letters, digits and underscores, as
// gtest requires, and must not repeat.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, EveryImage,
    testing::Values("icon_heart", "icon_heart_empty", "icon_coin", "icon_lock", "icon_gift", "icon_settings", "icon_shop", "icon_home",
                    "icon_star", "icon_play", "icon_close", "icon_plus", "icon_booster_shuffle", "icon_booster_swap",
                    "icon_booster_remove", "panel_rounded", "panel_button", "panel_frame", "panel_bar", "hand",
                    "combo_great", "combo_awesome", "combo_super", "combo_amazing", "particle_dot",
                    "particle_sparkle", "particle_confetti", "particle_coin", "symbol_0", "symbol_15",
                    "transition_wipe", "loading_backdrop", "popup_dimmer", "loading_frame_0", "loading_frame_3",
                    "settings_button", "map_play_button", "map_path_line", "map_hard_marker", "map_tile_current",
                    "map_tile_locked", "map_tile_current_hard", "map_tile_locked_hard", "congrat_bar_frame",
                    "congrat_bar_fill", "goal_panel_backdrop", "goal_nut_0", "goal_nut_9_marked", "goal_nut_rainbow",
                    "goal_tick", "goal_bar_frame_left", "goal_bar_frame_middle", "goal_bar_frame_right",
                    "goal_bar_fill", "nut_rainbow", "nut_joker_rainbow", "cell_refused_stripes"),
    [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(ArtImages, IdsOutsideTheCatalogueMakeNothing) {
  // The ids fail in different ways: an unknown name, a number out of range, a suffix that is no
  // number, an empty suffix and a negative number.
  for (const char* id : {"icon_unknown", "symbol_99", "symbol_x", "goal_nut_", "goal_nut_two", "loading_frame_-1"})
    EXPECT_FALSE(Library().Make(id)) << id;
}

TEST(ArtImages, AnIconIsSolidInItsMiddleAndClearAtItsCorners) {
  for (const char* id : {"icon_heart", "icon_coin", "icon_star"}) {
    // The result is dereferenced unchecked, so this list must keep to ids that the library makes.
    const eng::Bitmap icon = *Library().Make(id);
    EXPECT_EQ(At(icon, 0.5f, 0.5f).a, 255) << id;
    // Samples the two upper corners, just inside the edges.
    for (float corner : {0.01f, 0.99f}) EXPECT_EQ(At(icon, corner, 0.99f).a, 0) << id;
  }
}

// Panels are tinted by the game, so they are white where they are flat, and
// nine-sliced so their corners stay round on any rect.
TEST(ArtImages, PanelsAreWhiteAndSliced) {
  for (const char* id : {"panel_rounded", "panel_bar"}) {
    const eng::Bitmap panel = *Library().Make(id);
    const Pixel middle = At(panel, 0.5f, 0.6f);
    EXPECT_EQ(middle.a, 255) << id;
    // The darkest channel must exceed 240, which rules out a tint as well as a grey.
    EXPECT_GT(std::min({middle.r, middle.g, middle.b}), 240) << id;
    EXPECT_GT(panel.border.x, 0) << id;
    EXPECT_EQ(At(panel, 0.0f, 0.0f).a, 0) << id << ": its corner is rounded off";
  }
}

TEST(ArtImages, EveryMarkIsItsOwnShape) {
  std::set<std::vector<uint8_t>> marks;
  // A set drops equal entries, so two symbols with identical pixels would leave fewer than 16.
  for (int id = 0; id < 16; ++id) marks.insert(Library().Make(eng::SymbolImageId(id))->rgba);
  EXPECT_EQ(marks.size(), 16u);
}

TEST(ArtImages, AGoalNutIsPaintedInItsColour) {
  for (int colour : {0, 1, 3}) {
    const eng::Bitmap icon = *Library().Make("goal_nut_" + std::to_string(colour));
    const uint32_t srgb = NutPalette()[static_cast<size_t>(colour)].srgb;
    // Below the bore, clear of the gloss on the upper half and the lip.
    const Pixel body = At(icon, 0.5f, 0.28f);
    // Unpacks 0xRRGGBB into channels; 0xFF8000, for instance, gives 255, 128 and 0.
    const int expected[] = {static_cast<int>(srgb >> 16), static_cast<int>((srgb >> 8) & 0xFF), static_cast<int>(srgb & 0xFF)};
    const int got[] = {body.r, body.g, body.b};
    // The margin of 60 out of 255 leaves room for shading, so this checks the general colour and
    // not an exact match.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], expected[c], 60) << "colour " << colour << " channel " << c;
  }
}

}  // namespace
}  // namespace cv::art
