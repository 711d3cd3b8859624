#pragma once

#include "tables/converters/default_type_converter.hpp"

namespace tables {

// One character (a byte); text of two or more characters is trimmed first; else the JSON
// fallback.
class CharConverter : public DefaultTypeConverter {
 public:
  bool ConvertFromString(std::string_view text, const TypeDescriptor& type,
                         void* value) const override;
};

}  // namespace tables
