#pragma once

#include <string>

namespace metagame {

// Finishes the tutorial step StepId by an action of the game.
struct FTUEDoActionSignal {
  std::string StepId;
};

}  // namespace metagame
