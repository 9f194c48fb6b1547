/*
 * Checks how a record read from a level file is laid over an object copied from a template, and
 * how Save brings the object's transform back into its record. Each test parses a one-record
 * level, puts the matching component under a parent and calls Apply. The template's own values are
 * set before Apply, so what remains afterwards shows which members the file replaced. For most
 * members tested, one that the file leaves out keeps the template's value, while one that is
 * present but empty overwrites it.
 */
#include "game/level/placed_object.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/level/level_json.h"
#include "game/level/placed_bolt.h"
#include "game/level/placed_level_design.h"
#include "tests/engine/engine_test.h"

namespace cv {
namespace {

class PlacedObjectTest : public eng::test::EngineTest {
 protected:
  // A bolt template whose own record carries a hidden nut and a lock.
  PlacedBolt* BoltTemplateCopy() {
    auto* bolt = eng::NewGameObject("Bolt", parent->transform())->AddComponent<PlacedBolt>();
    // Values that the file in the first bolt test does not mention, so finding them after Apply
    // means they came from the template.
    bolt->data.unknownNuts.unknownNutsIds = {1};
    bolt->data.boltLockSystem = {9, true};
    return bolt;
  }
  static std::unique_ptr<LevelJsonData> Level(const std::string& records) {
    // Wraps the record text in the list form that LevelJson reads, so the tests spell out the
    // record alone.
    return LevelJson::Read(R"({"level_id": 1, "allObjects": {"$values": [)" + records + "]}}");
  }

  // The parent stands at x = 5, which makes world and local positions differ for its children.
  // Member initializers run after the base class is constructed.
  eng::GameObject* parent = [] {
    eng::GameObject* root = eng::NewGameObject("Level");
    root->transform()->SetPosition({5, 0, 0});
    return root;
  }();
};

// The file gives the capacity, prefsId, nuts and enableRw. It has no unknownNuts and no
// boltLockSystem, so the hidden position 1 and the lock with key 9 must survive.
TEST_F(PlacedObjectTest, ABoltTakesItsMembersAndKeepsTheTemplatesWhereTheFileIsSilent) {
  const auto level = Level(R"({"$type": "corvalle.BoltData, Corvalle", "boltType": 3, "prefsId": 6,
      "activeNuts": {"activeNutsIds": {"$values": [4, 4]}},
      "boltRwSystem": {"enableRw": true}})");
  PlacedBolt* bolt = BoltTemplateCopy();
  bolt->Apply(*level->allObjects[0]);
  EXPECT_EQ(bolt->data.boltType, BoltType::Three);
  EXPECT_EQ(bolt->data.prefsId, 6);
  EXPECT_EQ(bolt->data.activeNuts.activeNutsIds, (std::vector<int>{4, 4}));
  EXPECT_TRUE(bolt->data.boltRwSystem.enableRw);
  EXPECT_EQ(bolt->data.unknownNuts.unknownNutsIds, (std::vector<int>{1}));
  EXPECT_EQ(bolt->data.boltLockSystem.keyId, 9);
  EXPECT_TRUE(bolt->data.boltLockSystem.enableLock);
}

// An empty list is a statement of the file, unlike a missing one. Merging by "copy if not empty"
// would keep the template's hidden position 1 and fail here.
TEST_F(PlacedObjectTest, AnEmptyHiddenListInTheFileClearsTheTemplates) {
  const auto level = Level(R"({"$type": "corvalle.BoltData, Corvalle", "boltType": 2,
      "activeNuts": {"activeNutsIds": {"$values": []}}, "unknownNuts": {"unknownNutsIds": {"$values": []}}})");
  PlacedBolt* bolt = BoltTemplateCopy();
  bolt->Apply(*level->allObjects[0]);
  EXPECT_TRUE(bolt->data.unknownNuts.unknownNutsIds.empty());
}

TEST_F(PlacedObjectTest, TheTransformIsSetInWorldSpaceAndReadBackBySave) {
  const auto level = Level(R"({"$type": "LevelObjectData, Corvalle", "Position": {"x": 1, "y": 2, "z": 3},
      "Rotation": {"x": 0, "y": 90, "z": 0}, "Scale": {"x": 2, "y": 2, "z": 2}})");
  auto* placed = eng::NewGameObject("Decor", parent->transform())->AddComponent<PlacedObject>();
  placed->Apply(*level->allObjects[0]);
  // The file's x of 1 is a world position; under the parent at 5 the local x becomes 1 - 5 = -4.
  EXPECT_FLOAT_EQ(placed->transform()->Position().x, 1.0f);
  EXPECT_FLOAT_EQ(placed->transform()->LocalPosition().x, -4.0f);
  EXPECT_NEAR(placed->transform()->EulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(placed->transform()->LocalScale().y, 2.0f);

  // Moves the object after Apply, so a z of 7 in the record can come only from the transform and
  // not from the file, which had 3. The rotation was not touched and must come back as 90.
  placed->transform()->SetPosition({0, 0, 7});
  placed->Save();
  EXPECT_FLOAT_EQ(placed->Record().Position.z, 7.0f);
  EXPECT_NEAR(placed->Record().Rotation.y, 90.0f, 1e-3f);
}

TEST_F(PlacedObjectTest, TheLevelDesignKeepsTheTemplatesRainbowWhenTheFileHasNone) {
  const auto level = Level(R"({"$type": "corvalle.LevelDesignData, Corvalle",
      "nutIdsHandler": {"$values": [{"nutIds": {"$values": [3]}}]},
      "activeNutIds": {"activeNutIds": {"$values": [3, 4]}}, "difficultyLevel": 2})");
  auto* design = eng::NewGameObject("LevelDesign", parent->transform())->AddComponent<PlacedLevelDesign>();
  // The file names neither the rainbow nor the goals, yet they are treated differently: the
  // rainbow count of 12 stays, while the template's goal is replaced by an empty list.
  design->data.rainbowHandler = {true, 12};
  design->data.goalHandler = {{1, 5}};
  design->Apply(*level->allObjects[0]);
  ASSERT_EQ(design->data.nutIdsHandler.size(), 1u);
  EXPECT_EQ(design->data.activeNutIds.activeNutIds, (std::vector<int>{3, 4}));
  EXPECT_TRUE(design->data.goalHandler.empty());
  // The number 2 in the file is the enum value VeryHard.
  EXPECT_EQ(design->data.difficultyLevel, DifficultyLevel::VeryHard);
  EXPECT_EQ(design->data.rainbowHandler.rainbowCount, 12);
}

}  // namespace
}  // namespace cv
