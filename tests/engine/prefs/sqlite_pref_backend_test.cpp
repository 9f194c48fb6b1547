/*
 * Checks the SQLite store against damaged files, bad rows, a missing folder, use after closing and
 * a process killed in the middle of writing. The tests prepare the file behind the store's back
 * with raw bytes or direct SQL, then open it and look at both the loaded values and the captured
 * log. The kill test forks a child that commits numbered batches and reports them through a pipe;
 * the parent kills it, reopens the file and checks that batches are there whole or not at all.
 */
#include "engine/prefs/sqlite_pref_backend.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/core/log.h"
#include "tests/engine/prefs/temp_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a moved copy that is absent fails the
// comparison with the original.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// caller goes on.
void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Runs SQL on the file directly, as another program (or a bad disk) might.
void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

bool HasErrors() {
  for (const LogLine& line : Log::Captured())
    if (line.level == LogLevel::Error) return true;
  return false;
}

class SqlitePrefBackendTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::ClearCapture(); }
  test::TempDir dir;
  // Built from dir, so it has to be declared after it.
  fs::path file = dir.path / "prefs.db";
};

struct UnreadableCase {
  std::string name;
  std::function<void(const fs::path&)> make;
  // Suffix added to the full file name, as in prefs.db.corrupt-1.
  std::string movedTo;
};

TEST_F(SqlitePrefBackendTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  std::string garbage(8192, '\0');
  // A fixed pattern keeps every run the same. It starts with byte 7, not with the "S" of SQLite's
  // header, so the second case adds that header itself.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 131 + 7);
  const std::vector<UnreadableCase> cases = {
      {"garbage", [&](const fs::path& f) { WriteBytes(f, garbage); }, ".corrupt-1"},
      {"header_then_garbage", [&](const fs::path& f) { WriteBytes(f, std::string("SQLite format 3\0", 16) + garbage); },
       ".corrupt-1"},
      {"other_schema", [](const fs::path& f) { RunSql(f, "CREATE TABLE prefs(a, b)"); }, ".corrupt-1"},
      {"earlier_copy_kept",
       [&](const fs::path& f) {
         WriteBytes(f, garbage);
         // With the first suffix taken, the store has to move on to the next number.
         WriteBytes(f.string() + ".corrupt-1", "earlier");
       },
       ".corrupt-2"},
  };
  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir caseDir;
    const fs::path f = caseDir.path / "prefs.db";
    c.make(f);
    // Has to be read before the store is constructed, because opening is what moves the file away.
    const std::string original = ReadBytes(f);
    // Otherwise the errors of the case before could satisfy the log checks.
    Log::ClearCapture();
    {
      SqlitePrefBackend store(f);
      EXPECT_TRUE(store.LoadAll().empty());
      EXPECT_TRUE(Log::Contains(LogLevel::Error, f.string()));
      EXPECT_TRUE(Log::Contains(LogLevel::Error, "unreadable"));
      EXPECT_TRUE(ReadBytes(f.string() + c.movedTo) == original) << "the moved file must keep its bytes";
      EXPECT_TRUE(store.Commit({{"fresh", int32_t{1}}}));
    }
    // The block above has closed the first store, so this one can get "fresh" only from the new
    // file.
    SqlitePrefBackend reopened(f);
    EXPECT_EQ(reopened.LoadAll(), (std::map<std::string, PrefValue>{{"fresh", int32_t{1}}}));
  }
}

TEST_F(SqlitePrefBackendTest, RowsThatDoNotMatchTheirTypeAreSkippedWithAWarning) {
  { SqlitePrefBackend(file).Commit({{"good", int32_t{3}}}); }
  // Each row lists key, type and value as SQL literals. The types in use are 0 for int, 1 for
  // float and 2 for string, so 9 is unknown. 1099511627776 is 2^40, a proper SQL integer that does
  // not fit in 32 bits.
  const std::vector<std::pair<std::string, std::string>> badRows = {
      {"unknown_type", "'unknown_type', 9, 1"},
      {"type_as_text", "'type_as_text', 'int', 1"},
      {"int_as_text", "'int_as_text', 0, 'x'"},
      {"int_too_big", "'int_too_big', 0, 1099511627776"},
      {"int_as_real", "'int_as_real', 0, 1.5"},
      {"float_as_text", "'float_as_text', 1, '1.5'"},
      {"string_as_int", "'string_as_int', 2, 5"},
      {"string_as_blob", "'string_as_blob', 2, x'00ff'"},
      {"not text key", "NULL, 0, 1"},
  };
  // The table is there already, because the commit of "good" created it.
  for (const auto& [name, row] : badRows) RunSql(file, "INSERT INTO prefs(key, type, value) VALUES(" + row + ")");

  SqlitePrefBackend store(file);
  EXPECT_EQ(store.LoadAll(), (std::map<std::string, PrefValue>{{"good", int32_t{3}}}));
  for (const auto& [name, row] : badRows) {
    // A NULL key has no name to print, so its warning is matched by its wording instead.
    const bool namedByKey = name != "not text key";
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, namedByKey ? "'" + name + "'" : "key is not text")) << name;
  }
  EXPECT_FALSE(HasErrors());
}

