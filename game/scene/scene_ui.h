#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace eng {
class Button;
class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace eng

namespace cv::scene {

// Building blocks of the game scene's screens, laid out in canvas units of
// the 1080 x 1920 reference screen (origin at the screen's centre).

// Where a rect hangs in its parent: a point of the parent's rect and the
// point of the rect itself placed there.
struct Anchor {
  eng::Vec2 point{0.5f, 0.5f};
  eng::Vec2 pivot{0.5f, 0.5f};
};
inline constexpr Anchor kCentre{};
inline constexpr Anchor kTopLeft{{0.0f, 1.0f}, {0.0f, 1.0f}};
inline constexpr Anchor kTopRight{{1.0f, 1.0f}, {1.0f, 1.0f}};
inline constexpr Anchor kBottom{{0.5f, 0.0f}, {0.5f, 0.0f}};

// A root screen canvas; higher sorting orders draw on top.
eng::Canvas* NewScreenCanvas(const std::string& name, int sortingOrder);

eng::RectTransform* NewRect(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                            Anchor anchor = kCentre);
// Spans the whole of its parent.
eng::RectTransform* NewFullRect(const std::string& name, eng::Transform* parent);

eng::Image* NewImage(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                     const eng::SpritePtr& sprite, Anchor anchor = kCentre);
eng::Text* NewText(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                   const std::string& text, float fontSize, Anchor anchor = kCentre);
// An image only to be seen: taps go to what lies under it.
eng::Image* NewDecor(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                     const std::string& imageId);
// An image that takes taps.
eng::Button* NewButton(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                       const eng::SpritePtr& sprite, Anchor anchor = kCentre);

// A sprite the front end draws from its image id.
eng::SpritePtr NewSprite(const std::string& imageId, eng::Vec2 pixelSize = {256, 256}, float pixelsPerUnit = 100);

// Sets the alpha of a graphic's colour.
void SetAlpha(eng::Image* image, float alpha);
void SetAlpha(eng::Text* text, float alpha);

}  // namespace cv::scene
