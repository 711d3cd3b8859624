/*
 * Awaits the tasks one by one and holds back the first failure until the last has ended.
 */
#include "platform/core/awaitables.hpp"

namespace platform {

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  for (auto& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace platform
