/*
 * Walks the cell from left to right, cutting one part per tuple element and converting it in place
 * before looking for the next.
 */
#include "tables/converters/tuple_generic_converter.hpp"

#include <array>

#include "tables/converters/type_converter_cache.hpp"
#include "tables/converters/type_converter_exception.hpp"

namespace tables {

TupleGenericConverter::TupleGenericConverter(std::size_t parts, char delimiterPair,
                                             TypeConverterCache& typeConverterCache)
    : parts_(parts), delimiterPair_(delimiterPair), typeConverterCache_(typeConverterCache) {}

bool TupleGenericConverter::ConvertFromString(std::string_view text, const TypeDescriptor& type,
                                              void* value) const {
  if (text.empty()) return false;
  std::string_view rest = text;
  for (std::size_t i = 0; i < parts_; ++i) {
    const std::size_t at = rest.find(delimiterPair_);
    // Only the last part may lack a delimiter after it. For three parts "1:2" throws at the
    // second, when the first element is already written.
    if (at == std::string_view::npos && i + 1 < parts_) {
      throw TypeConverterException::CannotConvert(text, type);
    }
    const TypeDescriptor& partType = *type.Arguments()[i];
    // With no delimiter left, the substring runs to the end; for two parts "1:2:3" gives "1" and
    // "2".
    ConvertInto(typeConverterCache_.GetConverter(partType), rest.substr(0, at), partType,
                type.Element(value, i));
    if (at != std::string_view::npos) rest.remove_prefix(at + 1);
  }
  return true;
}

}  // namespace tables
