/*
 * Stores a one-byte cell as a char and passes anything longer to the JSON fallback.
 */
#include "tables/converters/char_converter.hpp"

#include "tables/converters/invariant_number.hpp"

namespace tables {

bool CharConverter::ConvertFromString(std::string_view text, const TypeDescriptor& type,
                                      void* value) const {
  // A lone character is left untrimmed, so " " stays a space while " a " gives 'a'.
  const std::string_view trimmed = text.size() > 1 ? TrimNumberWhiteSpace(text) : text;
  if (trimmed.size() == 1) {
    *static_cast<char*>(value) = trimmed[0];
    return true;
  }
  return DefaultTypeConverter::ConvertFromString(text, type, value);
}

}  // namespace tables
