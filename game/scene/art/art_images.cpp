/*
 * Gives the image library a painter for each sprite id the game draws in code. Fixed ids go in
 * through Add with a callable that takes no arguments, so sizes and styles are bound here.
 * Numbered ids go in through AddFamily, whose callable gets the text after the prefix, parses it
 * with WholeNumber and returns nullopt when it names no image. The groups share no state and no
 * id, so they can be registered in any order.
 */
#include "game/scene/art/art_images.h"

#include <charconv>
#include <string>

#include "engine/render/image_library.h"
#include "game/scene/art/goal_images.h"
#include "game/scene/art/icon_images.h"
#include "game/scene/art/panel_images.h"
#include "game/scene/art/screen_images.h"
#include "game/scene/art/sprite_images.h"
#include "game/scene/art/symbol_images.h"
#include "game/scene/art/texture_images.h"

namespace cv::art {
namespace {

// Besides the icons, this sizes the hand, the goal nuts, the loading frames, the map tiles and the
// hard-level marker, so a change here resizes them all.
constexpr int kIconSize = 128;
constexpr int kPanelRadius = 32;
constexpr int kParticleSize = 64;
constexpr int kMarkSize = 128;

// Accepts the text only if from_chars consumes all of it and the value is not negative: "12" gives
// 12, while "", "12a", "-1" and a number too large for int give nullopt.
std::optional<int> WholeNumber(std::string_view text) {
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// One praise word: the sprite id it is registered under, the text painted, and the inks handed to
// PraiseSprite as its top and bottom colours.
struct Praise {
  const char* id;
  const char* word;
  Ink top, bottom;
};
constexpr Praise kPraise[] = {
    {"combo_great", "GREAT!", Ink::Hex(0xFFF27A), Ink::Hex(0xFF9F1C)},
    {"combo_awesome", "AWESOME!", Ink::Hex(0x9BF0FF), Ink::Hex(0x2E86F5)},
    {"combo_super", "SUPER!", Ink::Hex(0xB8FF8A), Ink::Hex(0x22B35E)},
    {"combo_amazing", "AMAZING!", Ink::Hex(0xFFB3F0), Ink::Hex(0xB04CFF)},
};

void AddIcons(eng::ImageLibrary& library) {
  using IconPainter = eng::Bitmap (*)(int);
  // Each painter here must take just a size, as the loop below calls them all with kIconSize. The
  // table is local, so each lambda keeps its own copy of the function pointer.
  const std::pair<const char*, IconPainter> icons[] = {
      {"icon_heart", HeartIcon},
      {"icon_heart_empty", EmptyHeartIcon},
      {"icon_coin", CoinIcon},
      {"icon_lock", LockIcon},
      {"icon_gift", GiftIcon},
      {"icon_settings", SettingsIcon},
      {"icon_shop", ShopIcon},
      {"icon_home", HomeIcon},
      {"icon_star", StarIcon},
      {"icon_play", PlayIcon},
      {"icon_close", CloseIcon},
      {"icon_plus", PlusIcon},
      {"icon_booster_shuffle", ShuffleBoosterIcon},
      {"icon_booster_swap", SwapBoosterIcon},
      {"icon_booster_remove", RemoveBoosterIcon},
      {"settings_button", SettingsIcon},
      {"goal_tick", GoalTick},
  };
  // clang 14 (the web build) cannot capture a structured binding.
  for (const auto& [id, entry] : icons) library.Add(id, [paint = entry] { return paint(kIconSize); });
}

void AddPanels(eng::ImageLibrary& library) {
  library.Add("panel_rounded", [] { return RoundedPanel(kPanelRadius); });
  library.Add("panel_button", [] { return ButtonPanel(kPanelRadius); });
  library.Add("panel_frame", [] { return FramePanel(kPanelRadius, 6); });
  library.Add("panel_bar", [] { return BarPanel(kPanelRadius); });
  library.Add("congrat_bar_frame", [] { return FramePanel(20, 5); });
  library.Add("congrat_bar_fill", [] { return BarPanel(16); });
}

void AddTextures(eng::ImageLibrary& library) {
  // Both rainbows come from one painter at the same size and differ only in the flag.
  library.Add("nut_rainbow", [] { return RainbowTexture(64, false); });
  library.Add("nut_joker_rainbow", [] { return RainbowTexture(64, true); });
  library.Add("cell_refused_stripes", [] { return WarningStripesTexture(64); });
}

void AddScreens(eng::ImageLibrary& library) {
  // The wipe and the loading screen share a painter, so a change to SkyBackdrop shows in both.
  library.Add("transition_wipe", SkyBackdrop);
  library.Add("loading_backdrop", SkyBackdrop);
  library.Add("popup_dimmer", PlainWhite);
  library.Add("map_play_button", [] { return PlayButton(kPanelRadius); });
  library.Add("map_path_line", MapPathLine);
  library.Add("map_hard_marker", [] { return HardLevelMarker(kIconSize); });
  const std::pair<const char*, MapTile> tiles[] = {{"map_tile_current", MapTile::Current},
                                                   {"map_tile_locked", MapTile::Locked},
                                                   {"map_tile_current_hard", MapTile::CurrentHard},
                                                   {"map_tile_locked_hard", MapTile::LockedHard}};
  // clang 14 (the web build) cannot capture a structured binding.
  for (const auto& [id, entry] : tiles) library.Add(id, [tile = entry] { return MapTileImage(tile, kIconSize); });
  // For "loading_frame_2" the callable gets "2". The number is not compared with
  // kLoadingFrameCount here; both go to LoadingFrame.
  library.AddFamily("loading_frame_", [](std::string_view rest) -> std::optional<eng::Bitmap> {
    const std::optional<int> frame = WholeNumber(rest);
    if (!frame) return std::nullopt;
    return LoadingFrame(*frame, kLoadingFrameCount, kIconSize);
  });
}

void AddGoalPanel(eng::ImageLibrary& library) {
  library.Add("goal_panel_backdrop", GoalPanelBackdrop);
  // This id also starts with goal_nut_, but "rainbow" is no whole number and the family below
  // would return nullopt for it, so it needs its own entry.
  library.Add("goal_nut_rainbow", [] { return RainbowNutIcon(kIconSize); });
  // goal_nut_<colour id>, and goal_nut_<colour id>_marked with the colour's mark.
  library.AddFamily("goal_nut_", [](std::string_view rest) -> std::optional<eng::Bitmap> {
    constexpr std::string_view kMarked = "_marked";
    const bool marked = rest.ends_with(kMarked);
    // The suffix is cut off before parsing: "3_marked" has 8 characters, less 7 leaves "3", which
    // gives colour 3 with marked true. A bare "_marked" leaves an empty text and so no image.
    const std::optional<int> colour = WholeNumber(marked ? rest.substr(0, rest.size() - kMarked.size()) : rest);
    if (!colour) return std::nullopt;
    return GoalNutIcon(*colour, marked, kIconSize);
  });
  library.Add("goal_bar_frame_left", [] { return GoalBarFrame(BarPiece::Left); });
  library.Add("goal_bar_frame_middle", [] { return GoalBarFrame(BarPiece::Middle); });
  library.Add("goal_bar_frame_right", [] { return GoalBarFrame(BarPiece::Right); });
  library.Add("goal_bar_fill", GoalBarFill);
}

void AddSprites(eng::ImageLibrary& library) {
  library.Add("hand", [] { return HandSprite(kIconSize); });
  for (const Praise& praise : kPraise)
    library.Add(praise.id, [praise] {
      // The entry is captured by value, and its pointers refer to string literals, which live as
      // long as the program.
      return PraiseSprite(praise.word, praise.top, praise.bottom, kPraiseImageWidth, kPraiseImageHeight);
    });
  library.Add("particle_dot", [] { return SoftDotParticle(kParticleSize); });
  library.Add("particle_sparkle", [] { return SparkleParticle(kParticleSize); });
  library.Add("particle_confetti", [] { return ConfettiParticle(kParticleSize); });
  library.Add("particle_coin", [] { return CoinParticle(kParticleSize); });
}

// There are two ways to get no image: the text is not a whole number, or SymbolMark itself has
// nothing for the id.
std::optional<eng::Bitmap> MarkById(std::string_view rest) {
  const std::optional<int> id = WholeNumber(rest);
  if (!id) return std::nullopt;
  return SymbolMark(*id, kMarkSize);
}

}  // namespace

void RegisterArtImages(eng::ImageLibrary& library) {
  AddIcons(library);
  AddPanels(library);
  AddTextures(library);
  AddScreens(library);
  AddGoalPanel(library);
  AddSprites(library);
  // The prefix is the engine's own constant, not a literal, so these ids stay in step if the
  // engine changes it.
  library.AddFamily(std::string(eng::kSymbolImagePrefix), MarkById);
}

}  // namespace cv::art
