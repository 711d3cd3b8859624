#pragma once

#include <queue>
#include <utility>

namespace framework {

class CollectionExtensions {
 public:
  CollectionExtensions() = delete;

  // Removes and returns the head of the queue; an empty queue gives T{} and stays as it is.
  template <class T, class Container>
  static T DequeueOrDefault(std::queue<T, Container>& queue) {
    if (queue.empty()) return T{};
    T head = std::move(queue.front());
    queue.pop();
    return head;
  }
};

}  // namespace framework
