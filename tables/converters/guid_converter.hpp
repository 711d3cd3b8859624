#pragma once

#include "tables/converters/default_type_converter.hpp"

namespace tables {

// The standard GUID forms (32 digits, hyphenated, in braces or parentheses); other text,
// the empty text included, fails with a format error.
class GuidConverter : public DefaultTypeConverter {
 public:
  bool ConvertFromString(std::string_view text, const TypeDescriptor& type,
                         void* value) const override;
};

}  // namespace tables
