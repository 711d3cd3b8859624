#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

namespace framework {

class EnumerableExtension {
 public:
  EnumerableExtension() = delete;

  // Calls `action` on every element in order; a throw from the action propagates.
  template <std::ranges::input_range Range, class Action>
  static void ForEach(Range&& source, Action&& action) {
    for (auto&& element : source) std::invoke(action, std::forward<decltype(element)>(element));
  }

  // One pass: (elements for which the predicate holds, the others), both in source order.
  template <std::ranges::input_range Range, class Predicate>
  static auto Split(Range&& source, Predicate&& predicate) {
    using T = std::ranges::range_value_t<Range>;
    std::pair<std::vector<T>, std::vector<T>> parts;
    for (auto&& element : source) {
      if (std::invoke(predicate, std::as_const(element))) {
        parts.first.push_back(std::forward<decltype(element)>(element));
      } else {
        parts.second.push_back(std::forward<decltype(element)>(element));
      }
    }
    return parts;
  }

  // A copy of the sequence that its holders can read but not change.
  template <std::ranges::input_range Range>
  static std::shared_ptr<const std::vector<std::ranges::range_value_t<Range>>> ToReadOnlyCollection(
      Range&& source) {
    auto copy = std::make_shared<std::vector<std::ranges::range_value_t<Range>>>();
    for (auto&& element : source) copy->push_back(std::forward<decltype(element)>(element));
    return copy;
  }
};

}  // namespace framework
