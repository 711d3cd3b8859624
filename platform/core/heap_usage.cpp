#include "platform/core/heap_usage.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's query (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace platform {

std::size_t HeapBytesInUse() noexcept {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer replaces malloc: the C library's figures would not see its blocks.
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;  // small blocks in use plus the separately mapped ones
#endif
}

}  // namespace platform
