#pragma once

#include <functional>
#include <ranges>

#include "framework/collections/enumerable_extension.hpp"

namespace framework {

class TupleExtensions {
 public:
  TupleExtensions() = delete;

  // Calls `action(first, second)` for every pair of the sequence, in order.
  template <std::ranges::input_range Range, class Action>
  static void ForEach(Range&& source, Action&& action) {
    EnumerableExtension::ForEach(std::forward<Range>(source), [&action](auto&& pair) {
      std::invoke(action, pair.first, pair.second);
    });
  }
};

}  // namespace framework
