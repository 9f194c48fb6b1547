/*
 * Trims a stack's nut list to the wanted size and colours the nuts that remain. One record serves
 * both steps, so size and colours agree; without a record the size is random and each nut draws
 * its own colour. Start takes nutCount from the list, so that count reflects the trimming only
 * when the trimming came first.
 */
#include "game/board/nuts.h"

#include <algorithm>
#include <string>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "game/board/level_design.h"
#include "game/board/nut.h"
#include "game/level/level_design_data.h"

namespace cv {
namespace {

// Random stacks hold 1 to 4 nuts: a full stack of 5 would fit only an empty
// capacity-5 bolt.
constexpr int kMinRandomSize = 1;
constexpr int kMaxRandomSizeExclusive = 5;

const NutIdControl* NextSequenceEntry() {
  LevelDesign* design = LevelDesign::Instance();
  return design ? design->GetCurrentNutIds() : nullptr;
}

}  // namespace

void Nuts::Start() { nutCount = static_cast<int>(listOfAllNuts.size()); }

void Nuts::SetNutCountAndIds(const NutIdControl* nutIds) {
  const NutIdControl* record = nutIds ? nutIds : NextSequenceEntry();
  const int size = record ? static_cast<int>(record->nutIds.size())
                          : eng::Engine::Current().GetRandom().Range(kMinRandomSize, kMaxRandomSizeExclusive);
  // An oversized record is not fatal: 7 colours for 5 nuts trims nothing, and the first 5 are
  // used.
  if (size > static_cast<int>(listOfAllNuts.size())) {
    eng::Log::Error("Nuts: a stack of " + std::to_string(size) + " nuts asked for, but a stack holds " +
                    std::to_string(listOfAllNuts.size()) + "; the extra colours are left out");
  }
  // The nuts cut off stay switched off in the stack object.
  while (static_cast<int>(listOfAllNuts.size()) > size) listOfAllNuts.pop_back();
  SetNutIds(record);
}

void Nuts::SetNutIds(const NutIdControl* nutIds) {
  // The shorter length bounds both lists. Called directly with 3 ids for 5 nuts, this leaves the
  // top two as they were.
  const size_t count = nutIds ? std::min(listOfAllNuts.size(), nutIds->nutIds.size()) : listOfAllNuts.size();
  for (size_t i = 0; i < count; ++i) {
    Nut* nut = listOfAllNuts[i];
    nut->gameObject()->SetActive(true);
    nut->id = nutIds ? nutIds->nutIds[i] : LevelDesign::DrawPaletteColor();
    nut->ChangeMat();
  }
}

}  // namespace cv
