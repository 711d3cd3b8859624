#pragma once

#include <string>

namespace metagame {

// Asks for the tutorial step StepId to start.
struct FTUETriggerSignal {
  std::string StepId;
};

}  // namespace metagame