TEST_F(SqlitePrefBackendTest, MissingFolderLeavesNoStoreButNeverCrashes) {
  const fs::path nowhere = dir.path / "no" / "such" / "folder" / "prefs.db";
  SqlitePrefBackend store(nowhere);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, nowhere.string()));
  EXPECT_TRUE(store.LoadAll().empty());
  EXPECT_FALSE(store.Commit({{"a", int32_t{1}}}));
  // The store must not create the folders itself.
  EXPECT_FALSE(fs::exists(nowhere.parent_path()));
}

TEST_F(SqlitePrefBackendTest, CommitAfterCloseFails) {
  SqlitePrefBackend store(file);
  store.Close();
  EXPECT_FALSE(store.Commit({{"a", int32_t{1}}}));
}

// The child's side of the kill test: commits numbered batches until killed,
// reporting each number through the pipe only after its Commit returned.
constexpr int kKeysPerBatch = 20;

// Batch 3 with k 7 gives the key "3_k7" and a value of 200 times "k", the letter at index 10. Keys
// differ between batches, so a later batch never overwrites an earlier one; only "last" is shared.
std::string BatchKey(int32_t batch, int k) { return std::to_string(batch) + "_k" + std::to_string(k); }
std::string BatchValue(int32_t batch, int k) { return std::string(200, static_cast<char>('a' + (batch + k) % 26)); }

[[noreturn]] void CommitBatchesUntilKilled(const fs::path& file, int reportFd) {
  SqlitePrefBackend store(file);
  for (int32_t batch = 0; batch < 1000000; ++batch) {
    std::vector<PrefChange> changes;
    for (int k = 0; k < kKeysPerBatch; ++k) changes.push_back({BatchKey(batch, k), BatchValue(batch, k)});
    changes.push_back({"last", batch});
    // The child leaves through _exit, so it runs none of the exit handlers or buffered output
    // copied from the parent by the fork. The codes 2 and 3 tell a failed commit from a failed
    // report.
    if (!store.Commit(changes)) _exit(2);
    if (write(reportFd, &batch, sizeof batch) != sizeof batch) _exit(3);
  }
  _exit(0);
}

// False at end of stream; a silent child fails the test instead of hanging it.
bool ReadReport(int fd, int32_t& batch) {
  pollfd wait{fd, POLLIN, 0};
  // Waits up to 60 seconds. A closed pipe also wakes the poll, and the read then returns 0, which
  // gives false without a test failure.
  if (poll(&wait, 1, 60000) != 1) {
    ADD_FAILURE() << "the writing child stopped reporting";
    return false;
  }
  return read(fd, &batch, sizeof batch) == sizeof batch;
}

// Forks a writer, lets it report `batches` commits, waits `grace` so the kill
// lands at a different point of a write each time, then kills it. Returns
// every batch the child reported committed.
std::vector<int32_t> CommitInChildAndKill(const fs::path& file, size_t batches, std::chrono::microseconds grace) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    CommitBatchesUntilKilled(file, fds[1]);
  }
  // The parent must give up its own write end, or the pipe would never reach end of stream after
  // the child is gone.
  close(fds[1]);
  // Filled twice: up to the wanted count before the kill, then with what was still in the pipe.
  // Those late reports count too, since each was sent after its commit returned.
  std::vector<int32_t> reported;
  int32_t batch = 0;
  while (child > 0 && reported.size() < batches && ReadReport(fds[0], batch)) reported.push_back(batch);
  std::this_thread::sleep_for(grace);
  kill(child, SIGKILL);
  while (ReadReport(fds[0], batch)) reported.push_back(batch);
  close(fds[0]);
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended before it was killed";
  return reported;
}

TEST_F(SqlitePrefBackendTest, KillDuringWritesKeepsEveryCommittedBatchWhole) {
  for (int graceUs : {0, 100, 300, 1000, 3000}) {
    SCOPED_TRACE("kill " + std::to_string(graceUs) + " us after the last report");
    test::TempDir killDir;
    const fs::path f = killDir.path / "prefs.db";
    const std::vector<int32_t> reported = CommitInChildAndKill(f, 20, std::chrono::microseconds(graceUs));
    // Fewer means that the pipe or the child failed early, and reported.back() below needs at
    // least one entry.
    ASSERT_GE(reported.size(), 20u);

    Log::ClearCapture();
    SqlitePrefBackend store(f);
    const std::map<std::string, PrefValue> values = store.LoadAll();
    // A write cut short is a normal state for SQLite to recover from; the store must not take the
    // file for an unreadable one.
    EXPECT_FALSE(HasErrors());
    for (int32_t b : reported)
      for (int k = 0; k < kKeysPerBatch; ++k) {
        auto it = values.find(BatchKey(b, k));
        ASSERT_NE(it, values.end()) << "batch " << b << " was reported committed but is missing";
        EXPECT_EQ(it->second, PrefValue(BatchValue(b, k)));
      }
    // "last" is written at the end of each batch, so the batch it names is
    // complete and the one in flight at the kill must be absent altogether.
    ASSERT_EQ(values.count("last"), 1u);
    const int32_t last = std::get<int32_t>(values.at("last"));
    // It may be higher than the last report, when the kill fell between a commit returning and its
    // number being written to the pipe.
    EXPECT_GE(last, reported.back());
    size_t partial = 0;
    // Batches are committed one at a time, so only the next one can have been in flight. If last
    // is 24, none of 25_k0 to 25_k19 may exist.
    for (int k = 0; k < kKeysPerBatch; ++k) partial += values.count(BatchKey(last + 1, k));
    EXPECT_EQ(partial, 0u) << "keys of the batch after " << last;
  }
}

}  // namespace
}  // namespace eng
