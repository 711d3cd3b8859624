#pragma once

#include "tables/converters/default_type_converter.hpp"

namespace tables {

// An enumeration member by its exact name, by its number, or several names joined by ',' (their
// values or-ed, as for a flag set); white space around names and numbers is allowed. Else the
// JSON fallback. One instance per enumeration type.
class EnumConverter : public DefaultTypeConverter {
 public:
  explicit EnumConverter(const TypeDescriptor& type);

  bool ConvertFromString(std::string_view text, const TypeDescriptor& type,
                         void* value) const override;

 private:
  const TypeDescriptor& type_;
};

}  // namespace tables
