/*
 * Splits a cell into items and each item into key and value text, then has the descriptor insert
 * the pair using the converters cached for the two argument types.
 */
#include "tables/converters/dictionary_generic_converter.hpp"

#include "tables/converters/split_text.hpp"
#include "tables/converters/type_converter_cache.hpp"
#include "tables/converters/type_converter_exception.hpp"

namespace tables {

DictionaryGenericConverter::DictionaryGenericConverter(char delimiterItem, char delimiterPair,
                                                       TypeConverterCache& typeConverterCache)
    : delimiterItem_(delimiterItem),
      delimiterPair_(delimiterPair),
      typeConverterCache_(typeConverterCache) {}

bool DictionaryGenericConverter::ConvertFromString(std::string_view text,
                                                   const TypeDescriptor& type, void* value) const {
  // Clearing comes before the empty check, so an empty cell also drops old entries.
  type.Clear(value);
  if (text.empty()) return true;
  const ITypeConverter& keyConverter = typeConverterCache_.GetConverter(*type.Arguments()[0]);
  const ITypeConverter& valueConverter = typeConverterCache_.GetConverter(*type.Arguments()[1]);
  ForEachPiece(text, delimiterItem_, [&](std::string_view item) {
    const std::size_t at = item.find(delimiterPair_);
    if (at == std::string_view::npos) throw TypeConverterException::CannotConvert(text, type);
    std::string_view rest = item.substr(at + 1);
    // With ':' as the pair delimiter, "a:1:2" gives key "a" and value "1"; the rest is dropped.
    rest = rest.substr(0, rest.find(delimiterPair_));
    // False means the key is already there. The error carries the whole cell, not just this item.
    if (!type.Insert(value, keyConverter, item.substr(0, at), valueConverter, rest)) {
      throw TypeConverterException::CannotConvert(text, type);
    }
  });
  return true;
}

}  // namespace tables
