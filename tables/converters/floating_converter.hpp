#pragma once

#include "tables/converters/default_type_converter.hpp"
#include "tables/converters/invariant_number.hpp"

namespace tables {

// The floating style with group separators (invariant: "1,5" is 15); else the JSON fallback.
template <typename T>
class FloatingConverter : public DefaultTypeConverter {
 public:
  bool ConvertFromString(std::string_view text, const TypeInfo& type, void* value) const override {
    if (ParseFloatStyle(text, *static_cast<T*>(value))) return true;
    return DefaultTypeConverter::ConvertFromString(text, type, value);
  }
};

using DoubleConverter = FloatingConverter<double>;
using SingleConverter = FloatingConverter<float>;

}  // namespace tables
