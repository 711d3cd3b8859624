/*
 * Parses the cell through platform::Guid and throws when that fails, so a false return, which
 * callers read as "none", never comes from here.
 */
#include "tables/converters/guid_converter.hpp"

#include "platform/core/guid.hpp"
#include "tables/converters/type_converter_exception.hpp"

namespace tables {

bool GuidConverter::ConvertFromString(std::string_view text, const TypeDescriptor&,
                                      void* value) const {
  // The target is written only after a successful parse.
  const auto guid = platform::Guid::TryParse(text);
  if (!guid) {
    throw TypeConverterException(
        "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
  }
  *static_cast<platform::Guid*>(value) = *guid;
  return true;
}

}  // namespace tables
