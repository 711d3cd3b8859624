#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

namespace framework {

// Walks several sequences in step and yields selector(current elements...) for each step. Lazy:
// every begin() starts the sources over. Loose: ends with the shortest source, advancing each
// source only while the ones before it still had an element. Strict: advances all of them and
// throws std::logic_error("The number of items is different") when some end before the others
// (the elements before that have been yielded).
template <bool Strict, class Selector, std::ranges::view... Views>
class ZipView {
 public:
  struct Sentinel {};

  class Iterator {
   public:
    using iterator_concept = std::input_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = std::remove_cvref_t<
        std::invoke_result_t<Selector&, std::ranges::range_reference_t<Views>...>>;

    Iterator() = default;

    decltype(auto) operator*() const {
      return std::apply(
          [this](auto&... it) -> decltype(auto) { return std::invoke(*selector_, *it...); },
          current_);
    }

    Iterator& operator++() {
      Step([](auto& it) { ++it; });
      return *this;
    }
    void operator++(int) { ++*this; }

    friend bool operator==(const Iterator& it, Sentinel) { return it.done_; }

   private:
    friend class ZipView;

    Iterator(ZipView& view)
        : current_(std::apply([](auto&... v) { return std::tuple(std::ranges::begin(v)...); },
                              view.views_)),
          ends_(std::apply([](auto&... v) { return std::tuple(std::ranges::end(v)...); },
                           view.views_)),
          selector_(&view.selector_) {
      Step([](auto&) {});
    }

    // Moves each source with `advance` and sees which ones still have an element.
    template <class Advance>
    void Step(Advance advance) {
      if constexpr (Strict) {
        std::size_t ended = 0;
        ForEachSource([&](auto& it, auto& end) {
          advance(it);
          if (it == end) ++ended;
          return true;
        });
        if (ended != 0 && ended != sizeof...(Views)) {
          throw std::logic_error("The number of items is different");
        }
        done_ = ended != 0;
      } else {
        done_ = false;
        ForEachSource([&](auto& it, auto& end) {
          advance(it);
          done_ = it == end;
          return !done_;
        });
      }
    }

    // Calls visit(iterator, end) for the sources in order while it returns true.
    template <class Visit>
    void ForEachSource(Visit visit) {
      [&]<std::size_t... I>(std::index_sequence<I...>) {
        (visit(std::get<I>(current_), std::get<I>(ends_)) && ...);
      }
      (std::index_sequence_for<Views...>{});
    }

    std::tuple<std::ranges::iterator_t<Views>...> current_;
    std::tuple<std::ranges::sentinel_t<Views>...> ends_;
    Selector* selector_ = nullptr;
    bool done_ = true;
  };

  ZipView(Selector selector, Views... views)
      : views_(std::move(views)...), selector_(std::move(selector)) {}

  Iterator begin() { return Iterator(*this); }
  Sentinel end() const { return {}; }

 private:
  std::tuple<Views...> views_;
  Selector selector_;
};

}  // namespace framework
