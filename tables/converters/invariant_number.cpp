/*
 * Turns text into a double or float, trying the cheapest route first: one exact division for short
 * decimals, then the words for infinity and NaN, then a full grammar check followed by
 * std::from_chars. Both public overloads share one template, which trims the text before any route
 * sees it. Failure is a false return with the value left unwritten, so a caller can try something
 * else.
 */
#include "tables/converters/invariant_number.hpp"

#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

namespace tables {
namespace {

template <typename T>
bool ParseSpecialWord(std::string_view text, T& value) {
  if (EqualsIgnoreCase(text, "Infinity") || EqualsIgnoreCase(text, "+Infinity")) {
    value = std::numeric_limits<T>::infinity();
    return true;
  }
  if (EqualsIgnoreCase(text, "-Infinity")) {
    value = -std::numeric_limits<T>::infinity();
    return true;
  }
  if (EqualsIgnoreCase(text, "NaN")) {
    value = std::numeric_limits<T>::quiet_NaN();
    return true;
  }
  return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimals whose digits and fraction fit these bounds are one division of two exactly held
// numbers, correctly rounded as from_chars would round the text.
template <typename T>
struct ExactDecimal;
template <>
struct ExactDecimal<double> {
  // A double holds every integer up to 2^53 exactly, and powers of ten up to 10^22, because 5^22
  // is below 2^53.
  static constexpr std::uint64_t kMaxMantissa = std::uint64_t{1} << 53;
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
};
template <>
struct ExactDecimal<float> {
  // The same rule for float: integers up to 2^24, and powers up to 10^10, because 5^10 is below
  // 2^24.
  static constexpr std::uint64_t kMaxMantissa = std::uint64_t{1} << 24;
  static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                      1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
};

// The common case in one pass: an optional '-', digits and at most one '.', with at least one
// digit, whose value fits the exact bounds. False for anything else (the full grammar then
// decides).
template <typename T>
bool ParseExactDecimal(std::string_view text, T& value) {
  // Reads the first character unchecked, so the caller must rule out empty text.
  const bool negative = text[0] == '-';
  std::uint64_t mantissa = 0;
  std::size_t digits = 0;
  std::size_t fraction = 0;
  bool inFraction = false;
  for (std::size_t i = negative; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !inFraction) {
      inFraction = true;
      continue;
    }
    // Nineteen digits always fit 64 bits, so the mantissa cannot wrap; leading zeros count towards
    // the limit too.
    if (!IsDigit(c) || ++digits > 19) return false;
    mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
    fraction += inFraction;
  }
  if (digits == 0 || mantissa > ExactDecimal<T>::kMaxMantissa ||
      fraction >= std::size(ExactDecimal<T>::kPowers)) {
    return false;
  }
  // "12.5" gives mantissa 125 and fraction 1, hence 125 / 10.
  const T magnitude = static_cast<T>(mantissa) / ExactDecimal<T>::kPowers[fraction];
  // Negating the finished magnitude keeps the sign of "-0".
  value = negative ? -magnitude : magnitude;
  return true;
}

template <typename T>
bool ParseFloat(std::string_view text, T& value) {
  text = TrimNumberWhiteSpace(text);
  if (text.empty()) return false;
  if (ParseExactDecimal(text, value)) return true;
  if (!IsDigit(text[0]) && text[0] != '.' && ParseSpecialWord(text, value)) return true;
  // Checks the grammar; group separators and a '+' are dropped only when the text has them.
  const std::size_t size = text.size();
  std::size_t i = 0;
  bool plain = true;
  // std::from_chars takes a leading '-' but no leading '+', so a '+' forces the copy below.
  if (i < size && (text[i] == '+' || text[i] == '-')) plain = text[i++] == '-';
  std::size_t digits = 0;
  for (; i < size; ++i) {
    if (IsDigit(text[i])) {
      ++digits;
    } else if (text[i] == ',' && digits > 0) {
      // Group sizes are not checked: "1,,5" passes as 15, while ",5" stops here with no digits and
      // fails.
      plain = false;
    } else {
      break;
    }
  }
  if (i < size && text[i] == '.') {
    // Both sides of the point share one digit count, so "5." and ".5" pass and "." fails.
    for (++i; i < size && IsDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i < size && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
    // An exponent needs a digit: "1e" and "1e+" are refused.
    if (i == size || !IsDigit(text[i])) return false;
    while (i < size && IsDigit(text[i])) ++i;
  }
  // Leftover text fails here, such as a comma after the point in "1.5,0".
  if (i != size) return false;
  if (plain) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + size, value);
    // A value out of range, such as "1e999", is an error and leaves the target unchanged.
    return error == std::errc() && end == text.data() + size;
  }
  std::string copy;
  copy.reserve(size);
  for (char c : text) {
    // This drops an exponent's '+' as well, which keeps its meaning: "+1,000e+2" becomes "1000e2".
    if (c != ',' && c != '+') copy.push_back(c);
  }
  const auto [end, error] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
  return error == std::errc() && end == copy.data() + copy.size();
}

}  // namespace

bool ParseFloatStyle(std::string_view text, double& value) { return ParseFloat(text, value); }
bool ParseFloatStyle(std::string_view text, float& value) { return ParseFloat(text, value); }

}  // namespace tables
