/*
 * Reads a cell as an integer of type T in two steps: the invariant parser first, then the base
 * class for text it refuses, whose result is returned unchanged.
 */
#pragma once

#include <cstdint>

#include "tables/converters/default_type_converter.hpp"
#include "tables/converters/invariant_number.hpp"

namespace tables {

// The integer style within T's range (invariant); else the JSON fallback.
template <typename T>
class IntegerConverter : public DefaultTypeConverter {
 public:
  bool ConvertFromString(std::string_view text, const TypeInfo& type, void* value) const override {
    // The parser writes the value only on success, so the fallback starts from an untouched
    // object: "300" for std::uint8_t exceeds 255 and goes on to it.
    if (ParseIntegerStyle(text, *static_cast<T*>(value))) return true;
    return DefaultTypeConverter::ConvertFromString(text, type, value);
  }
};

using ByteConverter = IntegerConverter<std::uint8_t>;
using SByteConverter = IntegerConverter<std::int8_t>;
using Int16Converter = IntegerConverter<std::int16_t>;
using Int32Converter = IntegerConverter<std::int32_t>;
using Int64Converter = IntegerConverter<std::int64_t>;
using UInt16Converter = IntegerConverter<std::uint16_t>;
using UInt32Converter = IntegerConverter<std::uint32_t>;
using UInt64Converter = IntegerConverter<std::uint64_t>;

}  // namespace tables
