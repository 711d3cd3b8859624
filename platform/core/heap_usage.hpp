#pragma once

#include <cstddef>

namespace platform {

// The bytes the process's heap allocator has handed out and not yet taken back, from every
// thread: the sanitizer allocator's own count in a sanitized build, else the C library's. A
// figure to compare over time (leaks, growth), not a budget.
std::size_t HeapBytesInUse() noexcept;

}  // namespace platform
