#pragma once
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace eng {
class MeshRenderer;
class SpriteRenderer;
class Text;
}  // namespace eng

namespace cv {

// One goal counter; the rainbow counter (id kRainbowGoalId) takes every colour.
class GoalNut : public eng::Component {
 public:
  eng::SpriteRenderer* spriteRenderer = nullptr;
  std::vector<eng::SpritePtr> nutSprites;  // per colour id
  eng::SpritePtr rainbowSprite;
  int id = 0;
  bool rainbowNut = false;
  eng::MeshRenderer* meshRenderer = nullptr;
  int currentGoalCount = 0;  // nuts still to collect
  eng::Text* text = nullptr;
  eng::GameObject* tick = nullptr;
  eng::Tween tween;

  // id + "activeGoalCountt" + level number; -1 stored means nothing saved.
  std::string SavedCountKey() const;
  void SaveLevelSystem();
  void MoveRainbowForBar();
  // Runs SetGoalCountTxt after 0.5 s, as the delayed call "SetTxt".
  void SetText();
  void SetGoalCountTxt();
  void RemoveNutId(int boltMaxCount);

  void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace cv
