/*
 * Builds the exception for a cell that fails to convert, with the text in quotes so that empty or
 * padded input stays visible.
 */
#include "tables/converters/type_converter_exception.hpp"

#include <fmt/format.h>

namespace tables {

TypeConverterException TypeConverterException::CannotConvert(std::string_view text,
                                                             const TypeDescriptor& type) {
  return TypeConverterException(
      fmt::format("The conversion cannot be performed.\n    Text: '{}'\n    MemberType: {}\n", text,
                  type.QualifiedName()));
}

}  // namespace tables
