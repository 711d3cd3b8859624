#pragma once

#include <cstdint>
#include <string>

#include "tables/converters/default_type_converter.hpp"

namespace tables {

enum class ByteArrayConverterOptions : std::uint8_t {
  None = 0,
  Hexadecimal = 1,
  Base64 = 2,
  HexDashes = 4,
  HexInclude0x = 8,
};

constexpr ByteArrayConverterOptions operator|(ByteArrayConverterOptions a,
                                              ByteArrayConverterOptions b) {
  return static_cast<ByteArrayConverterOptions>(static_cast<std::uint8_t>(a) |
                                                static_cast<std::uint8_t>(b));
}
constexpr bool HasOption(ByteArrayConverterOptions options, ByteArrayConverterOptions flag) {
  return (static_cast<std::uint8_t>(options) & static_cast<std::uint8_t>(flag)) != 0;
}

// Byte arrays (std::vector<std::uint8_t>) from hexadecimal text, two digits per byte in either
// case, optionally after "0x" and, with HexDashes, '-' between the pairs; or from standard
// Base64. The empty text is the empty array.
class ByteArrayConverter : public DefaultTypeConverter {
 public:
  // Throws std::invalid_argument when Base64 is mixed with a hexadecimal option.
  explicit ByteArrayConverter(
      ByteArrayConverterOptions options = ByteArrayConverterOptions::Hexadecimal |
                                          ByteArrayConverterOptions::HexInclude0x);

  bool ConvertFromString(std::string_view text, const TypeDescriptor& type,
                         void* value) const override;

  ByteArrayConverterOptions Options() const { return options_; }
  const std::string& HexStringPrefix() const { return hexStringPrefix_; }
  std::uint8_t ByteLength() const { return byteLength_; }

 private:
  ByteArrayConverterOptions options_;
  std::string hexStringPrefix_;
  std::uint8_t byteLength_;
};

}  // namespace tables
