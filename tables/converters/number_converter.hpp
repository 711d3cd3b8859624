#pragma once

#include <cstdint>
#include <type_traits>

#include "tables/converters/default_type_converter.hpp"
#include "tables/converters/invariant_number.hpp"

namespace tables {

// Numbers in the invariant culture: integers in the integer style within T's range, floating
// point in the floating style with group separators ("1,5" is 15); else the JSON fallback.
template <typename T>
class NumberConverter : public DefaultTypeConverter {
 public:
  bool ConvertFromString(std::string_view text, const TypeDescriptor& type,
                         void* value) const override {
    bool parsed = false;
    if constexpr (std::is_integral_v<T>) {
      parsed = ParseIntegerStyle(text, *static_cast<T*>(value));
    } else {
      parsed = ParseFloatStyle(text, *static_cast<T*>(value));
    }
    return parsed || DefaultTypeConverter::ConvertFromString(text, type, value);
  }
};

using ByteConverter = NumberConverter<std::uint8_t>;
using SByteConverter = NumberConverter<std::int8_t>;
using Int16Converter = NumberConverter<std::int16_t>;
using Int32Converter = NumberConverter<std::int32_t>;
using Int64Converter = NumberConverter<std::int64_t>;
using UInt16Converter = NumberConverter<std::uint16_t>;
using UInt32Converter = NumberConverter<std::uint32_t>;
using UInt64Converter = NumberConverter<std::uint64_t>;
using DoubleConverter = NumberConverter<double>;
using SingleConverter = NumberConverter<float>;

}  // namespace tables
