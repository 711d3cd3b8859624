/*
 * Rejects every cell with a message pointing to AddConverter, so a sequence type never reaches the
 * JSON fallback of the base class.
 */
#include "tables/converters/enumerable_converter.hpp"

#include "tables/converters/type_converter_exception.hpp"

namespace tables {

bool EnumerableConverter::ConvertFromString(std::string_view, const TypeDescriptor&, void*) const {
  throw TypeConverterException(
      "Converting IEnumerable types is not supported for a single field. If you want to do "
      "this, create your own ITypeConverter and register it in the TypeConverterFactory by "
      "calling AddConverter.");
}

}  // namespace tables
