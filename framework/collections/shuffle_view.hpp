/*
 * Picks at random from a sequence without moving its elements: begin() collects an iterator to
 * each one, shuffles those, and gives the chosen ones to an Iterator that walks them.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/core/random.hpp"

namespace framework {

// The first `limit` elements of a uniformly random order of the source, drawn anew by every
// begin() (a partial Fisher-Yates shuffle over the source's positions). Yields the source's own
// elements. `random` must outlive the view.
template <std::ranges::view Source>
requires std::ranges::forward_range<Source>
class ShuffleView {
 public:
  struct Sentinel {};

  class Iterator {
   public:
    using iterator_concept = std::input_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = std::ranges::range_value_t<Source>;

    Iterator() = default;

    std::ranges::range_reference_t<Source> operator*() const { return *order_[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    void operator++(int) { ++index_; }

    // A default-constructed iterator has an empty order, so it already equals the end.
    friend bool operator==(const Iterator& it, Sentinel) { return it.index_ >= it.order_.size(); }

   private:
    friend class ShuffleView;
    explicit Iterator(std::vector<std::ranges::iterator_t<Source>> order)
        : order_(std::move(order)) {}

    // These point into the source, so a change that invalidates its iterators also breaks a walk
    // in progress.
    std::vector<std::ranges::iterator_t<Source>> order_;
    std::size_t index_ = 0;
  };

  ShuffleView(Source source, platform::IRandom& random, std::size_t limit)
      : source_(std::move(source)), random_(&random), limit_(limit) {}

  Iterator begin() {
    std::vector<std::ranges::iterator_t<Source>> order;
    // The whole source is walked even for a small limit, since every element must have a chance.
    for (auto it = std::ranges::begin(source_); it != std::ranges::end(source_); ++it) {
      order.push_back(it);
    }
    const std::size_t count = std::min(limit_, order.size());
    for (std::size_t i = 0; i < count; ++i) {
      // Drawing from i upwards leaves placed elements alone, so none repeats. Even the last
      // position makes a draw: three elements without a limit use three.
      const auto j = static_cast<std::size_t>(
          random_->Range(static_cast<int>(i), static_cast<int>(order.size())));
      std::swap(order[i], order[j]);
    }
    // Positions past `count` were not drawn for and are dropped.
    order.resize(count);
    return Iterator(std::move(order));
  }
  Sentinel end() const { return {}; }

 private:
  Source source_;
  platform::IRandom* random_;
  std::size_t limit_;
};

}  // namespace framework
