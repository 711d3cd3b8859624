#pragma once

namespace framework {

class DictionaryExtension {
 public:
  DictionaryExtension() = delete;

  // A new map with the same keys and values (values are copied as values: shared pointers share).
  template <class Map>
  static Map Copy(const Map& source) {
    return Map(source);
  }

  // The same, where a missing source gives a new empty map.
  template <class Map>
  static Map Copy(const Map* source) {
    return source ? Map(*source) : Map();
  }
};

}  // namespace framework
