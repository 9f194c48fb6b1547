/*
 * Small factories for screen widgets, layered on one another: NewRect creates and places the
 * object, NewImage and NewText add a graphic to it, and NewDecor and NewButton build on NewImage.
 * Each widget function returns the component it is about, so the caller can set the rest on it.
 * NewSprite makes a new sprite at each call that refers to its picture by id.
 */
#include "game/scene/scene_ui.h"

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace cv::scene {

eng::Canvas* NewScreenCanvas(const std::string& name, int sortingOrder) {
  auto* canvas = eng::NewGameObject(name)->AddComponent<eng::Canvas>();
  canvas->sortingOrder = sortingOrder;
  // Laid out for a phone held upright: a wider window keeps it whole.
  canvas->expandToFit = true;
  return canvas;
}

eng::RectTransform* NewRect(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                            Anchor anchor) {
  auto* rect = eng::NewUiObject(name, parent)->GetComponent<eng::RectTransform>();
  // Both anchors share one point, so sizeDelta is the rect's own size and the position is the
  // pivot's offset from that point.
  rect->anchorMin = rect->anchorMax = anchor.point;
  rect->pivot = anchor.pivot;
  rect->sizeDelta = size;
  rect->anchoredPosition = position;
  return rect;
}

eng::RectTransform* NewFullRect(const std::string& name, eng::Transform* parent) {
  // The size of zero matters once the anchors are spread to opposite corners: sizeDelta then adds
  // to the parent's size, so zero fills it exactly.
  eng::RectTransform* rect = NewRect(name, parent, {0, 0}, {0, 0});
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  return rect;
}

eng::Image* NewImage(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                     const eng::SpritePtr& sprite, Anchor anchor) {
  auto* image = NewRect(name, parent, size, position, anchor)->gameObject()->AddComponent<eng::Image>();
  image->sprite = sprite;
  return image;
}

eng::Image* NewDecor(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                     const std::string& imageId) {
  eng::Image* image = NewImage(name, parent, size, position, NewSprite(imageId));
  // Taps pass through, so decoration can lie over a button without blocking it.
  image->raycastTarget = false;
  return image;
}

eng::Text* NewText(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                   const std::string& text, float fontSize, Anchor anchor) {
  auto* label = NewRect(name, parent, size, position, anchor)->gameObject()->AddComponent<eng::Text>();
  label->text = text;
  label->fontSize = fontSize;
  return label;
}

eng::Button* NewButton(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                       const eng::SpritePtr& sprite, Anchor anchor) {
  eng::Image* image = NewImage(name, parent, size, position, sprite, anchor);
  // The button shares the image's object, so GetComponent on the button finds its picture, for
  // fading it with SetAlpha for example.
  return image->gameObject()->AddComponent<eng::Button>();
}

eng::SpritePtr NewSprite(const std::string& imageId, eng::Vec2 pixelSize, float pixelsPerUnit) {
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->name = imageId;
  sprite->imageId = imageId;
  sprite->pixelSize = pixelSize;
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

// Red, green and blue are left as they were, so a tint set earlier survives a fade.
void SetAlpha(eng::Image* image, float alpha) { image->color.a = alpha; }
void SetAlpha(eng::Text* text, float alpha) { text->color.a = alpha; }

}  // namespace cv::scene
