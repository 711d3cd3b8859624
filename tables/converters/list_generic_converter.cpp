/*
 * Rebuilds a list from one cell by appending an element per piece and letting the item type's
 * converter write straight into it.
 */
#include "tables/converters/list_generic_converter.hpp"

#include <algorithm>

#include "tables/converters/split_text.hpp"
#include "tables/converters/type_converter_cache.hpp"

namespace tables {

ListGenericConverter::ListGenericConverter(char delimiter, TypeConverterCache& typeConverterCache)
    : delimiter_(delimiter), typeConverterCache_(typeConverterCache) {}

bool ListGenericConverter::ConvertFromString(std::string_view text, const TypeDescriptor& type,
                                             void* value) const {
  // Clearing comes before the empty check so that a reused list loses its old items.
  type.Clear(value);
  if (text.empty()) return true;
  const TypeDescriptor& itemType = *type.Arguments()[0];
  const ITypeConverter& itemConverter = typeConverterCache_.GetConverter(itemType);
  // Two delimiters in "1,2,3" mean three items.
  type.Reserve(value, 1 + std::count(text.begin(), text.end(), delimiter_));
  ForEachPiece(text, delimiter_, [&](std::string_view item) {
    // An item whose converter answers "none" is reset but keeps its place in the list.
    ConvertInto(itemConverter, item, itemType, type.Append(value));
  });
  return true;
}

}  // namespace tables
