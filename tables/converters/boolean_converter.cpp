/*
 * Reads a bool from a cell by trying the two words, then a small integer, and leaves the rest to
 * the inherited JSON reading.
 */
#include "tables/converters/boolean_converter.hpp"

#include <cstdint>

#include "tables/converters/invariant_number.hpp"

namespace tables {
bool BooleanConverter::ConvertFromString(std::string_view text, const TypeDescriptor& type,
                                         void* value) const {
  bool& result = *static_cast<bool*>(value);
  const std::string_view word = TrimNumberWhiteSpace(text);
  if (EqualsIgnoreCase(word, "true")) {
    result = true;
    return true;
  }
  if (EqualsIgnoreCase(word, "false")) {
    result = false;
    return true;
  }
  std::int16_t number = 0;
  // A number such as 2 is not taken as true; it goes on to the fallback.
  if (ParseIntegerStyle(text, number) && (number == 0 || number == 1)) {
    result = number == 1;
    return true;
  }
  return DefaultTypeConverter::ConvertFromString(text, type, value);
}

}  // namespace tables
