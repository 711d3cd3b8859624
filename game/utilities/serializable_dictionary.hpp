#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "platform/core/json.hpp"
#include "platform/core/ordered_map.hpp"

namespace game {

// A dictionary that the scene and prefab files store as two lists, "keys" and "values": before
// it is written both lists are refilled from the pairs in order; after it is read the dictionary
// is refilled pair by pair from them. Lists of different lengths throw; a repeated key throws the
// dictionary's duplicate-key error.
template <class TKey, class TValue>
class SerializableDictionary : public platform::OrderedMap<TKey, TValue> {
 public:
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  void OnAfterDeserialize() {
    this->clear();
    if (keys.size() != values.size()) {
      throw std::invalid_argument(
          fmt::format("The number of keys ({0}) must match the number of values ({1}) in "
                      "SerializableDictionary.",
                      keys.size(), values.size()));
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (this->contains(keys[i])) {
        throw std::invalid_argument("An item with the same key has already been added.");
      }
      this->insert_or_assign(keys[i], values[i]);
    }
  }

  std::vector<TKey> keys;
  std::vector<TValue> values;
};

}  // namespace game

template <class TKey, class TValue>
struct platform::JsonAdapter<game::SerializableDictionary<TKey, TValue>> {
  static Json Write(const game::SerializableDictionary<TKey, TValue>& dictionary) {
    auto copy = dictionary;
    copy.OnBeforeSerialize();
    return {{"keys", ToJson(copy.keys)}, {"values", ToJson(copy.values)}};
  }
  static void Read(const Json& json, game::SerializableDictionary<TKey, TValue>& dictionary) {
    dictionary.keys.clear();
    dictionary.values.clear();
    if (auto it = json.find("keys"); it != json.end()) FromJsonInto(*it, dictionary.keys);
    if (auto it = json.find("values"); it != json.end()) FromJsonInto(*it, dictionary.values);
    dictionary.OnAfterDeserialize();
  }
};
