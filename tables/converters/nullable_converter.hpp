#pragma once

#include "tables/converters/default_type_converter.hpp"

namespace tables {

class TypeConverterCache;

// Optional values (std::optional<T>): the empty text is "none"; other text goes to the value
// type's converter, taken from the registry when this converter is made.
class NullableConverter : public DefaultTypeConverter {
 public:
  // Throws std::invalid_argument "type is not a nullable type." for other types.
  NullableConverter(const TypeDescriptor& type, TypeConverterCache& typeConverterCache);

  bool ConvertFromString(std::string_view text, const TypeDescriptor& type,
                         void* value) const override;

  const TypeDescriptor& NullableType() const { return nullableType_; }
  const TypeDescriptor& UnderlyingType() const { return underlyingType_; }
  const ITypeConverter& UnderlyingTypeConverter() const { return underlyingTypeConverter_; }

 private:
  const TypeDescriptor& nullableType_;
  const TypeDescriptor& underlyingType_;
  const ITypeConverter& underlyingTypeConverter_;
};

}  // namespace tables
