/*
 * Creates, parses and prints 128-bit identifiers as 16 bytes in text order. Parsing picks the form
 * from the length and strips any brackets before the digits are read. Parsing and printing share
 * one hyphen rule, so a change to it moves the hyphens in both directions.
 */
#include "platform/core/guid.hpp"

#include <stdexcept>

namespace platform {
namespace {

constexpr const char* kHexDigits = "0123456789abcdef";

// The D form without braces: hyphens after bytes 4, 6, 8 and 10.
constexpr bool HyphenAfter(std::size_t byteIndex) {
  return byteIndex == 3 || byteIndex == 5 || byteIndex == 7 || byteIndex == 9;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Does no bounds checks: the caller must pass exactly 32 characters, or 36 with hyphens. Each pair
// of digits makes one byte, so "a1" gives 10 * 16 + 1 = 161.
std::optional<Guid> ParseDigits(std::string_view text, bool hyphens) {
  std::array<std::uint8_t, 16> bytes{};
  std::size_t pos = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = HexValue(text[pos]);
    const int low = HexValue(text[pos + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    pos += 2;
    // The position moves past a hyphen only where one is due, because the increment sits behind
    // the other two conditions.
    if (hyphens && HyphenAfter(i) && text[pos++] != '-') return std::nullopt;
  }
  return Guid(bytes);
}

}  // namespace

Guid Guid::NewGuid(IRandom& random) {
  std::array<std::uint8_t, 16> bytes{};
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random.Range(0, 256));
  // The high digit of byte 6 becomes 4 and the low one stays random: 0xAB turns into 0x4B.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  // The top two bits of byte 8 become 10, so its first digit is 8, 9, a or b: 0xFF turns into
  // 0xBF.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
  if (text.size() == 32) return ParseDigits(text, false);
  if (text.size() == 36) return ParseDigits(text, true);
  // Both ends must be of the same kind; "{...)" falls through to nullopt.
  if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') ||
                            (text.front() == '(' && text.back() == ')'))) {
    return ParseDigits(text.substr(1, 36), true);
  }
  return std::nullopt;
}

std::string Guid::ToString(char format) const {
  if (format != 'D' && format != 'N' && format != 'B' && format != 'P') {
    throw std::invalid_argument(std::string("Guid: unknown format '") + format + "'");
  }
  std::string out;
  // The longest form: 32 digits, 4 hyphens and 2 brackets.
  out.reserve(38);
  if (format == 'B') out.push_back('{');
  if (format == 'P') out.push_back('(');
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    out.push_back(kHexDigits[bytes_[i] >> 4]);
    out.push_back(kHexDigits[bytes_[i] & 0x0F]);
    if (format != 'N' && HyphenAfter(i)) out.push_back('-');
  }
  if (format == 'B') out.push_back('}');
  if (format == 'P') out.push_back(')');
  return out;
}

}  // namespace platform
