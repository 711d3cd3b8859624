/*
 * Wraps the value type's converter for optionals. Type and converter are fixed at construction, so
 * the descriptor passed to a conversion is ignored.
 */
#include "tables/converters/nullable_converter.hpp"

#include <stdexcept>

#include "tables/converters/type_converter_cache.hpp"

namespace tables {
namespace {

const TypeDescriptor& CheckedUnderlyingType(const TypeDescriptor& type) {
  if (type.Kind() != TypeKind::Optional) {
    throw std::invalid_argument("type is not a nullable type.");
  }
  return *type.Arguments()[0];
}

}  // namespace

// The members initialise in declaration order: the kind check throws before any lookup, and the
// lookup needs the underlying type already bound.
NullableConverter::NullableConverter(const TypeDescriptor& type,
                                     TypeConverterCache& typeConverterCache)
    : nullableType_(type),
      underlyingType_(CheckedUnderlyingType(type)),
      underlyingTypeConverter_(typeConverterCache.GetConverter(underlyingType_)) {}

bool NullableConverter::ConvertFromString(std::string_view text, const TypeDescriptor&,
                                          void* value) const {
  if (text.empty()) return false;
  // The inner converter needs an object to write into; if it answers false, that passes on and the
  // caller resets the whole optional.
  void* inner = nullableType_.Emplace(value);
  return underlyingTypeConverter_.ConvertFromString(text, underlyingType_, inner);
}

}  // namespace tables
