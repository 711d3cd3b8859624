#pragma once

#include <utility>

namespace framework {

class DictionaryExtensions {
 public:
  DictionaryExtensions() = delete;

  // The value under `key`; when the key is absent, `factory()` is called once and its result
  // stored first. The factory is not called when the key is present.
  template <class Map, class Key, class Factory>
  static typename Map::mapped_type& GetOrAdd(Map& dictionary, const Key& key, Factory&& factory) {
    auto found = dictionary.find(key);
    if (found == dictionary.end()) {
      found = dictionary.emplace(key, std::forward<Factory>(factory)()).first;
    }
    return found->second;
  }
};

}  // namespace framework
