/*
 * Checks that preferences set through Prefs survive a flush and a reload when TextPrefBackend
 * keeps them as one JSON text. Each test holds a SharedText that outlives the Prefs opened on it,
 * so opening a second Prefs on the same one acts as the reload. The fake store reads and replaces
 * that text directly, and can be told to refuse writes. Captured log lines show what was reported
 * about stored text that could not be used.
 */
#include "engine/prefs/text_pref_backend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"

namespace eng {
namespace {

// One text shared by every backend opened on it, like a page's storage
// across reloads.
struct SharedText {
  std::optional<std::string> text;
  bool refuseWrites = false;
};

class FakeTextStore final : public TextStore {
 public:
  explicit FakeTextStore(SharedText& shared) : shared_(shared) {}
  std::optional<std::string> Read() override { return shared_.text; }
  bool Write(const std::string& text) override {
    if (shared_.refuseWrites) return false;
    shared_.text = text;
    return true;
  }

 private:
  // Held by reference, so the SharedText must outlive every Prefs opened on it.
  SharedText& shared_;
};

std::unique_ptr<Prefs> Open(SharedText& shared) {
  return std::make_unique<Prefs>(std::make_unique<TextPrefBackend>(std::make_unique<FakeTextStore>(shared)));
}

// Plain == treats -0.0f and 0.0f as equal and would miss a lost sign.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(TextPrefBackend, EveryValueReadsBackWithItsTypeAfterAReload) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // 1e-45f rounds to the smallest subnormal float, and JSON has no number form for nan or the
  // infinities.
  const std::vector<std::pair<std::string, PrefValue>> values = {
      {"min", INT32_MIN},   {"max", INT32_MAX}, {"tenth", 0.1f},         {"negZero", -0.0f},
      {"tiny", 1e-45f},     {"nan", nan},       {"inf", inf},            {"-inf", -inf},
      {"empty", ""},        {"quoted", "a \"b\"\n\\c"}, {"unicode", "Écrou ✓"}, {"whole", 3.0f},
  };
  SharedText shared;
  {
    // The first Prefs is gone before the second opens, so the loaded values can only come from the
    // shared text.
    auto prefs = Open(shared);
    for (const auto& [key, value] : values) {
      if (const auto* i = std::get_if<int32_t>(&value)) prefs->SetInt(key, *i);
      if (const auto* f = std::get_if<float>(&value)) prefs->SetFloat(key, *f);
      if (const auto* s = std::get_if<std::string>(&value)) prefs->SetString(key, *s);
    }
    ASSERT_TRUE(prefs->Flush());
  }
  const std::map<std::string, PrefValue> loaded = Open(shared)->All();
  ASSERT_EQ(loaded.size(), values.size());
  for (const auto& [key, value] : values) {
    SCOPED_TRACE(key);
    // A whole float such as 3.0f could come back as an int, so the type is checked before the
    // value.
    ASSERT_EQ(loaded.at(key).index(), value.index());
    if (const auto* f = std::get_if<float>(&value)) {
      const float back = std::get<float>(loaded.at(key));
      EXPECT_TRUE(std::isnan(*f) ? std::isnan(back) : SameBits(back, *f)) << back;
    } else {
      EXPECT_EQ(loaded.at(key), value);
    }
  }
}

TEST(TextPrefBackend, ARefusedWriteKeepsTheOldTextAndTheBatchForLater) {
  SharedText shared;
  auto prefs = Open(shared);
  prefs->SetInt("coins", 10);
  ASSERT_TRUE(prefs->Flush());
  const std::string before = *shared.text;

  shared.refuseWrites = true;
  // Order matters within the batch: coins is set to 20 and then deleted, so once the retry
  // succeeds only name is left.
  prefs->SetInt("coins", 20);
  prefs->DeleteKey("coins");
  prefs->SetString("name", "x");
  EXPECT_FALSE(prefs->Flush());
  EXPECT_EQ(*shared.text, before);

  shared.refuseWrites = false;
  EXPECT_TRUE(prefs->Flush());
  EXPECT_EQ(Open(shared)->All(), (std::map<std::string, PrefValue>{{"name", "x"}}));
}

TEST(TextPrefBackend, UnreadableTextStartsEmptyAndMalformedEntriesAreLeftOut) {
  SharedText garbled{std::string("{not json")};
  Log::ClearCapture();
  EXPECT_TRUE(Open(garbled)->All().empty());
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Stored preferences are not a JSON object"));

  // 4294967296 is 2^32 and does not fit an int32. The other bad entries have two types, text under
  // float, no type at all, or a type that is not accepted.
  SharedText mixed{std::string(R"({"ok":{"int":1},"big":{"int":4294967296},"two":{"int":1,"float":2},)"
                               R"("word":{"float":"many"},"bare":5,"odd":{"bool":true}})")};
  Log::ClearCapture();
  EXPECT_EQ(Open(mixed)->All(), (std::map<std::string, PrefValue>{{"ok", 1}}));
  for (const char* key : {"'big'", "'two'", "'word'", "'bare'", "'odd'"})
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, std::string("Stored preference ") + key)) << key;
}

}  // namespace
}  // namespace eng
