/*
 * Builds the level text as an ordered JSON tree and prints it once at the end. Both Write
 * overloads meet in the one that takes record pointers, which has PlacedObject choose the type
 * name and member set from each record's runtime type. Small helpers add the type name to every
 * record and list before any member. The reader's presence flags are not written: every optional
 * member goes out, so they come back as true when the text is read again.
 */
#include <cstdlib>

#include "engine/core/decimal_text.h"

#include "game/level/bolt_data.h"
#include "game/level/level_design_data.h"
#include "game/level/level_json.h"
#include "game/level/level_type_names.h"

namespace cv {
namespace {
using nlohmann::ordered_json;

// A record starts with its "$type", so the members keep their written order.
ordered_json Record(std::string_view type) {
  // ordered_json keeps insertion order, so the type name stays first only if it is set before all
  // other members.
  ordered_json record = ordered_json::object();
  record["$type"] = level_type::Qualified(type);
  return record;
}

// The values are taken by value and moved in, so a caller can hand over a long array without a
// deep copy.
ordered_json List(std::string_view type, ordered_json values) {
  ordered_json list = Record(type);
  list["$values"] = std::move(values);
  return list;
}

// The vector converts to a JSON array on the way into List; an empty vector gives an empty array.
ordered_json IntList(const std::vector<int>& values) { return List(level_type::kIntList, values); }

// The shortest decimal that reads back as the same float, so 0.1f is
// written 0.1 and not as its double expansion; -0 (as rotations read back
// from the scene can be) is written 0.
double FileReal(float value) { return std::strtod(eng::ShortestDecimal(value + 0.0f).c_str(), nullptr); }

ordered_json Vector(const eng::Vec3& v) {
  ordered_json vector = Record(level_type::kVector);
  vector["x"] = FileReal(v.x);
  vector["y"] = FileReal(v.y);
  vector["z"] = FileReal(v.z);
  return vector;
}

// Called before the type's own members, so every placed object opens with the same four after its
// type name.
void WritePlaced(const LevelObjectData& record, ordered_json& out) {
  out["objectId"] = record.objectId;
  out["Position"] = Vector(record.Position);
  out["Rotation"] = Vector(record.Rotation);
  out["Scale"] = Vector(record.Scale);
}

void WriteBoltMembers(const BoltData& bolt, ordered_json& out) {
  // Stored as the capacity number, so BoltType::Four is written as 4.
  out["boltType"] = static_cast<int>(bolt.boltType);
  // The nested record must be assigned before its members: assigning it later would replace the
  // whole object and lose them.
  out["activeNuts"] = Record(level_type::kActiveNuts);
  out["activeNuts"]["activeNutsIds"] = IntList(bolt.activeNuts.activeNutsIds);
  // Written even with no hidden nuts, and the reader then marks it as present. The same holds for
  // the four system records below.
  out["unknownNuts"] = Record(level_type::kUnknownNuts);
  out["unknownNuts"]["unknownNutsIds"] = IntList(bolt.unknownNuts.unknownNutsIds);
  out["boltLockSystem"] = Record(level_type::kLockSystem);
  out["boltLockSystem"]["keyId"] = bolt.boltLockSystem.keyId;
  out["boltLockSystem"]["enableLock"] = bolt.boltLockSystem.enableLock;
  out["boltRwSystem"] = Record(level_type::kRwSystem);
  out["boltRwSystem"]["enableRw"] = bolt.boltRwSystem.enableRw;
  out["boltTargetSystemControl"] = Record(level_type::kTargetSystem);
  out["boltTargetSystemControl"]["enableTarget"] = bolt.boltTargetSystemControl.enableTarget;
  out["boltTargetSystemControl"]["targetValue"] = bolt.boltTargetSystemControl.targetValue;
  out["boltCoinSystemControl"] = Record(level_type::kCoinSystem);
  out["boltCoinSystemControl"]["enableCoinBolt"] = bolt.boltCoinSystemControl.enableCoinBolt;
  out["prefsId"] = bolt.prefsId;
}

void WriteLevelDesignMembers(const LevelDesignData& design, ordered_json& out) {
  // Made as an array explicitly, because a default JSON value is null and a design without stacks
  // would then be written with null instead of [].
  ordered_json stacks = ordered_json::array();
  for (const NutIdControl& stack : design.nutIdsHandler) {
    ordered_json record = Record(level_type::kNutIdControl);
    record["nutIds"] = IntList(stack.nutIds);
    stacks.push_back(std::move(record));
  }
  out["nutIdsHandler"] = List(level_type::kNutIdControlList, std::move(stacks));
  out["activeNutIds"] = Record(level_type::kActiveNutIds);
  out["activeNutIds"]["activeNutIds"] = IntList(design.activeNutIds.activeNutIds);
  ordered_json goals = ordered_json::array();
  for (const GoalHandler& goal : design.goalHandler) {
    ordered_json record = Record(level_type::kGoalHandler);
    record["nutId"] = goal.nutId;
    record["count"] = goal.count;
    goals.push_back(std::move(record));
  }
  out["goalHandler"] = List(level_type::kGoalHandlerList, std::move(goals));
  out["rainbowHandler"] = Record(level_type::kRainbowHandler);
  out["rainbowHandler"]["enableRainbowMode"] = design.rainbowHandler.enableRainbowMode;
  out["rainbowHandler"]["rainbowCount"] = design.rainbowHandler.rainbowCount;
  // Written as its number, so Hard becomes 1.
  out["difficultyLevel"] = static_cast<int>(design.difficultyLevel);
}

ordered_json PlacedObject(const LevelObjectData& record) {
  // The derived types are tested first and the plain object is the fallback. A new record type
  // needs its own test here, or only its placement members would be written.
  if (const auto* bolt = dynamic_cast<const BoltData*>(&record)) {
    ordered_json out = Record(level_type::kBolt);
    WritePlaced(record, out);
    WriteBoltMembers(*bolt, out);
    return out;
  }
  if (const auto* design = dynamic_cast<const LevelDesignData*>(&record)) {
    ordered_json out = Record(level_type::kLevelDesign);
    WritePlaced(record, out);
    WriteLevelDesignMembers(*design, out);
    return out;
  }
  ordered_json out = Record(level_type::kObject);
  WritePlaced(record, out);
  return out;
}
}  // namespace

std::string LevelJson::Write(const LevelJsonData& level) {
  std::vector<const LevelObjectData*> records;
  // The pointers are borrowed from the level, which outlives the call. They must not be null, as
  // each one is dereferenced when written.
  for (const auto& record : level.allObjects) records.push_back(record.get());
  return Write(level.level_id, records);
}

std::string LevelJson::Write(int levelId, const std::vector<const LevelObjectData*>& allObjects) {
  ordered_json root = ordered_json::object();
  root["$type"] = level_type::Qualified(level_type::kRoot);
  root["level_id"] = levelId;
  // As an explicit array, a level without objects still gets a list that Read accepts.
  ordered_json objects = ordered_json::array();
  for (const LevelObjectData* record : allObjects) objects.push_back(PlacedObject(*record));
  root["allObjects"] = List(level_type::kObjectList, std::move(objects));
  // Indents by two spaces and ends the text with a newline.
  return root.dump(2) + "\n";
}

}  // namespace cv
