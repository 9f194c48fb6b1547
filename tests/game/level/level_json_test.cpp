/*
 * Checks how LevelJson turns level text into typed records and back. Good text must give the right
 * record types and values with nothing logged, and must survive being written and read again.
 * Damaged text is graded: a text that is no level gives null, while a bad member or a bad record
 * costs only itself and is named in the log. Each test starts with an empty log capture, so the
 * messages it finds are its own.
 */
#include "game/level/level_json.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/level/bolt_data.h"
#include "game/level/level_design_data.h"
#include "tests/game/level/level_fixtures.h"
#include "tests/game/level/level_records_match.h"

namespace cv {
namespace {
using nlohmann::ordered_json;

class LevelJsonTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::ClearCapture(); }
};

TEST_F(LevelJsonTest, ReadsEachRecordAsItsTypeWithTheFilesValues) {
  const auto level = LevelJson::Read(test::HandWrittenLevel(7));
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->level_id, 7);
  ASSERT_EQ(level->allObjects.size(), 4u);

  // The cast gives null unless the record was really created as a BoltData, so this checks the
  // choice of type as well as the values after it.
  const auto* bolt = dynamic_cast<const BoltData*>(level->allObjects[0].get());
  ASSERT_NE(bolt, nullptr);
  EXPECT_EQ(bolt->objectId, test::kBoltTemplateId);
  EXPECT_FLOAT_EQ(bolt->Position.x, -0.866f);
  EXPECT_FLOAT_EQ(bolt->Rotation.y, 30.0f);
  // The file holds the number 4, which must arrive as the matching enum value.
  EXPECT_EQ(bolt->boltType, BoltType::Four);
  EXPECT_EQ(bolt->activeNuts.activeNutsIds, (std::vector<int>{2, 2, 5}));
  EXPECT_EQ(bolt->unknownNuts.unknownNutsIds, (std::vector<int>{0}));
  EXPECT_EQ(bolt->boltLockSystem.keyId, 3);
  EXPECT_TRUE(bolt->boltLockSystem.enableLock);
  EXPECT_EQ(bolt->boltTargetSystemControl.targetValue, 15);

  const LevelObjectData& decor = *level->allObjects[2];
  // Through a reference, typeid gives the type the object was created as. Equality therefore shows
  // a plain base record, which a dynamic_cast could not tell from a derived one.
  EXPECT_EQ(typeid(decor), typeid(LevelObjectData));
  EXPECT_FLOAT_EQ(decor.Scale.z, 0.5f);

  const auto* design = dynamic_cast<const LevelDesignData*>(level->allObjects[3].get());
  ASSERT_NE(design, nullptr);
  ASSERT_EQ(design->nutIdsHandler.size(), 2u);
  EXPECT_EQ(design->nutIdsHandler[1].nutIds, (std::vector<int>{100}));
  EXPECT_EQ(design->activeNutIds.activeNutIds, (std::vector<int>{2, 5}));
  ASSERT_EQ(design->goalHandler.size(), 2u);
  EXPECT_EQ(design->goalHandler[0].count, 8);
  EXPECT_TRUE(design->rainbowHandler.enableRainbowMode);
  EXPECT_EQ(design->difficultyLevel, DifficultyLevel::Hard);
  // A sound file must be read without a single warning or error.
  EXPECT_TRUE(eng::Log::Captured().empty());
}

TEST_F(LevelJsonTest, WrittenTextReadsBackAsTheSameRecords) {
  const auto level = LevelJson::Read(test::HandWrittenLevel());
  ASSERT_NE(level, nullptr);
  const auto again = LevelJson::Read(LevelJson::Write(*level));
  ASSERT_NE(again, nullptr);
  test::ExpectSameLevel(*level, *again);
}

// Every record object leads with its "$type"; every list is exactly
// {"$type", "$values"}.
void ExpectTypedEverywhere(const ordered_json& value, const std::string& where) {
  // Reached only by a list written without its wrapper, because the elements of a wrapped list are
  // visited one by one below.
  if (value.is_array()) {
    ADD_FAILURE() << where << " is a bare array";
    return;
  }
  // Numbers, strings and booleans carry no type name, so they end the recursion.
  if (!value.is_object()) return;
  // Guards the next line, which reads the first key and needs an object that is not empty. A
  // failed assertion leaves only this call.
  ASSERT_FALSE(value.empty()) << where;
  // Relies on ordered_json keeping the order of the text. The plain json type sorts its keys,
  // which would put "$type" ahead of ordinary names whatever the writer did.
  EXPECT_EQ(value.begin().key(), "$type") << where;
  // A list wrapper may hold the type name and the values and nothing else.
  if (value.contains("$values")) {
    EXPECT_EQ(value.size(), 2u) << where;
    for (size_t i = 0; i < value["$values"].size(); ++i)
      ExpectTypedEverywhere(value["$values"][i], where + "[" + std::to_string(i) + "]");
    return;
  }
  // The path grows with each step, as in root.allObjects[0].activeNuts, so a failure says where it
  // is.
  for (const auto& [key, member] : value.items()) ExpectTypedEverywhere(member, where + "." + key);
}

