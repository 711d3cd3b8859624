#pragma once

#include "tables/converters/default_type_converter.hpp"

namespace tables {

// "True" or "False" in any letter case with white space around; else a 16-bit integer, 1 true
// and 0 false; else the JSON fallback.
class BooleanConverter : public DefaultTypeConverter {
 public:
  bool ConvertFromString(std::string_view text, const TypeDescriptor& type,
                         void* value) const override;
};

}  // namespace tables
