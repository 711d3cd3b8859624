/*
 * Gives each call the next number from one atomic counter, starting at zero.
 */
#include "platform/di/type_key.hpp"

#include <atomic>

namespace platform::di::detail {

std::uint32_t NextTypeIndex() {
  static std::atomic<std::uint32_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace platform::di::detail
