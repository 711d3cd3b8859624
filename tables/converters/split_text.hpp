#pragma once

#include <cstddef>
#include <string_view>

namespace tables {

// Calls visit(piece) for every piece of `text` between delimiters, empty pieces included; never
// trims. The empty text is one empty piece.
template <typename Visit>
void ForEachPiece(std::string_view text, char delimiter, Visit&& visit) {
  for (;;) {
    const std::size_t at = text.find(delimiter);
    if (at == std::string_view::npos) {
      visit(text);
      return;
    }
    visit(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
}

}  // namespace tables
