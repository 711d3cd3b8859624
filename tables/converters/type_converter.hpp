#pragma once

#include <string_view>

#include "tables/type_descriptor.hpp"

namespace tables {

// Turns the text of one cell into a value of a member's type. Converters hold no changing state
// and are shared by every table worker.
class ITypeConverter {
 public:
  virtual ~ITypeConverter() = default;

  // Writes the value of `text` into `value`, an object of `type`; false for "none", which the
  // caller turns into the type's empty or zero value. Failures throw.
  virtual bool ConvertFromString(std::string_view text, const TypeDescriptor& type,
                                 void* value) const = 0;
};

inline void ConvertInto(const ITypeConverter& converter, std::string_view text,
                        const TypeDescriptor& type, void* value) {
  if (!converter.ConvertFromString(text, type, value)) type.Reset(value);
}

}  // namespace tables
