/*
 * Supplies the level texts and object templates that the level tests share. The two text functions
 * hold raw JSON with a placeholder for the level id, which WithId fills in, and TestTemplates
 * returns factories whose ids match the objectId values in those texts. A record of a text can
 * therefore be built by the template with the same id. Tests reach into the texts by record index
 * and by exact spelling, so a change to order, spacing or values here has to be carried over to
 * them.
 */
#include "tests/game/level/level_fixtures.h"

#include "engine/scene/game_object.h"
#include "game/level/placed_bolt.h"
#include "game/level/placed_level_design.h"

namespace cv::test {
namespace {
// Replaces the first mark only, so a text must hold it exactly once. The mark stands without
// quotes in the JSON, so the id ends up as a number. A text without the mark would make replace
// throw std::out_of_range.
std::string WithId(std::string text, int levelId) {
  const std::string mark = "LEVEL_ID";
  text.replace(text.find(mark), mark.size(), std::to_string(levelId));
  return text;
}

// Makes a template whose factory creates a new object under the given parent, adds a Placed
// component and stamps it with the template's id.
template <class Placed>
LevelTemplate TemplateOf(int objectId, const char* name) {
  // The lambda outlives this call, so it captures by value. For the name that copies only the
  // pointer, which is why callers must pass a string that lives long enough, such as a literal.
  return {objectId, [objectId, name](eng::Transform* parent) {
            eng::GameObject* object = eng::NewGameObject(name, parent);
            object->AddComponent<Placed>()->objectId = objectId;
            return object;
          }};
}
}  // namespace

// Holds four records in a fixed order: bolts at index 0 and 1, the decoration at 2 and the level
// design at 3. Between them the two bolts cover both states of every enable flag: the first has
// lock and target on, the second the other two. The second bolt also has empty nut lists. The
// export test searches for "prefsId": 0 and "prefsId": 1 with this exact spacing, so reformatting
// those members would break it.
std::string HandWrittenLevel(int levelId) {
  return WithId(R"({
  "$type": "LevelJsonData, Corvalle",
  "level_id": LEVEL_ID,
  "allObjects": {
    "$type": "List[LevelObjectData], Corvalle",
    "$values": [
      {
        "$type": "corvalle.BoltData, Corvalle",
        "objectId": 11,
        "Position": {"$type": "Vector3, Corvalle", "x": -0.866, "y": 0.0, "z": 1.5},
        "Rotation": {"$type": "Vector3, Corvalle", "x": 0.0, "y": 30.0, "z": 0.0},
        "Scale": {"$type": "Vector3, Corvalle", "x": 1.0, "y": 1.0, "z": 1.0},
        "boltType": 4,
        "activeNuts": {"$type": "corvalle.Bolt+ActiveNuts, Corvalle",
                       "activeNutsIds": {"$type": "List[Int32], Corvalle", "$values": [2, 2, 5]}},
        "unknownNuts": {"$type": "corvalle.Bolt+UnknownNuts, Corvalle",
                        "unknownNutsIds": {"$type": "List[Int32], Corvalle", "$values": [0]}},
        "boltLockSystem": {"$type": "corvalle.Bolt+LockSystemBolt, Corvalle", "keyId": 3, "enableLock": true},
        "boltRwSystem": {"$type": "corvalle.Bolt+BoltRwSystem, Corvalle", "enableRw": false},
        "boltTargetSystemControl": {"$type": "corvalle.Bolt+BoltTargetSystemControl, Corvalle",
                                    "enableTarget": true, "targetValue": 15},
        "boltCoinSystemControl": {"$type": "corvalle.Bolt+BoltCoinSystemControl, Corvalle", "enableCoinBolt": false},
        "prefsId": 0
      },
      {
        "$type": "corvalle.BoltData, Corvalle",
        "objectId": 11,
        "Position": {"$type": "Vector3, Corvalle", "x": 0.866, "y": 0.0, "z": 1.5},
        "Rotation": {"$type": "Vector3, Corvalle", "x": 0.0, "y": 0.0, "z": 0.0},
        "Scale": {"$type": "Vector3, Corvalle", "x": 1.25, "y": 1.25, "z": 1.25},
        "boltType": 2,
        "activeNuts": {"$type": "corvalle.Bolt+ActiveNuts, Corvalle",
                       "activeNutsIds": {"$type": "List[Int32], Corvalle", "$values": []}},
        "unknownNuts": {"$type": "corvalle.Bolt+UnknownNuts, Corvalle",
                        "unknownNutsIds": {"$type": "List[Int32], Corvalle", "$values": []}},
        "boltLockSystem": {"$type": "corvalle.Bolt+LockSystemBolt, Corvalle", "keyId": 3, "enableLock": false},
        "boltRwSystem": {"$type": "corvalle.Bolt+BoltRwSystem, Corvalle", "enableRw": true},
        "boltTargetSystemControl": {"$type": "corvalle.Bolt+BoltTargetSystemControl, Corvalle",
                                    "enableTarget": false, "targetValue": 0},
        "boltCoinSystemControl": {"$type": "corvalle.Bolt+BoltCoinSystemControl, Corvalle", "enableCoinBolt": true},
        "prefsId": 1
      },
      {
        "$type": "LevelObjectData, Corvalle",
        "objectId": 13,
        "Position": {"$type": "Vector3, Corvalle", "x": 0.0, "y": -0.25, "z": 3.0},
        "Rotation": {"$type": "Vector3, Corvalle", "x": 0.0, "y": 0.0, "z": 0.0},
        "Scale": {"$type": "Vector3, Corvalle", "x": 2.0, "y": 1.0, "z": 0.5}
      },
      {
        "$type": "corvalle.LevelDesignData, Corvalle",
        "objectId": 12,
        "Position": {"$type": "Vector3, Corvalle", "x": 0.0, "y": 0.0, "z": 0.0},
        "Rotation": {"$type": "Vector3, Corvalle", "x": 0.0, "y": 0.0, "z": 0.0},
        "Scale": {"$type": "Vector3, Corvalle", "x": 1.0, "y": 1.0, "z": 1.0},
        "nutIdsHandler": {"$type": "List[corvalle.LevelDesign+NutIdControl], Corvalle", "$values": [
          {"$type": "corvalle.LevelDesign+NutIdControl, Corvalle",
           "nutIds": {"$type": "List[Int32], Corvalle", "$values": [5, 2]}},
          {"$type": "corvalle.LevelDesign+NutIdControl, Corvalle",
           "nutIds": {"$type": "List[Int32], Corvalle", "$values": [100]}}
        ]},
        "activeNutIds": {"$type": "corvalle.LevelDesign+ActiveNutIds, Corvalle",
                         "activeNutIds": {"$type": "List[Int32], Corvalle", "$values": [2, 5]}},
        "goalHandler": {"$type": "List[corvalle.LevelDesign+GoalHandler], Corvalle", "$values": [
          {"$type": "corvalle.LevelDesign+GoalHandler, Corvalle", "nutId": 2, "count": 8},
          {"$type": "corvalle.LevelDesign+GoalHandler, Corvalle", "nutId": 5, "count": 4}
        ]},
        "rainbowHandler": {"$type": "corvalle.LevelDesign+RainbowHandler, Corvalle",
                           "enableRainbowMode": true, "rainbowCount": 2},
        "difficultyLevel": 1
      }
    ]
  }
})",
                levelId);
}

