/*
 * Decodes a text cell into a byte vector, as hexadecimal or Base64. The options given to the
 * constructor settle the format once, and ConvertFromString then picks one of the two decoders.
 * Both decoders append to the vector and return false at the first malformed character or length,
 * which the converter turns into an exception.
 */
#include "tables/converters/byte_array_converter.hpp"

#include <stdexcept>
#include <vector>

#include "tables/converters/type_converter_exception.hpp"

namespace tables {
namespace {

using Options = ByteArrayConverterOptions;

// Joins the names of the set flags for the constructor's error message, so Hexadecimal | Base64
// reads "Hexadecimal, Base64".
std::string OptionNames(Options options) {
  if (options == Options::None) return "None";
  std::string names;
  for (auto [flag, name] :
       {std::pair{Options::Hexadecimal, "Hexadecimal"}, std::pair{Options::Base64, "Base64"},
        std::pair{Options::HexDashes, "HexDashes"},
        std::pair{Options::HexInclude0x, "HexInclude0x"}}) {
    if (!HasOption(options, flag)) continue;
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int Base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Each step covers two digits, plus the dash when dashes are on: "0A-FF" is read at offsets 0 and
// 3 and gives 10 and 255. An odd digit at the end fails the length check.
bool DecodeHex(std::string_view text, bool dashes, std::vector<std::uint8_t>& bytes) {
  if (text.starts_with("0x")) text.remove_prefix(2);
  const std::size_t step = dashes ? 3 : 2;
  for (std::size_t i = 0; i < text.size(); i += step) {
    if (i + 2 > text.size()) return false;
    const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    if (dashes && i + 2 < text.size() && text[i + 2] != '-') return false;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  // In "0A-" the dash is a valid separator for the loop, which then ends at offset 3, so a
  // trailing dash has to be caught here.
  return !(dashes && text.ends_with('-'));
}

bool DecodeBase64(std::string_view text, std::vector<std::uint8_t>& bytes) {
  if (text.size() % 4 != 0) return false;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Only the last group may end in '=', once or twice. Anywhere else '=' is not a digit and
    // fails the decoding.
    const int padding =
        last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
    std::uint32_t group = 0;
    for (int k = 0; k < 4; ++k) {
      const int digit = k >= 4 - padding ? 0 : Base64Digit(text[i + k]);
      if (digit < 0) return false;
      group = group << 6 | static_cast<std::uint32_t>(digit);
    }
    // Four 6-bit digits make 24 bits, read from the top byte down, with one byte less for each
    // '='. "TQ==" has digits 19 and 16, so the group is 0x4D0000 and the only byte is 0x4D.
    for (int k = 0; k < 3 - padding; ++k) {
      bytes.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * k)));
    }
  }
  return true;
}

}  // namespace

ByteArrayConverter::ByteArrayConverter(ByteArrayConverterOptions options)
    : options_(options),
      hexStringPrefix_(HasOption(options, Options::HexDashes) ? "-" : ""),
      byteLength_(HasOption(options, Options::HexDashes) ? 3 : 2) {
  const bool hex = HasOption(options, Options::Hexadecimal) ||
                   HasOption(options, Options::HexDashes) ||
                   HasOption(options, Options::HexInclude0x);
  if (hex && HasOption(options, Options::Base64)) {
    throw std::invalid_argument(
        "ByteArrayConverter must be configured exclusively with HexDecimal options, or "
        "exclusively with Base64 options.  Was " +
        OptionNames(options));
  }
}

bool ByteArrayConverter::ConvertFromString(std::string_view text, const TypeDescriptor& type,
                                           void* value) const {
  auto& bytes = *static_cast<std::vector<std::uint8_t>*>(value);
  // The decoders append, so old content must go first. When decoding fails, the bytes read up to
  // that point remain in the vector.
  bytes.clear();
  const bool decoded = HasOption(options_, Options::Base64)
                           ? DecodeBase64(text, bytes)
                           : DecodeHex(text, byteLength_ == 3, bytes);
  if (!decoded) throw TypeConverterException::CannotConvert(text, type);
  return true;
}

}  // namespace tables
