/*
 * Checks typed preferences through the Prefs front end: what reads return, what reaches the
 * backend and when. The first group runs on both the memory and the SQLite backend and reopens the
 * store to tell saved data from data held in the object. The second group uses a memory store that
 * the test can inspect and make fail, to pin down batching, retries and the flush on destruction.
 */
#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/log.h"
#include "engine/prefs/memory_pref_backend.h"
#include "engine/prefs/sqlite_pref_backend.h"
#include "tests/engine/prefs/temp_dir.h"

namespace eng {
namespace {

using Write = std::function<void(Prefs&, const std::string& key)>;

// The value is captured by copy, so the returned write can be kept in a table and applied to
// several keys.
Write SetInt(int32_t v) {
  return [v](Prefs& p, const std::string& k) { p.SetInt(k, v); };
}
Write SetFloat(float v) {
  return [v](Prefs& p, const std::string& k) { p.SetFloat(k, v); };
}
Write SetString(std::string v) {
  return [v](Prefs& p, const std::string& k) { p.SetString(k, v); };
}
Write Delete() {
  return [](Prefs& p, const std::string& k) { p.DeleteKey(k); };
}

bool SameFloat(float a, float b) {
  // Comparing bits tells -0 from 0, which == would not. NaN never equals itself and its bits may
  // vary, so two NaNs are accepted as equal.
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b) || (std::isnan(a) && std::isnan(b));
}

// Each typed read gives the stored value when the type matches and the
// caller's default otherwise; no value means the key is absent.
void ExpectReads(const Prefs& prefs, const std::string& key, const std::optional<PrefValue>& expected) {
  // No case stores any of these defaults, so a read that falls back cannot be mistaken for a
  // stored value.
  const int32_t intDefault = -7;
  const float floatDefault = -7.5f;
  const std::string stringDefault = "default";
  // At most one of the three pointers is set. With 42 stored as an int, GetInt must give 42 while
  // GetFloat and GetString give their defaults.
  const int32_t* i = expected ? std::get_if<int32_t>(&*expected) : nullptr;
  const float* f = expected ? std::get_if<float>(&*expected) : nullptr;
  const std::string* s = expected ? std::get_if<std::string>(&*expected) : nullptr;
  EXPECT_EQ(prefs.HasKey(key), expected.has_value());
  EXPECT_EQ(prefs.GetInt(key, intDefault), i ? *i : intDefault);
  EXPECT_PRED2(SameFloat, prefs.GetFloat(key, floatDefault), f ? *f : floatDefault);
  EXPECT_EQ(prefs.GetString(key, stringDefault), s ? *s : stringDefault);
}

struct TypedCase {
  std::string name;
  // Applied in order to one key; expected is the state after the last of them.
  std::vector<Write> writes;
  std::optional<PrefValue> expected;
};

const std::vector<TypedCase>& TypedCases() {
  // Some cases aim at shortcuts. Writing 0 and then -0 fails if a change is detected with ==,
  // since the two compare equal. The string holding a NUL is built with its length, because a
  // plain literal would stop at "a".
  static const std::vector<TypedCase> cases = {
      {"int", {SetInt(42)}, int32_t{42}},
      {"int_min", {SetInt(std::numeric_limits<int32_t>::min())}, std::numeric_limits<int32_t>::min()},
      {"int_max", {SetInt(std::numeric_limits<int32_t>::max())}, std::numeric_limits<int32_t>::max()},
      {"float", {SetFloat(1.5f)}, 1.5f},
      {"float_whole", {SetFloat(3.f)}, 3.f},
      {"float_negative_zero", {SetFloat(0.f), SetFloat(-0.f)}, -0.f},
      {"float_tiny", {SetFloat(std::numeric_limits<float>::denorm_min())}, std::numeric_limits<float>::denorm_min()},
      {"float_infinity", {SetFloat(-std::numeric_limits<float>::infinity())}, -std::numeric_limits<float>::infinity()},
      {"float_nan", {SetFloat(std::numeric_limits<float>::quiet_NaN())}, std::numeric_limits<float>::quiet_NaN()},
      {"string", {SetString("hello")}, std::string("hello")},
      {"string_empty", {SetString("")}, std::string()},
      {"string_with_nul", {SetString(std::string("a\0b", 3))}, std::string("a\0b", 3)},
      {"int_then_float", {SetInt(1), SetFloat(2.5f)}, 2.5f},
      {"float_then_string", {SetFloat(1.f), SetString("x")}, std::string("x")},
      {"string_then_int", {SetString("x"), SetInt(9)}, int32_t{9}},
      {"set_then_delete", {SetInt(1), Delete()}, std::nullopt},
      {"delete_then_set", {SetInt(1), Delete(), SetString("back")}, std::string("back")},
      {"never_set", {}, std::nullopt},
      {"delete_never_set", {Delete()}, std::nullopt},
  };
  return cases;
}

enum class BackendKind { Memory, Sqlite };

class PrefsOnBackend : public ::testing::TestWithParam<BackendKind> {
 protected:
  std::unique_ptr<Prefs> Open() {
    if (GetParam() == BackendKind::Memory)
      return std::make_unique<Prefs>(std::make_unique<MemoryPrefBackend>(memoryStore));
    return std::make_unique<Prefs>(std::make_unique<SqlitePrefBackend>(dir.path / "prefs.db"));
  }
  void Reopen(std::unique_ptr<Prefs>& prefs) {
    // A failed ASSERT returns from this helper only, and the test itself carries on.
    ASSERT_TRUE(prefs->Flush());
    // The old object has to go before the new one is opened. Assigning Open() directly would have
    // two stores on the same file for a moment.
    prefs.reset();
    prefs = Open();
  }

