#pragma once
#include <vector>

#include "engine/app/engine.h"

namespace cv {

struct LevelTemplate;

// The level files' objectId of the level-design template (the bolts use
// their capacity, 2 to 5: BoltObjectId).
inline constexpr int kLevelDesignObjectId = 1;

// A copy of the level-design template: the object that carries a level's
// spawn sequence, palette and goals (PlacedLevelDesign and LevelDesign).
eng::GameObject* MakeLevelDesign(eng::Transform* parent);

// Every template the level builder copies: the four bolts and the level design.
std::vector<LevelTemplate> LevelTemplates();

// The level manager with its level builder (a child, as the manager looks
// for it there), holding this run's level texts (RunLevelTexts).
eng::GameObject* MakeLevelManager(eng::Transform* parent);

}  // namespace cv
