#include "game/scene/loading_overlay.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scene/art/screen_images.h"
#include "game/scene/scene_ui.h"
#include "game/screens/loading_manager.h"

namespace cv::scene {
namespace {

// The game's name over the spinner, on the sky's lighter upper half.
constexpr float kTitleY = 330;
constexpr float kTitleFontSize = 150;
constexpr eng::Color kTitleColour{1, 1, 1, 1};
constexpr eng::Color kTitleShadow{0.13f, 0.22f, 0.55f, 0.45f};
constexpr float kShadowDrop = 8;

void BuildTitle(eng::Transform* canvas) {
  NewText("LoadingManager.titleShadow", canvas, {1000, 200}, {0, kTitleY - kShadowDrop}, "Corvalle", kTitleFontSize)
      ->color = kTitleShadow;
  NewText("LoadingManager.title", canvas, {1000, 200}, {0, kTitleY}, "Corvalle", kTitleFontSize)->color = kTitleColour;
}

}  // namespace

// 1.2 s in all: a beat on the backdrop, two turns of the four-frame
// spinner, then the fade (0.2 s) with the frames playing on. The times are
// whole frames at 60 per second.
LoadingManager* BuildLoadingOverlay() {
  eng::Canvas* canvas = NewScreenCanvas("LoadingScreen", kLoadingOverlaySortingOrder);
  auto* loading = canvas->gameObject()->AddComponent<LoadingManager>();
  loading->canvasGroup = canvas->gameObject()->AddComponent<eng::CanvasGroup>();
  loading->waitDuration = 0.2f;
  loading->duration = 0.1f;
  loading->forCount = 2;
  for (int i = 0; i < art::kLoadingFrameCount; ++i)
    loading->sprites.push_back(NewSprite("loading_frame_" + std::to_string(i)));

  // The backdrop catches every tap while the overlay stands.
  eng::RectTransform* backdrop = NewFullRect("LoadingManager.backdrop", canvas->transform());
  backdrop->gameObject()->AddComponent<eng::Image>()->sprite = NewSprite("loading_backdrop");
  BuildTitle(canvas->transform());
  loading->loadingImage =
      NewImage("LoadingManager.loadingImage", canvas->transform(), {360, 360}, {0, 0}, loading->sprites.front());
  canvas->gameObject()->SetActive(false);
  return loading;
}

}  // namespace cv::scene
