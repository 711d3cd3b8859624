#pragma once

#include <string>

#include "platform/core/reflect.hpp"

namespace game_screens::transition {

// The texts of a text transition (stored in transition markers).
struct TextTransitionModel {
  std::string title;
  std::string content;
};
REFLECT(TextTransitionModel, title, content);

}  // namespace game_screens::transition
