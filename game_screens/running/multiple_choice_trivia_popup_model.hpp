#pragma once

#include <string>

namespace game_screens::running {

// Which multiple-choice trivia a checkpoint asks.
struct MultipleChoiceTriviaPopupModel {
  std::string TriviaId;
};

}  // namespace game_screens::running
