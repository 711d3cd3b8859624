#include "tables/converters/invariant_number.hpp"

#include <limits>
#include <string>

namespace tables {
namespace {

bool IsNumberWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <typename T>
bool ParseFloat(std::string_view text, T& value) {
  text = TrimNumberWhiteSpace(text);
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
  // Checks the grammar and copies the number without its group separators and '+'.
  char small[64];
  std::string large;
  char* out = small;
  if (text.size() >= sizeof small) {
    large.resize(text.size());
    out = large.data();
  }
  const char* const begin = out;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') *out++ = '-';
    ++i;
  }
  std::size_t digits = 0;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      *out++ = text[i];
      ++digits;
    } else if (text[i] != ',' || digits == 0) {
      break;
    }
  }
  if (i < text.size() && text[i] == '.') {
    *out++ = '.';
    for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits) *out++ = text[i];
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    *out++ = 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      if (text[i] == '-') *out++ = '-';
      ++i;
    }
    if (i == text.size() || !IsDigit(text[i])) return false;
    for (; i < text.size() && IsDigit(text[i]); ++i) *out++ = text[i];
  }
  if (i != text.size()) return false;
  const auto [end, error] = std::from_chars(begin, out, value);
  return error == std::errc() && end == out;
}

}  // namespace

std::string_view TrimNumberWhiteSpace(std::string_view text) {
  while (!text.empty() && IsNumberWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsNumberWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool ParseFloatStyle(std::string_view text, double& value) { return ParseFloat(text, value); }
bool ParseFloatStyle(std::string_view text, float& value) { return ParseFloat(text, value); }

}  // namespace tables
