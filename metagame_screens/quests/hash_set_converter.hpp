#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "tables/converters/split_text.hpp"
#include "tables/converters/type_converter.hpp"

namespace metagame_screens {

// A set of text: the cell split at every ';', nothing trimmed, empty pieces kept (an empty cell
// is the set holding the empty text).
class HashSetConverter final : public tables::ITypeConverter {
 public:
  bool ConvertFromString(std::string_view text, const tables::TypeDescriptor&,
                         void* value) const override {
    auto& set = *static_cast<std::unordered_set<std::string>*>(value);
    set.clear();
    tables::ForEachPiece(text, ';', [&set](std::string_view piece) { set.emplace(piece); });
    return true;
  }
};

}  // namespace metagame_screens
