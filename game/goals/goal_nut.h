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
  // Set up by the level's goal set-up: only then is its count worth saving
  // (an unset counter's 0 would read back as a level already won).
  bool isSetUp = false;

  // id + "activeGoalCountt" + level number; -1 stored means nothing saved.
  std::string SavedCountKey() const;
  // Stores currentGoalCount unless the level is judged lost.
  void SaveLevelSystem();
  void MoveRainbowForBar();
  // Runs SetGoalCountTxt after 0.5 s, as the delayed call "SetTxt".
  void SetText();
  void SetGoalCountTxt();
  void RemoveNutId(int boltMaxCount);

  void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace cv
