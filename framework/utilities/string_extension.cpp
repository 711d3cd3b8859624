/*
 * Both conversions build a new string byte by byte with the same ASCII helpers, so the bytes of
 * multi-byte UTF-8 characters come through whole.
 */
#include "framework/utilities/string_extension.hpp"

namespace framework {
namespace {

bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
char ToAsciiLower(char c) { return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string StringExtension::ToSnakeCase(std::string_view str) {
  std::string result;
  // Only a guess at the underscores needed; "ABC" becomes the longer "a_b_c" and the string grows
  // by itself.
  result.reserve(str.size() + str.size() / 2);
  for (std::size_t i = 0; i < str.size(); ++i) {
    if (i > 0 && IsAsciiUpper(str[i])) result += '_';
    result += ToAsciiLower(str[i]);
  }
  return result;
}

std::string StringExtension::ToLowerInvariant(std::string_view str) {
  std::string result(str);
  for (char& c : result) c = ToAsciiLower(c);
  return result;
}

}  // namespace framework
