/*
 * Gives vectors an in-order ForEach and a search by predicate. Both ForEach forms pass the list on
 * as an lvalue to EnumerableExtension, which does the looping.
 */
#pragma once

#include <functional>
#include <vector>

#include "framework/collections/enumerable_extension.hpp"

namespace framework {

class ListExtensions {
 public:
  ListExtensions() = delete;

  // The action receives non-const elements and may change them in place.
  template <class T, class Action>
  static void ForEach(std::vector<T>& list, Action&& action) {
    EnumerableExtension::ForEach(list, std::forward<Action>(action));
  }

  // Chosen for const lists and temporaries; the action sees const elements.
  template <class T, class Action>
  static void ForEach(const std::vector<T>& list, Action&& action) {
    EnumerableExtension::ForEach(list, std::forward<Action>(action));
  }

  // The position of the first element for which the predicate holds; -1 when none does.
  template <class T, class Predicate>
  static int FirstIndex(const std::vector<T>& list, Predicate&& predicate) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (std::invoke(predicate, list[i])) return static_cast<int>(i);
    }
    return -1;
  }
};

}  // namespace framework
