/*
 * Walks the level's objects once and checks each by its actual type; objects that are neither
 * bolts nor level designs pass unchecked. The checks append to one shared ProblemList and carry on
 * after a finding, so a single run reports everything. Facts that span objects, the save ids and
 * the number of level-design records, are gathered during the walk. Nothing in the level is
 * changed.
 */
#include "game/level/level_validation.h"

#include <map>

#include "game/board/color_manager.h"
#include "game/level/bolt_data.h"
#include "game/level/level_design_data.h"

namespace cv {
namespace {
// The spawn stack message spells this limit out as 5, so the two must change together.
constexpr int kMaxStackSize = 5;

// Gathers the messages in the order found and holds the colour count that the colour checks need.
class ProblemList {
 public:
  explicit ProblemList(int colorCount) : colorCount_(colorCount) {}

  void Add(std::string problem) { problems_.push_back(std::move(problem)); }

  void CheckColors(const std::vector<int>& ids, const std::string& where) {
    for (int id : ids) CheckColor(id, where);
  }
  void CheckColor(int id, const std::string& where) {
    // The joker is accepted whatever its id; otherwise, with 8 colours, 0 to 7 pass and 8 is
    // reported.
    if (id == kJokerId || (id >= 0 && id < colorCount_)) return;
    Add("colour id " + std::to_string(id) + " in " + where + " is outside the colour table (0 to " +
        std::to_string(colorCount_ - 1) + ", " + std::to_string(kJokerId) + " for the joker)");
  }

  // Moves the messages out, so it belongs at the very end.
  std::vector<std::string> Take() { return std::move(problems_); }

 private:
  int colorCount_;
  std::vector<std::string> problems_;
};

std::string Place(size_t index) { return "object " + std::to_string(index); }

void CheckBolt(const BoltData& bolt, const std::string& name, ProblemList& problems) {
  // The numeric value of boltType is itself the number of nuts the bolt can hold.
  const int capacity = static_cast<int>(bolt.boltType);
  const std::vector<int>& nuts = bolt.activeNuts.activeNutsIds;
  // The nut count is compared only with a valid capacity, so a wrong boltType does not bring a
  // second, misleading message.
  if (capacity < 2 || capacity > 5)
    problems.Add(name + ": boltType " + std::to_string(capacity) + " is not a capacity (2 to 5)");
  else if (static_cast<int>(nuts.size()) > capacity)
    problems.Add(name + " holds " + std::to_string(nuts.size()) + " nuts, more than its capacity " +
                 std::to_string(capacity));
  problems.CheckColors(nuts, name + " \"activeNutsIds\"");
  // One flag per nut position. With 3 nuts, positions 0 to 2 are valid, and [1, 1] reports the
  // second 1. The range test must come first, because p indexes this vector.
  std::vector<bool> hidden(nuts.size(), false);
  for (int p : bolt.unknownNuts.unknownNutsIds) {
    if (p < 0 || p >= static_cast<int>(nuts.size()))
      problems.Add(name + ": hidden position " + std::to_string(p) + " is outside its " + std::to_string(nuts.size()) +
                   " nuts");
    else if (hidden[p])
      problems.Add(name + ": hidden position " + std::to_string(p) + " is listed twice");
    else
      hidden[p] = true;
  }
}

void CheckLevelDesign(const LevelDesignData& design, const std::string& place, ProblemList& problems) {
  // An empty palette gets just this message, as the colour check below then has nothing to go
  // through.
  if (design.activeNutIds.activeNutIds.empty())
    problems.Add("the palette \"activeNutIds\" of the level design (" + place + ") is empty");
  problems.CheckColors(design.activeNutIds.activeNutIds, "the palette \"activeNutIds\"");
  for (size_t i = 0; i < design.nutIdsHandler.size(); ++i) {
    const std::vector<int>& stack = design.nutIdsHandler[i].nutIds;
    const std::string where = "spawn stack " + std::to_string(i) + " of \"nutIdsHandler\"";
    if (stack.empty() || stack.size() > kMaxStackSize)
      problems.Add(where + " has " + std::to_string(stack.size()) + " nuts (1 to 5 expected)");
    problems.CheckColors(stack, where);
  }
  for (size_t i = 0; i < design.goalHandler.size(); ++i)
    problems.CheckColor(design.goalHandler[i].nutId, "goal " + std::to_string(i) + " of \"goalHandler\"");
}
}  // namespace

std::vector<std::string> FindLevelProblems(const LevelJsonData& level, int colorCount) {
  ProblemList problems(colorCount);
  if (level.level_id < 1) problems.Add("level_id " + std::to_string(level.level_id) + " is below 1");
  std::vector<std::string> designPlaces;
  std::map<int, std::string> boltsBySaveId;
  for (size_t i = 0; i < level.allObjects.size(); ++i) {
    // Every entry is dereferenced without a test, so the list must hold no null pointers.
    const LevelObjectData& record = *level.allObjects[i];
    if (const auto* bolt = dynamic_cast<const BoltData*>(&record)) {
      const std::string name = "bolt prefsId " + std::to_string(bolt->prefsId) + " (" + Place(i) + ")";
      CheckBolt(*bolt, name, problems);
      // The map keeps the first user of an id, so objects 2, 5 and 7 sharing one give two
      // messages: 2 and 5, then 2 and 7.
      const auto [it, isNew] = boltsBySaveId.emplace(bolt->prefsId, Place(i));
      if (!isNew)
        problems.Add("prefsId " + std::to_string(bolt->prefsId) + " is used by " + it->second + " and " + Place(i));
    } else if (const auto* design = dynamic_cast<const LevelDesignData*>(&record)) {
      designPlaces.push_back(Place(i));
      CheckLevelDesign(*design, Place(i), problems);
    }
  }
  // Can be judged only after the walk, when all objects have been seen.
  if (designPlaces.empty()) problems.Add("no level-design record (\"corvalle.LevelDesignData\")");
  if (designPlaces.size() > 1)
    problems.Add(std::to_string(designPlaces.size()) + " level-design records; exactly one is expected");
  return problems.Take();
}

}  // namespace cv
