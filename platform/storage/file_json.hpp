#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform::storage {

// Parses the text of a file the game reads as JSON. Malformed text, a number out of range, bytes
// after the value or nesting past platform::kMaxJsonDepth throw std::runtime_error
// "<file>: <problem>".
nlohmann::json ParseFileJson(std::string_view text, const std::string& file);

}  // namespace platform::storage
