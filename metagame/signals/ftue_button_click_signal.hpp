#pragma once

#include <string>

namespace metagame {

// The highlighted button of the tutorial step StepId was clicked; finishes the step.
struct FTUEButtonClickSignal {
  std::string StepId;
};

}  // namespace metagame
