#pragma once

#include <string>
#include <string_view>

namespace platform::storage {

// The player-preferences store: strings and integers by key. Changes are kept in memory and
// written to disk together by Save.
class IPlayerPrefs {
 public:
  virtual ~IPlayerPrefs() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  // The value, or `defaultValue` when the key is absent or holds the other kind of value.
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  // Writes every change since the last save as one all-or-nothing step. On failure the console
  // says why, the changes stay pending for the next Save, and the answer is false.
  virtual bool Save() = 0;
};

}  // namespace platform::storage
