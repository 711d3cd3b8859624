#pragma once

#include "tables/converters/default_type_converter.hpp"

namespace tables {

class TypeConverterCache;

// Lists (std::vector<T>): always a new list; the empty text gives an empty list, other text is
// split at every delimiter (no trimming, empty items kept) and each item converted by the item
// type's converter.
class ListGenericConverter : public DefaultTypeConverter {
 public:
  ListGenericConverter(char delimiter, TypeConverterCache& typeConverterCache);

  bool ConvertFromString(std::string_view text, const TypeDescriptor& type,
                         void* value) const override;

  char Delimiter() const { return delimiter_; }

 private:
  char delimiter_;
  TypeConverterCache& typeConverterCache_;
};

}  // namespace tables