TEST_F(LevelJsonTest, WritesTypeNamesOnEveryRecordAndList) {
  const auto level = LevelJson::Read(test::HandWrittenLevel());
  ASSERT_NE(level, nullptr);
  const ordered_json written = ordered_json::parse(LevelJson::Write(*level));
  ExpectTypedEverywhere(written, "root");
  EXPECT_EQ(written["$type"], "LevelJsonData, Corvalle");
  EXPECT_EQ(written["allObjects"]["$values"][0]["$type"], "corvalle.BoltData, Corvalle");
  EXPECT_EQ(written["allObjects"]["$values"][0]["activeNuts"]["$type"], "corvalle.Bolt+ActiveNuts, Corvalle");
  EXPECT_EQ(written["allObjects"]["$values"][2]["$type"], "LevelObjectData, Corvalle");
  EXPECT_EQ(written["allObjects"]["$values"][3]["$type"], "corvalle.LevelDesignData, Corvalle");
}

// The type named in the text never picks a class beyond the known records: the object becomes a
// base record, keeps its id and position, and a warning gives the name without the part after the
// comma.
TEST_F(LevelJsonTest, AnUnlistedTypeNameIsReadAsAPlainPlacedObject) {
  const auto level = LevelJson::Read(R"({"level_id": 1, "allObjects": {"$values": [
    {"$type": "System.Diagnostics.Process, System", "objectId": 11, "boltType": 3,
     "Position": {"x": 1, "y": 2, "z": 3}, "StartInfo": {"FileName": "sh"}}]}})");
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->allObjects.size(), 1u);
  const LevelObjectData& record = *level->allObjects[0];
  EXPECT_EQ(typeid(record), typeid(LevelObjectData));
  EXPECT_EQ(record.objectId, 11);
  EXPECT_FLOAT_EQ(record.Position.z, 3.0f);
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Warning, "unknown type \"System.Diagnostics.Process\""));
}

TEST_F(LevelJsonTest, TextsThatAreNotLevelsGiveNoLevelAndSaySo) {
  // The cases differ in what is wrong: no JSON at all, an array as root, no allObjects, a root
  // with a bolt's type name, and allObjects as a number.
  for (const char* text :
       {"not json", "[1, 2]", R"({"level_id": 1})", R"({"$type": "corvalle.BoltData, Corvalle", "allObjects": []})",
        R"({"level_id": 1, "allObjects": 5})"}) {
    eng::Log::ClearCapture();
    EXPECT_EQ(LevelJson::Read(text), nullptr) << text;
    EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "no level")) << text;
  }
}

TEST_F(LevelJsonTest, AMemberOfTheWrongTypeKeepsItsDefaultAndIsNamed) {
  const auto level = LevelJson::Read(R"({"level_id": 1, "allObjects": {"$values": [
    {"$type": "corvalle.BoltData, Corvalle", "objectId": 11, "boltType": "five", "prefsId": 4,
     "activeNuts": {"activeNutsIds": {"$values": [1, "red"]}}}, 17]}})");
  ASSERT_NE(level, nullptr);
  // The bare 17 is dropped, so one record is left of two.
  ASSERT_EQ(level->allObjects.size(), 1u);
  const auto& bolt = dynamic_cast<const BoltData&>(*level->allObjects[0]);
  // Five is the value kept when the member cannot be read. The word "five" in the text is not
  // parsed.
  EXPECT_EQ(bolt.boltType, BoltType::Five);
  // One bad element discards the whole list, including the valid 1 before it, so no half-read list
  // remains.
  EXPECT_TRUE(bolt.activeNuts.activeNutsIds.empty());
  // Shows that reading goes on after a bad member of the same record.
  EXPECT_EQ(bolt.prefsId, 4);
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "\"boltType\" of allObjects[0]"));
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "\"activeNutsIds\" of allObjects[0].activeNuts"));
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "allObjects[1] is not a record"));
}

TEST_F(LevelJsonTest, RecordsTheOptionalMembersTheFileHeld) {
  const auto level = LevelJson::Read(R"({"level_id": 1, "allObjects": {"$values": [
    {"$type": "corvalle.BoltData, Corvalle", "objectId": 11, "boltType": 3,
     "activeNuts": {"activeNutsIds": {"$values": []}}, "unknownNuts": {"unknownNutsIds": {"$values": []}}},
    {"$type": "corvalle.LevelDesignData, Corvalle", "objectId": 12}]}})");
  ASSERT_NE(level, nullptr);
  const auto& bolt = dynamic_cast<const BoltData&>(*level->allObjects[0]);
  // The list in the file is empty, yet the member counts as present: the flag records that the
  // file had it, not what it held.
  EXPECT_TRUE(bolt.present.unknownNuts);
  EXPECT_FALSE(bolt.present.boltLockSystem);
  EXPECT_FALSE(bolt.present.boltRwSystem);
  EXPECT_FALSE(bolt.present.boltTargetSystemControl);
  EXPECT_FALSE(bolt.present.boltCoinSystemControl);
  EXPECT_FALSE(dynamic_cast<const LevelDesignData&>(*level->allObjects[1]).hasRainbowHandler);
}

}  // namespace
}  // namespace cv
