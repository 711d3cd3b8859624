/*
 * Turns a cell into an enumeration value by name or number. The first character chooses the route,
 * the descriptor decides whether the number is accepted, and whatever fails goes to the JSON
 * fallback.
 */
#include "tables/converters/enum_converter.hpp"

#include <cstdint>
#include <stdexcept>

#include "tables/converters/invariant_number.hpp"
#include "tables/converters/split_text.hpp"

namespace tables {
namespace {

// Values are or-ed, so names worth 1 and 4 give 5. The return inside the lambda ends only the
// current piece, and one unknown name makes the whole text fail.
bool ParseNames(std::string_view text, const TypeDescriptor& type, std::int64_t& number) {
  bool ok = true;
  number = 0;
  ForEachPiece(text, ',', [&](std::string_view piece) {
    piece = TrimNumberWhiteSpace(piece);
    for (const EnumValue& member : type.EnumValues()) {
      if (member.name == piece) {
        number |= member.value;
        return;
      }
    }
    ok = false;
  });
  return ok;
}

}  // namespace

// Keeps a reference to the descriptor, which must outlive the converter.
EnumConverter::EnumConverter(const TypeDescriptor& type) : type_(type) {
  if (type.Kind() != TypeKind::Enum) throw std::invalid_argument("type is not an enumeration.");
}

bool EnumConverter::ConvertFromString(std::string_view text, const TypeDescriptor& type,
                                      void* value) const {
  const std::string_view trimmed = TrimNumberWhiteSpace(text);
  std::int64_t number = 0;
  bool parsed = false;
  if (!trimmed.empty()) {
    const char first = trimmed[0];
    // A digit or sign means a number, since a C++ enumerator name cannot start with either.
    parsed = (first >= '0' && first <= '9') || first == '-' || first == '+'
                 ? ParseIntegerStyle(trimmed, number)
                 : ParseNames(trimmed, type_, number);
  }
  if (parsed && type_.SetEnum(value, number)) return true;
  return DefaultTypeConverter::ConvertFromString(text, type, value);
}

}  // namespace tables