  // The folder and the memory store belong to the fixture, so they outlive each Prefs and hold the
  // data across a reopening.
  test::TempDir dir;
  std::shared_ptr<MemoryPrefStore> memoryStore = std::make_shared<MemoryPrefStore>();
};

TEST_P(PrefsOnBackend, TypedValuesReadBackBeforeAndAfterReopening) {
  auto prefs = Open();
  // A value stored earlier must be replaced by the case's writes.
  for (const TypedCase& c : TypedCases()) prefs->SetString(c.name + "_replaced", "old");
  // Moves the old values into the backend, so the writes below replace stored rows and not changes
  // still pending.
  Reopen(prefs);
  for (const TypedCase& c : TypedCases())
    for (const std::string& key : {c.name, c.name + "_replaced"})
      for (const Write& write : c.writes) write(*prefs, key);
  // Nothing has been flushed since the writes, so these reads must already see them.
  for (const TypedCase& c : TypedCases()) {
    SCOPED_TRACE(c.name);
    ExpectReads(*prefs, c.name, c.expected);
  }
  Reopen(prefs);
  for (const TypedCase& c : TypedCases()) {
    SCOPED_TRACE(c.name + " after reopening");
    ExpectReads(*prefs, c.name, c.expected);
    // Only never_set has no writes, so its second key keeps "old". delete_never_set does have one,
    // and here it removes a value that exists.
    std::optional<PrefValue> replaced = c.writes.empty() ? PrefValue(std::string("old")) : c.expected;
    ExpectReads(*prefs, c.name + "_replaced", replaced);
  }
}

TEST_P(PrefsOnBackend, KeysAndValuesWithQuotesAndSqlRoundTrip) {
  // Besides quotes and SQL text, the keys include a placeholder, LIKE wildcards, non-ASCII text,
  // an empty key and one with a NUL inside. Cutting the last at its NUL would make it and its "#"
  // partner the same key.
  const std::vector<std::string> keys = {"it's",         "\"double\"", "'); DROP TABLE prefs; --",
                                         "x' OR '1'='1", "?1",         "%_*",
                                         "ключ ✓",       "",           std::string("a\0b", 3)};
  std::map<std::string, PrefValue> expected;
  auto prefs = Open();
  for (size_t i = 0; i < keys.size(); ++i) {
    prefs->SetString(keys[i], keys[i]);
    prefs->SetInt(keys[i] + "#", static_cast<int32_t>(i));
    expected[keys[i]] = keys[i];
    expected[keys[i] + "#"] = static_cast<int32_t>(i);
  }
  Reopen(prefs);
  // Comparing the whole map also catches rows that were added, merged or lost.
  EXPECT_EQ(prefs->All(), expected);
}

TEST_P(PrefsOnBackend, DeleteAllEmptiesTheStoreButLaterWritesStay) {
  auto prefs = Open();
  prefs->SetInt("a", 1);
  prefs->SetString("b", "two");
  Reopen(prefs);
  // Left unflushed on purpose: DeleteAll has to drop this pending write as well as the two stored
  // values.
  prefs->SetFloat("c", 3.f);
  prefs->DeleteAll();
  EXPECT_TRUE(prefs->All().empty());
  // Goes out in the same flush as the deletion, so the backend must clear first and write
  // afterwards.
  prefs->SetInt("after", 4);
  Reopen(prefs);
  EXPECT_EQ(prefs->All(), (std::map<std::string, PrefValue>{{"after", int32_t{4}}}));
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsOnBackend, ::testing::Values(BackendKind::Memory, BackendKind::Sqlite),
                         [](const auto& info) { return info.param == BackendKind::Memory ? "Memory" : "Sqlite"; });

class PrefsFlush : public ::testing::Test {
 protected:
  // Captured log lines are shared by the whole process, and one test below counts them exactly.
  void SetUp() override { Log::ClearCapture(); }
  std::unique_ptr<Prefs> Open() { return std::make_unique<Prefs>(std::make_unique<MemoryPrefBackend>(store)); }
  std::shared_ptr<MemoryPrefStore> store = std::make_shared<MemoryPrefStore>();
};

TEST_F(PrefsFlush, SendsTheLatestChangePerKeyInOneBatch) {
  // Filled before Open, so that Prefs finds these values already stored.
  store->values = {{"gone", int32_t{1}}, {"same", int32_t{5}}};
  auto prefs = Open();
  // Neither writing the value already stored nor deleting an absent key counts as a change.
  prefs->SetInt("same", 5);
  prefs->DeleteKey("missing");
  EXPECT_FALSE(prefs->Dirty()) << "writes that change nothing must not cost a flush";
  prefs->SetInt("a", 1);
  // Replaces the pending int under the same key, type included, so only the string may be left in
  // the store.
  prefs->SetString("a", "final");
  prefs->DeleteKey("gone");
  EXPECT_TRUE(prefs->Dirty());
  EXPECT_TRUE(prefs->Flush());
  EXPECT_EQ(store->commitCount, 1);
  EXPECT_EQ(store->values, (std::map<std::string, PrefValue>{{"a", std::string("final")}, {"same", int32_t{5}}}));
  EXPECT_FALSE(prefs->Dirty());
  EXPECT_TRUE(prefs->Flush());
  EXPECT_EQ(store->commitCount, 1) << "a flush with nothing pending must not reach the backend";
}

TEST_F(PrefsFlush, FailureKeepsTheChangesAndRetriesThemNextFlush) {
  auto prefs = Open();
  store->failCommits = true;
  prefs->SetInt("a", 1);
  EXPECT_FALSE(prefs->Flush());
  prefs->SetInt("b", 2);
  // The second failure in a row returns false again but adds no log line, which the count of one
  // below checks.
  EXPECT_FALSE(prefs->Save());
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "could not save"));
  EXPECT_EQ(Log::Captured().size(), 1u) << "a failing store must not log every frame";
  EXPECT_TRUE(prefs->Dirty());
  // Reads go on giving the unsaved value while the store is failing.
  EXPECT_EQ(prefs->GetInt("a"), 1);

  store->failCommits = false;
  // One successful flush carries both the change that failed twice and the one added in between.
  EXPECT_TRUE(prefs->Flush());
  EXPECT_FALSE(prefs->Dirty());
  EXPECT_EQ(store->values, (std::map<std::string, PrefValue>{{"a", int32_t{1}}, {"b", int32_t{2}}}));
}

TEST_F(PrefsFlush, DestructionFlushesWhatIsPending) {
  // The temporary Prefs is destroyed at the end of this statement, so its flush has finished
  // before the next line looks at the store.
  Open()->SetFloat("volume", 0.25f);
  EXPECT_EQ(store->values, (std::map<std::string, PrefValue>{{"volume", 0.25f}}));
}

}  // namespace
}  // namespace eng
