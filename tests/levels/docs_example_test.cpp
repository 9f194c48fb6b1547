// The small level docs/levels.md shows a level designer is one the tool accepts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/levels/level_commands.h"
#include "tests/engine/prefs/temp_dir.h"

namespace levels {
namespace {

// Returns what stands between the first json fence of the guide and the next closing fence, so the
// complete level must be the guide's first json block. An unreadable guide or one without such a
// block gives an empty string.
std::string DocsExample() {
  const std::string doc = ReadTextFile(std::filesystem::path(CORVALLE_SOURCE_DIR) / "docs" / "levels.md").value_or("");
  const std::string open = "```json\n";
  const size_t start = doc.find(open);
  if (start == std::string::npos) return "";
  const size_t end = doc.find("```", start + open.size());
  return doc.substr(start + open.size(), end - start - open.size());
}

TEST(DocsExample, TheSmallLevelOfTheLevelGuideValidates) {
  eng::test::TempDir dir;
  const std::string example = DocsExample();
  ASSERT_FALSE(example.empty());
  // The temporary stream closes at the end of this statement, so the file is complete before
  // validation reads it.
  std::ofstream(dir.path / "example.json") << example;
  std::ostringstream report;
  EXPECT_EQ(ValidateLevels({dir.path / "example.json"}, report), 0) << report.str();
}

}  // namespace
}  // namespace levels
