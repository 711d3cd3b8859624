#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/random.hpp"

namespace platform {

// A 128-bit identifier, bytes in text order.
class Guid {
 public:
  constexpr Guid() = default;  // all zero
  constexpr explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

  // A random (version 4) GUID: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" with y in 8, 9, a, b.
  static Guid NewGuid(IRandom& random);
  // The N, D, B and P forms ("0123...", "0123-...", "{...}", "(...)"), hex digits in any case.
  static std::optional<Guid> TryParse(std::string_view text);

  // 'D': 36 characters, lower-case, hyphenated; 'N': 32 lower-case hex digits; 'B' and 'P': the
  // D form in braces or parentheses. Other formats throw std::invalid_argument.
  std::string ToString(char format = 'D') const;

  const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }
  friend bool operator==(const Guid&, const Guid&) = default;

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace platform
