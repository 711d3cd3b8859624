#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

namespace tables {

// Number parsing in the invariant culture, independent of the process locale.

// The white space that number styles allow around a number: tab, LF, VT, FF, CR and space.
inline std::string_view TrimNumberWhiteSpace(std::string_view text) {
  const auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && white(text.front())) text.remove_prefix(1);
  while (!text.empty() && white(text.back())) text.remove_suffix(1);
  return text;
}

// Equal letter by letter, ASCII letters compared without regard to case.
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The integer style: optional white space around, an optional leading sign, decimal digits, and
// a value within T's range ("-0" is allowed for unsigned types).
template <typename T>
requires std::is_integral_v<T>
bool ParseIntegerStyle(std::string_view text, T& value) {
  text = TrimNumberWhiteSpace(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  std::uint64_t magnitude = 0;
  if (text.size() <= 19) {  // cannot overflow
    for (const char c : text) {
      if (c < '0' || c > '9') return false;
      magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    }
  } else {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return false;
  }
  if (negative) {
    if (magnitude == 0) {
      value = 0;
      return true;
    }
    if constexpr (std::is_signed_v<T>) {
      // -2^63 is the largest magnitude a signed 64-bit value takes.
      if (magnitude - 1 > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
      value = static_cast<T>(-static_cast<T>(magnitude - 1) - 1);
      return true;
    } else {
      return false;
    }
  }
  if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
  value = static_cast<T>(magnitude);
  return true;
}

// The floating style with group separators: optional white space around, an optional leading
// sign, digits with ',' group separators after the first digit, a '.' and fraction digits, an
// exponent; or "Infinity", "-Infinity" and "NaN".
bool ParseFloatStyle(std::string_view text, double& value);
bool ParseFloatStyle(std::string_view text, float& value);

}  // namespace tables
