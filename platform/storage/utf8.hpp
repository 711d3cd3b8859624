#pragma once

#include <string>
#include <string_view>

namespace platform::storage {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Removes a leading UTF-8 byte-order mark.
inline void StripByteOrderMark(std::string& text) {
  if (text.starts_with(kUtf8ByteOrderMark)) text.erase(0, kUtf8ByteOrderMark.size());
}

}  // namespace platform::storage
