#pragma once

#include <span>

#include "platform/core/ordered_map.hpp"

namespace game {

class GenericTypeExtension {
 public:
  GenericTypeExtension() = delete;

  // How often each value occurs, in the order of first occurrence.
  template <class T>
  static platform::OrderedMap<T, int> GetFrequency(std::span<const T> list) {
    platform::OrderedMap<T, int> frequency;
    for (const T& item : list) {
      if (auto it = frequency.find(item); it != frequency.end()) {
        ++it->second;
      } else {
        frequency.insert_or_assign(item, 1);
      }
    }
    return frequency;
  }
};

}  // namespace game