// Leaves out members on purpose: there are no positions, no optional bolt records and no type
// names on the nested objects and lists, so reading it also relies on defaults. The id is the only
// part that varies, so texts for different ids differ and can be told apart by comparing strings.
std::string MinimalLevel(int levelId) {
  return WithId(R"({"$type": "LevelJsonData, Corvalle", "level_id": LEVEL_ID, "allObjects": {"$values": [
    {"$type": "corvalle.BoltData, Corvalle", "objectId": 11, "boltType": 3,
     "activeNuts": {"activeNutsIds": {"$values": [1]}}, "prefsId": 0},
    {"$type": "corvalle.LevelDesignData, Corvalle", "objectId": 12,
     "activeNutIds": {"activeNutIds": {"$values": [1, 2]}},
     "goalHandler": {"$values": [{"nutId": 1, "count": 3}]}}
  ]}})",
                levelId);
}

// The ids 11, 12 and 13 are the objectId values used in the texts above. If a constant changes
// without the texts, records no longer match a template. The decoration uses the plain
// PlacedObject, in step with its record of the base type.
std::vector<LevelTemplate> TestTemplates() {
  return {TemplateOf<PlacedBolt>(kBoltTemplateId, "Bolt"),
          TemplateOf<PlacedLevelDesign>(kLevelDesignTemplateId, "LevelDesign"),
          TemplateOf<PlacedObject>(kDecorTemplateId, "Decor")};
}

}  // namespace cv::test
