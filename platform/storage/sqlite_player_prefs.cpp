/*
 * Keeps the preferences in a map in memory, backed by an SQLite table. Opening sets up the log,
 * checks the database, loads the rows and then prepares the two write statements; a corrupt file
 * is moved aside and opening is tried once more. Setters and deletions alter the map and note the
 * key as changed, and getters read the map alone. Save writes the noted keys in one transaction
 * and forgets them after the commit, so a failed save can be repeated.
 */
#include "platform/storage/sqlite_player_prefs.hpp"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <variant>

#include "platform/core/console.hpp"
#include "platform/storage/app_paths.hpp"
#include "platform/storage/string_map.hpp"

namespace platform::storage {
namespace {

// Carries the SQLite result code beside the message, so the constructor can tell damage from other
// failures.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};

// Without a connection the text comes from the code alone. The message is copied into the
// exception, so it outlives the connection.
[[noreturn]] void Fail(sqlite3* db, int code, std::string_view doing) {
  std::string cause = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  // SQLite says "unable to open database file"; the system's reason says why.
  if (const int system = db ? sqlite3_system_errno(db) : 0; system != 0) {
    cause += fmt::format(" ({})", std::strerror(system));
  }
  throw SqliteError(code, fmt::format("{}: {}", doing, cause));
}

void Exec(sqlite3* db, const char* sql) {
  if (int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) Fail(db, rc, sql);
}

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    // On failure the destructor does not run, but SQLite leaves stmt_ null, so there is nothing to
    // finalize.
    if (int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
        rc != SQLITE_OK) {
      Fail(db, rc, sql);
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  sqlite3_stmt* Get() const { return stmt_; }
  // Steps once; true while rows come.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, rc, sqlite3_sql(stmt_));
  }
  // Makes the statement ready for new values. Clearing the bindings also drops the pointers to
  // text that Write bound without copying.
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// A database that SQLite opened and found damaged or not a database at all: the only failure
// that sets the file aside. Anything else (no permission, a read-only folder, a folder in its
// place, a full disk, another process holding it) leaves the file as it is.
bool IsCorrupt(int code) {
  // The low byte of an extended code is its primary code: 267 (0x10B) gives 11, SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

using Value = std::variant<std::string, int>;

}  // namespace

struct SqlitePlayerPrefs::Impl {
  std::filesystem::path file;
  sqlite3* db = nullptr;
  std::unique_ptr<Statement> upsert;
  std::unique_ptr<Statement> erase;
  // The current state, unsaved changes included.
  StringMap<Value> values;
  // Holds keys alone; Write looks up the value at save time, so several changes to one key cost
  // one write.
  StringSet changed;

  ~Impl() { Close(); }

  // The statements go first because sqlite3_close refuses to close a connection that still has
  // them. Closing a null connection does nothing, so a repeated call is harmless.
  void Close() {
    upsert.reset();
    erase.reset();
    sqlite3_close(db);
    db = nullptr;
  }

  void Open() {
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc, "open");
    sqlite3_extended_result_codes(db, 1);
    // Waits up to five seconds for a lock held elsewhere before reporting that the database is
    // busy.
    sqlite3_busy_timeout(db, 5000);
    // 8 KB pages hold three 2 KB records where 4 KB pages hold one: a save writes half as much.
    Exec(db, "PRAGMA page_size=8192");
    // One synced append to the log per save; the database file is updated at checkpoints.
    if (Statement wal(db, "PRAGMA journal_mode=WAL"); !wal.Step() || WalText(wal) != "wal") {
      // Without the log a save is not all-or-nothing; a read-only folder ends up here.
      throw SqliteError(SQLITE_CANTOPEN, "the write-ahead log cannot be created");
    }
    // With the write-ahead log, this level syncs the log at every commit, so a finished save also
    // survives a power cut.
    Exec(db, "PRAGMA synchronous=FULL");
    Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    CheckIntegrity();
    Load();
    upsert = std::make_unique<Statement>(db,
                                         "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                                         "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    erase = std::make_unique<Statement>(db, "DELETE FROM prefs WHERE key = ?1");
  }

