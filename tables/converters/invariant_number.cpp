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
  // Checks the grammar; group separators and a '+' are dropped only when the text has them.
  const std::size_t size = text.size();
  std::size_t i = 0;
  bool plain = true;
  if (i < size && (text[i] == '+' || text[i] == '-')) plain = text[i++] == '-';
  std::size_t digits = 0;
  for (; i < size; ++i) {
    if (IsDigit(text[i])) {
      ++digits;
    } else if (text[i] == ',' && digits > 0) {
      plain = false;
    } else {
      break;
    }
  }
  if (i < size && text[i] == '.') {
    for (++i; i < size && IsDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i < size && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == size || !IsDigit(text[i])) return false;
    while (i < size && IsDigit(text[i])) ++i;
  }
  if (i != size) return false;
  if (plain) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + size, value);
    return error == std::errc() && end == text.data() + size;
  }
  std::string copy;
  copy.reserve(size);
  for (char c : text) {
    if (c != ',' && c != '+') copy.push_back(c);
  }
  const auto [end, error] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
  return error == std::errc() && end == copy.data() + copy.size();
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
