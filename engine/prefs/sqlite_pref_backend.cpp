/*
 * Stores preferences as rows of one SQLite table and writes each batch in a single transaction.
 * Opening a file checks it, creates the table and prepares the statements that loading and
 * committing reuse. A file judged unreadable, at opening or while loading, is moved aside and an
 * empty one takes its place; other errors leave it where it is. A null connection means there is
 * no usable store: LoadAll then returns nothing and Commit fails.
 */
#include "engine/prefs/sqlite_pref_backend.h"

#include <sqlite3.h>

#include <limits>
#include <optional>

#include "engine/core/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Written into the file: never renumber.
enum StoredType : int { kStoredInt = 0, kStoredFloat = 1, kStoredString = 2 };

// Another process holding the file locked should cost a frame, not a second.
constexpr int kBusyTimeoutMs = 100;

// The value column has no declared type, so SQLite keeps the integer, real or text as bound
// instead of converting it. ReadValue depends on that when it compares the value with the type
// column.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER, value)";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Errors that say the file is not a prefs store we can read, as opposed to
// passing trouble (locked, disk full) that must not cost the player's data.
bool MeansUnreadable(int rc) {
  // Extended codes carry the primary code in their low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
  // SQLITE_ERROR is included because preparing against a prefs table with other columns reports
  // it.
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

// Steps a statement that returns no rows and makes it ready for reuse.
int Run(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  // The result is kept from the step. Without the reset, the next bind on this statement would be
  // refused as misuse.
  sqlite3_reset(statement);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

// Takes the first free name from .corrupt-1 to .corrupt-999, so earlier rescued files are not
// overwritten. The database must be closed by now. A failed rename gives up at once instead of
// trying the next number.
std::optional<fs::path> MoveAside(const fs::path& file) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    fs::path aside = file;
    aside += ".corrupt-" + std::to_string(n);
    if (fs::exists(aside, ec)) continue;
    fs::rename(file, aside, ec);
    if (ec) return std::nullopt;
    // A leftover log would be replayed into the fresh file.
    fs::path wal = file, walAside = aside, shm = file;
    wal += "-wal";
    walAside += "-wal";
    shm += "-shm";
    if (fs::exists(wal, ec)) fs::rename(wal, walAside, ec);
    // The shm file is only an index into the log, which SQLite rebuilds, so it is not worth
    // keeping.
    fs::remove(shm, ec);
    return aside;
  }
  return std::nullopt;
}

// Must agree with BindValue: ReadValue rejects a row whose type number and stored value differ.
int StoredTypeOf(const PrefValue& value) {
  if (std::holds_alternative<int32_t>(value)) return kStoredInt;
  if (std::holds_alternative<float>(value)) return kStoredFloat;
  return kStoredString;
}

int BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
  if (const int32_t* i = std::get_if<int32_t>(&value)) return sqlite3_bind_int(statement, index, *i);
  // Widening to double is exact, so the cast back in ReadValue gives the same float.
  if (const float* f = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *f);
  const std::string& s = std::get<std::string>(value);
  // SQLITE_TRANSIENT makes SQLite copy the text, so the binding doesn't depend on the caller's
  // string staying alive.
  return sqlite3_bind_text(statement, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The length is asked for after the text, because fetching the text may convert the value and
  // change its size. NULL becomes an empty string.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// The value of one row, or nothing with the reason in `problem`.
std::optional<PrefValue> ReadValue(sqlite3_stmt* row, std::string& problem) {
  if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
    problem = "the key is not text";
    return std::nullopt;
  }
  const int valueType = sqlite3_column_type(row, 2);
  // A type column that isn't an integer becomes -1 and lands in the default case.
  const int type = sqlite3_column_type(row, 1) == SQLITE_INTEGER ? sqlite3_column_int(row, 1) : -1;
  switch (type) {
    case kStoredInt: {
      const sqlite3_int64 v = sqlite3_column_int64(row, 2);
      // Checked before narrowing: a stored 3000000000 is reported as a mismatch instead of
      // wrapping to a negative number.
      if (valueType == SQLITE_INTEGER && v >= std::numeric_limits<int32_t>::min() &&
          v <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(v);
      break;
    }
    case kStoredFloat:
      if (valueType == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, 2));
      // SQLite stores a NaN as NULL.
      if (valueType == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
      break;
    case kStoredString:
      if (valueType == SQLITE_TEXT) return ColumnText(row, 2);
      break;
    default:
      problem = "unknown type " + ColumnText(row, 1);
      return std::nullopt;
  }
  problem = "value does not match its type " + std::to_string(type);
  return std::nullopt;
}

}  // namespace

