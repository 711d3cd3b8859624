#pragma once

#include "tables/converters/default_type_converter.hpp"

namespace tables {

class TypeConverterCache;

// Dictionaries: always a new one; the empty text gives an empty dictionary. Items are split at
// `delimiterItem`; in each, the text before the first `delimiterPair` is the key and the text
// after it, up to any further `delimiterPair`, the value. An item without `delimiterPair` or a
// repeated key fails.
class DictionaryGenericConverter : public DefaultTypeConverter {
 public:
  DictionaryGenericConverter(char delimiterItem, char delimiterPair,
                             TypeConverterCache& typeConverterCache);

  bool ConvertFromString(std::string_view text, const TypeDescriptor& type,
                         void* value) const override;

  char DelimiterItem() const { return delimiterItem_; }
  char DelimiterPair() const { return delimiterPair_; }

 private:
  char delimiterItem_;
  char delimiterPair_;
  TypeConverterCache& typeConverterCache_;
};

}  // namespace tables
