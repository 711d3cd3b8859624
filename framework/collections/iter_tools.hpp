#pragma once

#include <ranges>
#include <utility>

#include "framework/collections/zip_view.hpp"

namespace framework {

// Walking sequences in step. All lazy; sources passed as lvalues must outlive the result, sources
// passed as rvalues are kept by it.
class IterTools {
 public:
  IterTools() = delete;

  // (first, second) pairs of references into the sources, until the shorter one ends.
  template <std::ranges::viewable_range First, std::ranges::viewable_range Second>
  static auto Zip(First&& first, Second&& second) {
    return Zip(std::forward<First>(first), std::forward<Second>(second), MakePair<First, Second>());
  }

  template <std::ranges::viewable_range First, std::ranges::viewable_range Second, class Selector>
  static auto Zip(First&& first, Second&& second, Selector selector) {
    return ZipView<false, Selector, std::views::all_t<First>, std::views::all_t<Second>>(
        std::move(selector), std::views::all(std::forward<First>(first)),
        std::views::all(std::forward<Second>(second)));
  }

  template <std::ranges::viewable_range First, std::ranges::viewable_range Second,
            std::ranges::viewable_range Third, class Selector>
  static auto Zip(First&& first, Second&& second, Third&& third, Selector selector) {
    return ZipView<false, Selector, std::views::all_t<First>, std::views::all_t<Second>,
                   std::views::all_t<Third>>(
        std::move(selector), std::views::all(std::forward<First>(first)),
        std::views::all(std::forward<Second>(second)), std::views::all(std::forward<Third>(third)));
  }

  // Like Zip, but throws std::logic_error("The number of items is different") on unequal lengths.
  template <std::ranges::viewable_range First, std::ranges::viewable_range Second>
  static auto StrictZip(First&& first, Second&& second) {
    return StrictZip(std::forward<First>(first), std::forward<Second>(second),
                     MakePair<First, Second>());
  }

  template <std::ranges::viewable_range First, std::ranges::viewable_range Second, class Selector>
  static auto StrictZip(First&& first, Second&& second, Selector selector) {
    return ZipView<true, Selector, std::views::all_t<First>, std::views::all_t<Second>>(
        std::move(selector), std::views::all(std::forward<First>(first)),
        std::views::all(std::forward<Second>(second)));
  }

 private:
  template <class First, class Second>
  static auto MakePair() {
    using A = std::ranges::range_reference_t<std::views::all_t<First>>;
    using B = std::ranges::range_reference_t<std::views::all_t<Second>>;
    return [](A a, B b) { return std::pair<A, B>(std::forward<A>(a), std::forward<B>(b)); };
  }
};

}  // namespace framework
