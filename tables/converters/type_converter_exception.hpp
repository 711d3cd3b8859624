#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "tables/type_descriptor.hpp"

namespace tables {

// A cell whose text does not convert to its member's type.
class TypeConverterException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  // "The conversion cannot be performed." with the text and the member type.
  static TypeConverterException CannotConvert(std::string_view text, const TypeDescriptor& type);
};

}  // namespace tables
