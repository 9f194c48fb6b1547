/*
 * Checks how RemoteValues stacks layers of JSON objects and reads single values by type. The typed
 * reads run from one table: a value is stored under "k", read through a small function, and the
 * result is compared as JSON with the value or the default. The layer tests overlay files from a
 * temporary folder and parsed JSON, and look at the merged object. The log capture is cleared
 * before the reads or overlays whose messages are checked, so earlier lines do not count.
 */
#include "engine/remote/remote_values.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "tests/engine/prefs/temp_dir.h"

namespace eng {
namespace {

using nlohmann::json;

// The text must be valid JSON, since json::parse throws otherwise; a string value therefore
// carries its own quotes, as in "\"7\"".
RemoteValues With(const char* key, const char* valueJson) {
  RemoteValues values;
  values.Set(key, json::parse(valueJson));
  return values;
}

// Each typed read of a value of the right and of a wrong type: a wrong one
// gives the default and an error naming the key.
struct TypedRead {
  const char* valueJson;
  // Returning json lets one table hold int, float, bool, string and list results.
  std::function<json(const RemoteValues&)> read;  // reads key "k"
  json expected;
  bool isError;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the case when a test
// fails.
void PrintTo(const TypedRead& c, std::ostream* os) { *os << c.valueJson << " -> " << c.expected.dump(); }

class TypedReadTest : public testing::TestWithParam<TypedRead> {};

TEST_P(TypedReadTest, GivesTheValueOrTheDefaultWithAnError) {
  Log::ClearCapture();
  const RemoteValues values = With("k", GetParam().valueJson);
  EXPECT_EQ(GetParam().read(values), GetParam().expected) << GetParam().valueJson;
  // Comparing the two flags also fails a good value that logs an error.
  EXPECT_EQ(Log::Contains(LogLevel::Error, "Remote value 'k' is"), GetParam().isError) << GetParam().valueJson;
}

// The defaults in these readers differ from the good values in the table, so a default cannot pass
// for a value that was read.
json ReadInt(const RemoteValues& v) { return v.GetInt("k", -1); }
json ReadFloat(const RemoteValues& v) { return v.GetFloat("k", -1.f); }
json ReadBool(const RemoteValues& v) { return v.GetBool("k", false); }
json ReadString(const RemoteValues& v) { return v.GetString("k", "def"); }
json ReadList(const RemoteValues& v) { return v.GetIntList("k", {9}); }

// A wrong number is not bent to fit: 7.5 is not cut to 7 and 2^32 does not wrap to 0. A list sits
// under "values", either in an object or in a string holding that object's JSON, and one bad
// element rejects the whole list.
INSTANTIATE_TEST_SUITE_P(
    Reads, TypedReadTest,
    testing::Values(TypedRead{"7", ReadInt, 7, false}, TypedRead{"7.5", ReadInt, -1, true},
                    TypedRead{"\"7\"", ReadInt, -1, true}, TypedRead{"4294967296", ReadInt, -1, true},
                    TypedRead{"0.25", ReadFloat, 0.25, false}, TypedRead{"2", ReadFloat, 2.0, false},
                    TypedRead{"true", ReadFloat, -1.0, true}, TypedRead{"true", ReadBool, true, false},
                    TypedRead{"1", ReadBool, false, true}, TypedRead{"\"hi\"", ReadString, "hi", false},
                    TypedRead{"3", ReadString, "def", true},
                    TypedRead{R"({"values":[1,2,3]})", ReadList, json::parse("[1,2,3]"), false},
                    TypedRead{R"("{\"values\":[4,5]}")", ReadList, json::parse("[4,5]"), false},
                    TypedRead{"[1,2]", ReadList, json::parse("[9]"), true},
                    TypedRead{R"({"values":[1,"x"]})", ReadList, json::parse("[9]"), true},
                    TypedRead{R"("not json")", ReadList, json::parse("[9]"), true}));

TEST(RemoteValuesTest, AMissingKeyGivesTheDefaultQuietly) {
  Log::ClearCapture();
  const RemoteValues values;
  EXPECT_EQ(values.GetInt("lives_max", 5), 5);
  EXPECT_TRUE(Log::Captured().empty());
}

TEST(RemoteValuesTest, LaterLayersWinKeyByKey) {
  test::TempDir dir;
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // OverlayFile reads it.
  std::ofstream(dir.path / "shipped.json") << R"({"a": 1, "b": 2})";
  RemoteValues values;
  ASSERT_TRUE(values.OverlayFile(dir.path / "shipped.json"));
  values.Overlay(json::parse(R"({"b": 3, "c": 4})"), "server");
  EXPECT_EQ(values.All(), json::parse(R"({"a": 1, "b": 3, "c": 4})"));
}

TEST(RemoteValuesTest, ALayerThatIsNotAnObjectIsLoggedAndIgnored) {
  test::TempDir dir;
  // The text breaks off after the key, so it cannot be parsed; missing.json is never created, and
  // the array below is valid JSON of the wrong kind.
  std::ofstream(dir.path / "broken.json") << R"({"a": )";
  Log::ClearCapture();
  RemoteValues values;
  EXPECT_FALSE(values.OverlayFile(dir.path / "broken.json"));
  EXPECT_FALSE(values.OverlayFile(dir.path / "missing.json"));
  values.Overlay(json::array(), "server");
  EXPECT_EQ(values.All(), json::object());
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "broken.json is not a JSON object"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "missing.json cannot be read"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Remote values from server are not a JSON object"));
}

}  // namespace
}  // namespace eng
