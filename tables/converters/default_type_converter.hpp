#pragma once

#include "tables/converters/type_converter.hpp"

namespace tables {

// The JSON fallback: the cell is JSON of the member's type. A "$type" member may name a concrete
// class only where the platform's JSON reader has it registered for the declared base, since the
// text may come from a downloaded archive. Empty text gives "none" for reference types and fails
// for value types.
class DefaultTypeConverter : public ITypeConverter {
 public:
  bool ConvertFromString(std::string_view text, const TypeDescriptor& type,
                         void* value) const override;
};

}  // namespace tables
