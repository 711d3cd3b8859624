#pragma once

#include <cstddef>
#include <string_view>

namespace tables {

// Calls visit(piece) for every piece of `text` between delimiters, empty pieces included; never
// trims. The empty text is one empty piece. Cells are short: a plain scan beats a library call
// per piece.
template <typename Visit>
void ForEachPiece(std::string_view text, char delimiter, Visit&& visit) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != delimiter) continue;
    visit(text.substr(start, i - start));
    start = i + 1;
  }
  visit(text.substr(start));
}

}  // namespace tables
