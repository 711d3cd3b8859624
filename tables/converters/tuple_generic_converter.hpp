#pragma once

#include <cstddef>

#include "tables/converters/default_type_converter.hpp"

namespace tables {

class TypeConverterCache;

// Tuples of `parts` values separated by `delimiterPair`, each converted by its own type's
// converter: the empty text is "none", fewer parts fail, parts after the last are ignored.
class TupleGenericConverter : public DefaultTypeConverter {
 public:
  TupleGenericConverter(std::size_t parts, char delimiterPair,
                        TypeConverterCache& typeConverterCache);

  bool ConvertFromString(std::string_view text, const TypeDescriptor& type,
                         void* value) const override;

  char DelimiterPair() const { return delimiterPair_; }

 private:
  std::size_t parts_;
  char delimiterPair_;
  TypeConverterCache& typeConverterCache_;
};

// std::pair<A, B> and std::tuple<A, B>.
class PairGenericConverter : public TupleGenericConverter {
 public:
  PairGenericConverter(char delimiterPair, TypeConverterCache& typeConverterCache)
      : TupleGenericConverter(2, delimiterPair, typeConverterCache) {}
};

// std::tuple<A, B, C>.
class Tuple3GenericConverter : public TupleGenericConverter {
 public:
  Tuple3GenericConverter(char delimiterPair, TypeConverterCache& typeConverterCache)
      : TupleGenericConverter(3, delimiterPair, typeConverterCache) {}
};

}  // namespace tables
