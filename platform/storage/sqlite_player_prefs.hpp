#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/player_prefs.hpp"

namespace platform::storage {

class AppPaths;

// The player-preferences store in an SQLite database. Every value is read into memory when the
// store opens; Save writes the changed keys in one transaction (write-ahead log, synced), so a
// process killed at any moment leaves the last completed save intact. A database that SQLite
// finds damaged (not a database, a malformed image, a failed integrity check) is moved aside as
// "<file>.broken-<UTC time>" and a fresh one is started, with an error on the console; any other
// failure to open (no permission, a read-only folder, a folder at its path, a full disk, a lock
// held elsewhere) throws std::runtime_error naming the file and the cause, and leaves the file
// untouched. A stored integer outside the range of int reads as absent, with a warning. Changes
// still pending when the store is destroyed are saved then. Main thread only.
class SqlitePlayerPrefs final : public IPlayerPrefs {
 public:
  static constexpr std::string_view kFileName = "player_prefs.sqlite";

  explicit SqlitePlayerPrefs(const std::filesystem::path& file);
  // The store in the data folder (created when missing).
  static std::unique_ptr<SqlitePlayerPrefs> Open(const AppPaths& paths);
  ~SqlitePlayerPrefs() override;
  SqlitePlayerPrefs(const SqlitePlayerPrefs&) = delete;
  SqlitePlayerPrefs& operator=(const SqlitePlayerPrefs&) = delete;

  bool HasKey(std::string_view key) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetString(std::string_view key, std::string_view value) override;
  void SetInt(std::string_view key, int value) override;
  void DeleteKey(std::string_view key) override;
  bool Save() override;

  // Keys changed since the last successful save.
  std::size_t PendingChanges() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::storage
