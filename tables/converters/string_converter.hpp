/*
 * Copies the cell into the string and always reports a value, so empty text gives an empty string,
 * not "none".
 */
#pragma once

#include <string>

#include "tables/converters/default_type_converter.hpp"

namespace tables {

// The cell's text as written.
class StringConverter : public DefaultTypeConverter {
 public:
  bool ConvertFromString(std::string_view text, const TypeDescriptor&, void* value) const override {
    static_cast<std::string*>(value)->assign(text);
    return true;
  }
};

}  // namespace tables