// One open database with its prepared statements and the text of the last failure. It is usable
// only once Setup has returned SQLITE_OK.
struct SqlitePrefBackend::Connection {
  sqlite3* db = nullptr;
  Statement begin, commit, rollback, upsert, remove, selectAll;
  std::string error;

  ~Connection() {
    // Statements must be finalized first, since sqlite3_close refuses a database that still has
    // some. Left to the members' own destructors, that would happen too late.
    for (Statement* s : {&begin, &commit, &rollback, &upsert, &remove, &selectAll}) s->reset();
    sqlite3_close(db);
  }

  // SQLITE_OK, or the failing code with `error` set.
  int Setup(const fs::path& file) {
    const std::u8string name = file.u8string();  // SQLite takes UTF-8 names everywhere
    int rc = sqlite3_open_v2(reinterpret_cast<const char*>(name.c_str()), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(rc);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Checks come before anything that writes, so a file moved aside as
    // unreadable keeps the bytes it had.
    if ((rc = CheckIntegrity()) != SQLITE_OK) return rc;
    if ((rc = Exec(kCreateTable)) != SQLITE_OK) return rc;
    // Needs the table to exist, as SQLite resolves names while preparing. A table with the wrong
    // columns therefore fails here, before the journal mode is changed.
    if ((rc = PrepareAll()) != SQLITE_OK) return rc;
    // NORMAL under WAL loses nothing to a killed process, only to power loss.
    if ((rc = Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK) return rc;
    return Exec("PRAGMA synchronous=NORMAL");
  }

  int Exec(const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? rc : Fail(rc);
  }

  int CheckIntegrity() {
    Statement check;
    int rc = Prepare("PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return rc;
    // A sound file gives the single row "ok"; otherwise the rows describe problems, and the first
    // is kept as the error. The step itself succeeds in both cases, so SQLITE_CORRUPT is returned
    // by hand to send Open down the start-over path.
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return Fail(rc);
    const std::string verdict = ColumnText(check.get(), 0);
    if (verdict == "ok") return SQLITE_OK;
    error = "integrity check: " + verdict;
    return SQLITE_CORRUPT;
  }

  int PrepareAll() {
    // IMMEDIATE takes the write lock at the start, so a lock held by another process shows up
    // before any row is written.
    const std::pair<const char*, Statement*> all[] = {{"BEGIN IMMEDIATE", &begin}, {"COMMIT", &commit},
                                                      {"ROLLBACK", &rollback},     {kUpsert, &upsert},
                                                      {kDelete, &remove},          {kSelectAll, &selectAll}};
    for (const auto& [sql, statement] : all)
      if (int rc = Prepare(sql, *statement); rc != SQLITE_OK) return rc;
    return SQLITE_OK;
  }

  int Prepare(const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    return rc == SQLITE_OK ? rc : Fail(rc);
  }

  int Fail(int rc) {
    // Copied at once, because the next call on the handle may replace the message. Without a
    // handle only the generic text for the code is available.
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return rc;
  }

  // The first failing step stops the loop and skips the commit, so a batch is stored whole or not
  // at all.
  bool Apply(const std::vector<PrefChange>& changes) {
    int rc = Run(begin.get());
    for (size_t i = 0; rc == SQLITE_OK && i < changes.size(); ++i) rc = Write(changes[i]);
    if (rc == SQLITE_OK) rc = Run(commit.get());
    if (rc == SQLITE_OK) return true;
    // Saves the message before the rollback can overwrite it.
    Fail(rc);
    // Autocommit is back on if BEGIN failed or SQLite already rolled back by itself, as it may on
    // a full disk. A rollback would then be an error.
    if (!sqlite3_get_autocommit(db)) Run(rollback.get());
    return false;
  }

  int Write(const PrefChange& change) {
    // Both statements are reused across changes. Each write binds every parameter of its statement
    // again, so nothing carries over from the previous change. Storing int 5 binds the key, type 0
    // and 5; a delete binds the key alone.
    sqlite3_stmt* statement = change.value ? upsert.get() : remove.get();
    int rc = sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_TRANSIENT);
    if (rc == SQLITE_OK && change.value) rc = sqlite3_bind_int(statement, 2, StoredTypeOf(*change.value));
    if (rc == SQLITE_OK && change.value) rc = BindValue(statement, 3, *change.value);
    return rc == SQLITE_OK ? Run(statement) : rc;
  }
};

SqlitePrefBackend::SqlitePrefBackend(std::filesystem::path file) : file(std::move(file)) { Open(); }

SqlitePrefBackend::~SqlitePrefBackend() = default;

std::string SqlitePrefBackend::Describe() const {
  // Appended rather than '+' on a literal, which trips a false g++ 12 warning.
  std::string quoted(1, '\'');
  quoted += file.string();
  quoted += '\'';
  return quoted;
}

void SqlitePrefBackend::Open() {
  auto fresh = std::make_unique<Connection>();
  const int rc = fresh->Setup(file);
  if (rc == SQLITE_OK) {
    // Assigned only after the whole setup succeeded, so a non-null connection always has its
    // statements ready.
    connection = std::move(fresh);
    return;
  }
  // Copied out because the next line destroys its owner. That also closes the file, which
  // StartOver is about to rename.
  const std::string problem = fresh->error;
  fresh.reset();
  if (MeansUnreadable(rc))
    StartOver(problem);
  else
    Log::Error("Prefs: cannot open " + Describe() + " (" + problem + "); preferences will not be saved");
}

void SqlitePrefBackend::StartOver(std::string_view problem) {
  // LoadAll arrives here with the database still open. `problem` must not point into the
  // connection's own error text, which is freed here; both callers pass a copy.
  connection.reset();
  const std::optional<fs::path> aside = MoveAside(file);
  if (!aside) {
    Log::Error("Prefs: " + Describe() + " is unreadable (" + std::string(problem) +
               ") and could not be moved aside; preferences will not be saved");
    return;
  }
  Log::Error("Prefs: " + Describe() + " is unreadable (" + std::string(problem) + "); moved it to '" + aside->string() +
             "' and starting empty");
  auto fresh = std::make_unique<Connection>();
  // Tried once, so a second failure can't move yet another file aside.
  if (fresh->Setup(file) == SQLITE_OK)
    connection = std::move(fresh);
  else
    Log::Error("Prefs: cannot create " + Describe() + " (" + fresh->error + "); preferences will not be saved");
}

std::map<std::string, PrefValue> SqlitePrefBackend::LoadAll() {
  std::map<std::string, PrefValue> values;
  if (!connection) return values;
  sqlite3_stmt* row = connection->selectAll.get();
  int rc;
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    std::string problem;
    const std::string key = ColumnText(row, 0);
    // A bad row costs only its own key; the remaining rows still load.
    if (std::optional<PrefValue> value = ReadValue(row, problem))
      values.insert_or_assign(key, std::move(*value));
    else
      Log::Warning("Prefs: skipping '" + key + "' in " + Describe() + ": " + problem);
  }
  // Ends the read on every path; an unfinished select would keep its read transaction open.
  sqlite3_reset(row);
  if (rc == SQLITE_DONE) return values;
  connection->Fail(rc);
  const std::string problem = connection->error;
  if (MeansUnreadable(rc))
    StartOver(problem);
  else
    Log::Error("Prefs: cannot read " + Describe() + " (" + problem + "); starting empty");
  // Rows read before the error are dropped too. Unless the store was replaced, the connection
  // stays, so later commits still reach the old file.
  return {};
}

bool SqlitePrefBackend::Commit(const std::vector<PrefChange>& changes) {
  if (!connection) return false;
  const bool ok = connection->Apply(changes);
  // Only the first of a run of failures is logged; a success arms the message again.
  if (!ok && !lastCommitFailed) Log::Error("Prefs: cannot write to " + Describe() + ": " + connection->error);
  lastCommitFailed = !ok;
  return ok;
}

// Destroying the connection finalizes its statements and closes the file. Calling it twice is
// harmless.
void SqlitePrefBackend::Close() { connection.reset(); }

}  // namespace eng
