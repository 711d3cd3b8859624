#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/json.hpp"
#include "platform/core/ordered_map.hpp"

namespace services {

// A dictionary stored as two parallel arrays, "keys" and "values", as the authored settings
// assets hold it. Entries enumerate in insertion order.
template <class K, class V, class Hash = std::hash<K>>
class SerializableDictionary : public platform::OrderedMap<K, V, Hash> {
 public:
  // Fills the arrays from the entries, in enumeration order.
  void OnBeforeSerialize() {
    keys.emplace();
    values.emplace();
    for (const auto& [key, value] : *this) {
      keys->push_back(key);
      values->push_back(value);
    }
  }

  // Only when both arrays exist with the same length: the entries become key i -> value i (a
  // repeated key keeps the last value) and the arrays are dropped. Otherwise everything stays.
  void OnAfterDeserialize() {
    if (!keys || !values || keys->size() != values->size()) return;
    this->clear();
    for (std::size_t i = 0; i < keys->size(); ++i) this->insert_or_assign((*keys)[i], (*values)[i]);
    keys.reset();
    values.reset();
  }

  std::optional<std::vector<K>> keys;
  std::optional<std::vector<V>> values;
};

}  // namespace services

template <class K, class V, class Hash>
struct platform::JsonAdapter<services::SerializableDictionary<K, V, Hash>> {
  using Dictionary = services::SerializableDictionary<K, V, Hash>;

  static Json Write(const Dictionary& dictionary) {
    Dictionary copy = dictionary;
    copy.OnBeforeSerialize();
    return Json{{"keys", ToJson(*copy.keys)}, {"values", ToJson(*copy.values)}};
  }

  static void Read(const Json& json, Dictionary& dictionary) {
    if (json.is_null()) return;
    if (!json.is_object()) throw JsonError("", "expected an object with keys and values");
    ReadArray(json, "keys", dictionary.keys);
    ReadArray(json, "values", dictionary.values);
    dictionary.OnAfterDeserialize();
  }

 private:
  template <class T>
  static void ReadArray(const Json& json, const char* name, std::optional<std::vector<T>>& into) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) return;
    try {
      into = FromJson<std::vector<T>>(*found);
    } catch (const JsonError& error) {
      throw error.Within(name);
    }
  }
};
