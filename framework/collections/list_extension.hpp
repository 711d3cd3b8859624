#pragma once

#include <cstddef>
#include <iterator>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/collections/shuffle_view.hpp"
#include "platform/core/random.hpp"

namespace framework {

// Random picks and forgiving insertion. The random picks are lazy: every enumeration draws a new
// order from `random`, which must outlive the result. Sources passed as lvalues must outlive it
// too; rvalues are kept by it.
class ListExtension {
 public:
  ListExtension() = delete;

  // Every element, in a new random order at each enumeration.
  template <std::ranges::viewable_range Range>
  requires std::ranges::forward_range<Range>
  static auto ShuffleSource(Range&& source, platform::IRandom& random) {
    return ShuffleView<std::views::all_t<Range>>(std::views::all(std::forward<Range>(source)),
                                                 random, std::numeric_limits<std::size_t>::max());
  }

  // `count` distinct elements in random order; all of them when the source is shorter; none for
  // a count of 0 or less.
  template <std::ranges::viewable_range Range>
  requires std::ranges::forward_range<Range>
  static auto PickRandom(Range&& source, int count, platform::IRandom& random) {
    return ShuffleView<std::views::all_t<Range>>(std::views::all(std::forward<Range>(source)),
                                                 random,
                                                 count > 0 ? static_cast<std::size_t>(count) : 0);
  }

  // One random element (the one PickRandom(source, 1) would give); an empty source throws
  // std::logic_error("Sequence contains no elements").
  template <std::ranges::forward_range Range>
  static std::ranges::range_value_t<Range> PickRandom(Range&& source, platform::IRandom& random) {
    const auto count = std::ranges::distance(source);
    if (count == 0) throw std::logic_error("Sequence contains no elements");
    return *std::ranges::next(std::ranges::begin(source), random.Range(0, static_cast<int>(count)));
  }

  // Inserts at `index` when 0 <= index < size, otherwise appends.
  template <class T, class Item>
  static void TryInsert(std::vector<T>& list, Item&& item, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
      list.insert(list.begin() + index, std::forward<Item>(item));
    } else {
      list.push_back(std::forward<Item>(item));
    }
  }
};

}  // namespace framework
