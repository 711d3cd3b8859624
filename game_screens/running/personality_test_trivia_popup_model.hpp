#pragma once

#include <string>

namespace game_screens::running {

// Which personality test a checkpoint asks.
struct PersonalityTestTriviaPopupModel {
  std::string TriviaId;
};

}  // namespace game_screens::running
