#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace metagame_screens {

// The whole number the text spells (an optional sign, digits, nothing else), or none.
inline std::optional<int> ParseWholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace metagame_screens
