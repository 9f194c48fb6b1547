/*
 * Parses a level text into typed records. Read checks the root object and its list, then
 * ReadPlacedObject picks a record type for each element, reads that type's own members and finally
 * the placement members they share. A fault in the root gives no level at all, while an element
 * that is not a record is logged and left out. Each reader carries a path such as
 * "allObjects[3].nutIdsHandler[1]", so a message can name the exact spot in the text.
 */
#include <string>

#include "engine/core/log.h"
#include "game/level/bolt_data.h"
#include "game/level/level_design_data.h"
#include "game/level/level_json.h"
#include "game/level/level_record_reader.h"
#include "game/level/level_type_names.h"

namespace cv {
namespace {
using nlohmann::json;

void ReadPlaced(const LevelRecordReader& r, LevelObjectData& record) {
  r.Int("objectId", record.objectId);
  r.Vector("Position", record.Position);
  r.Vector("Rotation", record.Rotation);
  r.Vector("Scale", record.Scale);
}

// Reads a nested record's members when the record is there; returns whether it was.
template <class ReadMembers>
bool ReadNested(const LevelRecordReader& r, const char* key, ReadMembers&& read) {
  // The nested reader's path extends the parent's, and read is not called when the record is
  // absent, so the caller's values stay as they were.
  const json* nested = r.Record(key);
  if (nested) read(LevelRecordReader(*nested, r.Where() + "." + key));
  return nested != nullptr;
}

void ReadBoltMembers(const LevelRecordReader& r, BoltData& bolt) {
  // Going through an int lets the reader fill the enum, and starting from the current value keeps
  // Five if nothing is stored. The range is not checked at this step; LevelEditor runs
  // FindLevelProblems on the finished level.
  int boltType = static_cast<int>(bolt.boltType);
  r.Int("boltType", boltType);
  bolt.boltType = static_cast<BoltType>(boltType);
  ReadNested(r, "activeNuts",
             [&](const LevelRecordReader& n) { n.IntList("activeNutsIds", bolt.activeNuts.activeNutsIds); });
  // The returned flag records whether the file held the member, which the values cannot show: an
  // absent lock and a written default lock both leave keyId at -1.
  bolt.present.unknownNuts = ReadNested(r, "unknownNuts", [&](const LevelRecordReader& n) {
    n.IntList("unknownNutsIds", bolt.unknownNuts.unknownNutsIds);
  });
  bolt.present.boltLockSystem = ReadNested(r, "boltLockSystem", [&](const LevelRecordReader& n) {
    n.Int("keyId", bolt.boltLockSystem.keyId);
    n.Bool("enableLock", bolt.boltLockSystem.enableLock);
  });
  bolt.present.boltRwSystem = ReadNested(
      r, "boltRwSystem", [&](const LevelRecordReader& n) { n.Bool("enableRw", bolt.boltRwSystem.enableRw); });
  bolt.present.boltTargetSystemControl = ReadNested(r, "boltTargetSystemControl", [&](const LevelRecordReader& n) {
    n.Bool("enableTarget", bolt.boltTargetSystemControl.enableTarget);
    n.Int("targetValue", bolt.boltTargetSystemControl.targetValue);
  });
  bolt.present.boltCoinSystemControl = ReadNested(r, "boltCoinSystemControl", [&](const LevelRecordReader& n) {
    n.Bool("enableCoinBolt", bolt.boltCoinSystemControl.enableCoinBolt);
  });
  r.Int("prefsId", bolt.prefsId);
}

// The records of a list member, each read by `read`; elements that are not
// records are logged and left out.
template <class Record, class ReadMembers>
std::vector<Record> ReadRecordList(const LevelRecordReader& r, const char* key, ReadMembers&& read) {
  std::vector<Record> records;
  const json* elements = r.List(key);
  // A member that yields no list gives an empty result.
  if (!elements) return records;
  for (size_t i = 0; i < elements->size(); ++i) {
    // The index is the position in the file, so it still points to the right element after earlier
    // ones were left out.
    const std::string where = r.Where() + "." + key + "[" + std::to_string(i) + "]";
    if (!(*elements)[i].is_object()) {
      eng::Log::Error("Level file: " + where + " is not a record; left out.");
      continue;
    }
    // A fresh record for each element keeps members missing here from inheriting the previous
    // element's values.
    Record record;
    read(LevelRecordReader((*elements)[i], where), record);
    records.push_back(std::move(record));
  }
  return records;
}

void ReadLevelDesignMembers(const LevelRecordReader& r, LevelDesignData& design) {
  if (r.Has("nutIdsHandler"))
    design.nutIdsHandler = ReadRecordList<NutIdControl>(
        r, "nutIdsHandler", [](const LevelRecordReader& n, NutIdControl& stack) { n.IntList("nutIds", stack.nutIds); });
  ReadNested(r, "activeNutIds",
             [&](const LevelRecordReader& n) { n.IntList("activeNutIds", design.activeNutIds.activeNutIds); });
  if (r.Has("goalHandler"))
    design.goalHandler =
        ReadRecordList<GoalHandler>(r, "goalHandler", [](const LevelRecordReader& n, GoalHandler& goal) {
          n.Int("nutId", goal.nutId);
          n.Int("count", goal.count);
        });
  // Tells a missing rainbow record apart from one that is written but switched off.
  design.hasRainbowHandler = ReadNested(r, "rainbowHandler", [&](const LevelRecordReader& n) {
    n.Bool("enableRainbowMode", design.rainbowHandler.enableRainbowMode);
    n.Int("rainbowCount", design.rainbowHandler.rainbowCount);
  });
  // Same route through an int as the bolt type, with Normal as the starting value.
  int difficulty = static_cast<int>(design.difficultyLevel);
  r.Int("difficultyLevel", difficulty);
  design.difficultyLevel = static_cast<DifficultyLevel>(difficulty);
}

// The type name picks one of the listed record types and nothing else: any
// other name is read as a plain placed object.
std::unique_ptr<LevelObjectData> ReadPlacedObject(const json& element, const std::string& where) {
  if (!element.is_object()) {
    eng::Log::Error("Level file: " + where + " is not a record; skipped.");
    return nullptr;
  }
  const LevelRecordReader r(element, where);
  const std::string type = level_type::Of(element);
  // Held by the base type so that all three branches can share the placement step below; the
  // concrete type is still there for a later dynamic_cast.
  std::unique_ptr<LevelObjectData> record;
  if (type == level_type::kBolt) {
    auto bolt = std::make_unique<BoltData>();
    ReadBoltMembers(r, *bolt);
    record = std::move(bolt);
  } else if (type == level_type::kLevelDesign) {
    auto design = std::make_unique<LevelDesignData>();
    ReadLevelDesignMembers(r, *design);
    record = std::move(design);
  } else {
    if (!type.empty() && type != level_type::kObject)
      eng::Log::Warning("Level file: " + where + " has the unknown type \"" + type + "\"; read as a placed object.");
    record = std::make_unique<LevelObjectData>();
  }
  // Runs after the branches because it fills the base members of whichever record was made.
  ReadPlaced(r, *record);
  return record;
}
}  // namespace

std::unique_ptr<LevelJsonData> LevelJson::Read(const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value. That is not an object, so
  // it takes the same error path as valid JSON of the wrong kind.
  const json root = json::parse(text, nullptr, false);
  if (!root.is_object()) {
    eng::Log::Error("Level text is not a JSON object; no level.");
    return nullptr;
  }
  const std::string type = level_type::Of(root);
  const auto objects = root.find("allObjects");
  // A root without a type name is accepted, but a different type name is refused. The test for a
  // missing list must come before the iterator is dereferenced.
  if ((!type.empty() && type != level_type::kRoot) || objects == root.end() ||
      !LevelRecordReader::ListElements(*objects)) {
    eng::Log::Error("Level text is not a level (a \"LevelJsonData\" with the list \"allObjects\"); no level.");
    return nullptr;
  }
  auto level = std::make_unique<LevelJsonData>();
  const LevelRecordReader r(root, "the level");
  r.Int("level_id", level->level_id);
  // Cannot be null here, since the check above has already returned in that case.
  const json& elements = *LevelRecordReader::ListElements(*objects);
  // A null record is dropped and the rest move up, so positions in the level can be lower than the
  // indices in the log.
  for (size_t i = 0; i < elements.size(); ++i)
    if (auto record = ReadPlacedObject(elements[i], "allObjects[" + std::to_string(i) + "]"))
      level->allObjects.push_back(std::move(record));
  return level;
}

}  // namespace cv
