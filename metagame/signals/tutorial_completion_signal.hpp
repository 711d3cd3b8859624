#pragma once

#include <string>

namespace metagame {

// A tutorial finished (or was abandoned when Success is false).
struct TutorialCompletionSignal {
  bool Success = false;
  std::string TutorialId;
};

}  // namespace metagame
