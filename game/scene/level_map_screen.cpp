#include "game/scene/level_map_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scene/scene_ui.h"
#include "game/screens/level_hexa_content.h"
#include "game/screens/ui_level_handler.h"

namespace cv::scene {
namespace {

// The map stands above the bottom menu, whose bar rises to 502 over the
// banner's space (240 once no-ads is owned): the play button just above the
// bar, the current tile above the button, the next six climbing to the top
// bar's height between its side groups.
constexpr eng::Vec2 kPlayButtonSize{460, 150};
constexpr float kPlayButtonY = -353;
constexpr eng::Vec2 kTileSize{200, 200};
constexpr float kBottomTileY = -175;
constexpr float kTileSpacing = 150;
// The path zigzags so that the tiles read as a climb.
constexpr float kTileSwayX = 110;
// The path line grows up from the current tile when the map opens.
constexpr Anchor kGrowsUp{{0.5f, 0.5f}, {0.5f, 0.0f}};

eng::Vec2 TilePlace(int i) {
  const float sway = (i % 2 == 0) ? 0.0f : ((i / 2) % 2 == 0 ? kTileSwayX : -kTileSwayX);
  return {sway, kBottomTileY + kTileSpacing * static_cast<float>(i)};
}

LevelHexaContent* BuildTile(eng::Transform* map, int i) {
  const std::string name = "LevelHexaContent[" + std::to_string(i) + "]";
  eng::RectTransform* root = NewRect(name, map, kTileSize, TilePlace(i));
  auto* tile = root->gameObject()->AddComponent<LevelHexaContent>();
  tile->normalPlayableSprite = NewSprite("map_tile_current");
  tile->hardPlayableSprite = NewSprite("map_tile_current_hard");
  tile->UnNormalPlayableSprite = NewSprite("map_tile_locked");
  tile->UnHardPlayableSprite = NewSprite("map_tile_locked_hard");
  tile->canvasGroup = root->gameObject()->AddComponent<eng::CanvasGroup>();
  tile->canvasGroup->alpha = 0;

  tile->image = NewImage(name + ".image", root->transform(), kTileSize, {0, 0}, tile->UnNormalPlayableSprite);
  auto* spin = tile->image->gameObject()->AddComponent<eng::Button>();
  spin->onClick.AddListener([tile] { tile->DoSomething(); });
  tile->hardImage = NewDecor(name + ".hardImage", root->transform(), {80, 80}, {0, 86}, "map_hard_marker");
  tile->hardImage->gameObject()->SetActive(false);
  tile->lvlText = NewText(name + ".lvlText", root->transform(), {180, 90}, {0, 0}, "", 64);
  tile->lvlText->color = eng::Color::White;
  return tile;
}

void BuildPlayButton(UILevelHandler* map, eng::Transform* parent) {
  map->playBtn =
      NewButton("UILevelHandler.playBtn", parent, kPlayButtonSize, {0, kPlayButtonY}, NewSprite("map_play_button"));
  map->playBtn->onClick.AddListener([map] { map->PlayBtn(); });
  SetAlpha(map->playBtn->GetComponent<eng::Image>(), 0);
  map->playTxt = NewText("UILevelHandler.playTxt", map->playBtn->transform(), {420, 115}, {0, 0}, "Play", 72);
  map->playTxt->color = eng::Color::White;
  SetAlpha(map->playTxt, 0);
}

}  // namespace

UILevelHandler* BuildLevelMapScreen() {
  eng::Canvas* canvas = NewScreenCanvas("HomeScreen", kLevelMapSortingOrder);
  auto* map = canvas->gameObject()->AddComponent<UILevelHandler>();
  map->homeScreen = canvas->gameObject();
  eng::Transform* root = canvas->transform();

  const float lineHeight = kTileSpacing * (kLevelMapTiles - 1);
  map->blueLine = NewImage("UILevelHandler.blueLine", root, {24, lineHeight}, {0, kBottomTileY},
                           NewSprite("map_path_line"), kGrowsUp);
  map->blueLine->raycastTarget = false;
  map->blueLine->transform()->SetLocalScale({1, 0, 1});

  for (int i = 0; i < kLevelMapTiles; ++i) {
    LevelHexaContent* tile = BuildTile(root, i);
    map->alllevelHexaContents.push_back(tile);
    if (i > 0) map->levelHexaContents.push_back(tile);
  }
  map->playableLevelHexaContent = map->alllevelHexaContents.front();
  BuildPlayButton(map, root);
  return map;
}

}  // namespace cv::scene