  static std::string WalText(const Statement& statement) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.Get(), 0));
    return text ? text : "";
  }

  void CheckIntegrity() {
    Statement check(db, "PRAGMA quick_check");
    std::string verdict;
    // Runs through all the rows but keeps the first: a sound database gives the single row "ok", a
    // damaged one a list of problems.
    while (check.Step()) {
      if (verdict.empty())
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
    }
    if (verdict != "ok") throw SqliteError(SQLITE_CORRUPT, "integrity check: " + verdict);
  }

  void Load() {
    Statement select(db, "SELECT key, value FROM prefs");
    while (select.Step()) {
      auto* stmt = select.Get();
      // Using the byte count keeps a key whole even if it contains a zero character.
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                      static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
      if (sqlite3_column_type(stmt, 1) == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(stmt, 1);
        if (!std::in_range<int>(number)) {
          // Never another number: the key reads as absent until it is set again.
          Console::LogWarning(fmt::format(
              "Player preferences at {}: the value {} of '{}' does not fit in an integer; "
              "it is read as absent",
              file.string(), number, key));
          continue;
        }
        values.insert_or_assign(std::move(key), static_cast<int>(number));
      } else {
        // Anything but an integer is read as text, so a stored 1.5 becomes "1.5". The text is
        // fetched before its length because the conversion can change the byte count.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        values.insert_or_assign(
            std::move(key),
            std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1))));
      }
    }
  }

  void MoveAside(const std::string& reason) {
    Close();
    auto stamp =
        fmt::format("{:%Y%m%dT%H%M%SZ}",
                    std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    std::filesystem::path aside = file.string() + ".broken-" + stamp;
    // The stamp counts whole seconds, so a second file set aside in the same second gets "-2" at
    // the end, and the next "-3".
    for (int n = 2; std::filesystem::exists(aside); ++n) {
      aside = fmt::format("{}.broken-{}-{}", file.string(), stamp, n);
    }
    std::filesystem::rename(file, aside);
    // The log and index files belong to the database moved aside.
    for (const char* suffix : {"-wal", "-shm"}) {
      std::filesystem::path companion = file.string() + suffix;
      std::error_code ignored;
      if (std::filesystem::exists(companion, ignored)) {
        std::filesystem::rename(companion, aside.string() + suffix, ignored);
      }
    }
    Console::LogError(fmt::format(
        "Player preferences at {} could not be opened ({}); moved to {} and started fresh",
        file.string(), reason, aside.string()));
  }

  // Brings one row in line with the map: a key that is gone is deleted, another is inserted or
  // updated. A key set and then deleted between saves results in one DELETE, which is harmless if
  // the row never existed.
  void Write(const std::string& key) {
    auto it = values.find(key);
    Statement& stmt = it == values.end() ? *erase : *upsert;
    sqlite3_stmt* s = stmt.Get();
    // SQLITE_STATIC means SQLite does not copy the bytes; they belong to the key set and the map,
    // which must stay unchanged until Reset.
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (it != values.end()) {
      if (const int* number = std::get_if<int>(&it->second)) {
        sqlite3_bind_int(s, 2, *number);
      } else {
        const auto& text = std::get<std::string>(it->second);
        sqlite3_bind_text(s, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    stmt.Step();
    stmt.Reset();
  }

  // Setting an equal value leaves the key unmarked and so costs no write. The kind counts too:
  // replacing the integer 1 with the string "1" is a change.
  void Set(std::string_view key, Value value) {
    auto it = values.find(key);
    if (it == values.end()) {
      values.emplace(std::string(key), std::move(value));
    } else if (it->second == value) {
      return;
    } else {
      it->second = std::move(value);
    }
    if (changed.find(key) == changed.end()) changed.emplace(key);
  }
};

SqlitePlayerPrefs::SqlitePlayerPrefs(const std::filesystem::path& file)
    : impl_(std::make_unique<Impl>()) {
  impl_->file = file;
  try {
    // The inner handler deals with damage and retries once. An SqliteError from the second
    // attempt, even for damage, reaches the outer handler and is reported.
    try {
      impl_->Open();
    } catch (const SqliteError& e) {
      if (!IsCorrupt(e.Code())) throw;
      // Load may have read some rows before the damage showed; they must not mix with the fresh
      // store.
      impl_->values.clear();
      impl_->MoveAside(e.what());
      impl_->Open();
    }
  } catch (const SqliteError& e) {
    impl_->Close();
    throw std::runtime_error(
        fmt::format("Player preferences at {} cannot be opened: {}", file.string(), e.what()));
  }
}

std::unique_ptr<SqlitePlayerPrefs> SqlitePlayerPrefs::Open(const AppPaths& paths) {
  paths.EnsureDataDir();
  return std::make_unique<SqlitePlayerPrefs>(paths.DataDir() / kFileName);
}

SqlitePlayerPrefs::~SqlitePlayerPrefs() {
  if (!impl_->changed.empty()) Save();
}

bool SqlitePlayerPrefs::HasKey(std::string_view key) const {
  return impl_->values.find(key) != impl_->values.end();
}

std::string SqlitePlayerPrefs::GetString(std::string_view key,
                                         std::string_view defaultValue) const {
  auto it = impl_->values.find(key);
  if (it != impl_->values.end()) {
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
  }
  return std::string(defaultValue);
}

int SqlitePlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
  auto it = impl_->values.find(key);
  if (it != impl_->values.end()) {
    if (const int* number = std::get_if<int>(&it->second)) return *number;
  }
  return defaultValue;
}

void SqlitePlayerPrefs::SetString(std::string_view key, std::string_view value) {
  impl_->Set(key, std::string(value));
}

void SqlitePlayerPrefs::SetInt(std::string_view key, int value) { impl_->Set(key, value); }

void SqlitePlayerPrefs::DeleteKey(std::string_view key) {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return;
  impl_->values.erase(it);
  // The key is noted although it has left the map; that absence is what makes Write delete the
  // row.
  if (impl_->changed.find(key) == impl_->changed.end()) impl_->changed.emplace(key);
}

bool SqlitePlayerPrefs::Save() {
  if (impl_->changed.empty()) return true;
  sqlite3* db = impl_->db;
  try {
    // Takes the write lock at once, so a competing writer shows up here and not midway through the
    // keys. If this fails, no transaction is open and the rollback below is skipped.
    Exec(db, "BEGIN IMMEDIATE");
    try {
      for (const auto& key : impl_->changed) impl_->Write(key);
      Exec(db, "COMMIT");
    } catch (...) {
      // A failed Step leaves Write before its own Reset, so both statements are reset here, ahead
      // of the rollback and the next save.
      impl_->upsert->Reset();
      impl_->erase->Reset();
      // Called directly, not through Exec, so that a failing rollback cannot replace the original
      // error. SQLite may already have rolled back by itself.
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  } catch (const SqliteError& e) {
    Console::LogError(
        fmt::format("Could not save player preferences to {}: {}", impl_->file.string(), e.what()));
    return false;
  }
  // Must follow the commit: clearing earlier would lose track of the changes if the save failed.
  impl_->changed.clear();
  return true;
}

std::size_t SqlitePlayerPrefs::PendingChanges() const { return impl_->changed.size(); }

}  // namespace platform::storage
