/*
 * Stores preferences in a map whose values are either a string or an int, so they last only as
 * long as the object. Setters replace both value and type, and getters return a value only when
 * its type matches.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/player_prefs.hpp"

namespace services::testing {

// Player preferences held in memory, for tests.
class MemoryPlayerPrefs final : public platform::storage::IPlayerPrefs {
 public:
  bool HasKey(std::string_view key) const override { return values_.contains(std::string(key)); }
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override {
    auto found = values_.find(std::string(key));
    // An int under this key counts as absent: after SetInt("level", 3), GetString("level", "x")
    // gives "x".
    if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) {
      return std::string(defaultValue);
    }
    return std::get<std::string>(found->second);
  }
  int GetInt(std::string_view key, int defaultValue = 0) const override {
    auto found = values_.find(std::string(key));
    if (found == values_.end() || !std::holds_alternative<int>(found->second)) return defaultValue;
    return std::get<int>(found->second);
  }
  void SetString(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = std::string(value);
  }
  void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
  void DeleteKey(std::string_view key) override { values_.erase(std::string(key)); }
  // Setters have already changed the map, so there is nothing to write and this reports success.
  bool Save() override { return true; }

 private:
  std::map<std::string, std::variant<std::string, int>> values_;
};

}  // namespace services::testing
