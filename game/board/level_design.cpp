/*
 * Walks through the level's authored spawn sequence and draws single colours from its palette. On
 * waking it takes the level record from the PlacedLevelDesign beside it and resumes at the stored
 * position. From then on currentIndex is the working copy: handing out an entry advances it in
 * memory, and the store follows only when the setter is called.
 */
#include "game/board/level_design.h"

#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "game/core/level_pref_key.h"
#include "game/level/level_design_data.h"
#include "game/level/placed_level_design.h"

namespace cv {
namespace {

constexpr const char* kIndexWord = "currentLevelDesignIndex";
constexpr const char* kNutCountWord = "currentNutCount";

int ReadLevelInt(const char* word) { return eng::Engine::Current().GetPrefs().GetInt(LevelPrefKey::ForLevel(word), 0); }

void WriteLevelInt(const char* word, int value) {
  eng::Engine::Current().GetPrefs().SetInt(LevelPrefKey::ForLevel(word), value);
}

}  // namespace

// A level with nothing stored reads as 0, which means the start of the sequence here and no stacks
// on offer for the nut count below.
int LevelDesign::CurrentLevelDesignIndex() { return ReadLevelInt(kIndexWord); }
void LevelDesign::SetCurrentLevelDesignIndex(int index) { WriteLevelInt(kIndexWord, index); }
int LevelDesign::CurrentNutCount() { return ReadLevelInt(kNutCountWord); }
void LevelDesign::SetCurrentNutCount(int count) { WriteLevelInt(kNutCountWord, count); }

void LevelDesign::OnAwakeEvent() {
  if (auto* placed = GetComponent<PlacedLevelDesign>()) data = &placed->GetData();
  currentIndex = CurrentLevelDesignIndex();
  // A stored position below the start can only come from a damaged store;
  // the sequence then starts over rather than reading before its first entry.
  if (currentIndex < 0) {
    eng::Log::Warning("LevelDesign: stored spawn position " + std::to_string(currentIndex) +
                      " is below 0; starting the spawn sequence from its first entry");
    currentIndex = 0;
  }
}

// The entry is handed out and the position moves on in one step, so each call consumes an entry.
// The pointer refers into the level record and stays valid only as long as that list is unchanged.
const NutIdControl* LevelDesign::GetCurrentNutIds() {
  if (!data || currentIndex < 0 || currentIndex >= static_cast<int>(data->nutIdsHandler.size())) return nullptr;
  return &data->nutIdsHandler[currentIndex++];
}

int LevelDesign::DrawPaletteColor() {
  const LevelDesign* design = Instance();
  const std::vector<int>* palette = design && design->data ? &design->data->activeNutIds.activeNutIds : nullptr;
  if (!palette || palette->empty()) {
    eng::Log::Error(std::string("LevelDesign: ") +
                    (design && design->data ? "the level's palette (\"activeNutIds\") is empty" : "no level is built") +
                    ", so a stack colour cannot be drawn; using colour 0");
    return 0;
  }
  // The upper bound is exclusive. A colour listed twice in the palette is twice as likely to be
  // drawn.
  return (*palette)[eng::Engine::Current().GetRandom().Range(0, static_cast<int>(palette->size()))];
}

}  // namespace cv
