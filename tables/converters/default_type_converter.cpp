/*
 * Reads a cell as JSON through the type's descriptor, the last resort for converters derived from
 * it.
 */
#include "tables/converters/default_type_converter.hpp"

#include "platform/core/json.hpp"
#include "tables/converters/type_converter_exception.hpp"

namespace tables {

bool DefaultTypeConverter::ConvertFromString(std::string_view text, const TypeDescriptor& type,
                                             void* value) const {
  if (text.empty()) {
    if (type.IsValueType()) throw TypeConverterException::CannotConvert(text, type);
    return false;
  }
  if (!type.CanReadJson()) throw TypeConverterException::CannotConvert(text, type);
  // Syntax errors and mismatched types both surface as the same exception, so callers need to
  // handle only one kind.
  try {
    type.ReadJson(platform::ParseJson(text), value);
  } catch (const std::exception&) {
    throw TypeConverterException::CannotConvert(text, type);
  }
  return true;
}

}  // namespace tables
