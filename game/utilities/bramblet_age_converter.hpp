#pragma once

#include <string>

#include "platform/di/deps.hpp"

namespace game {

// The pet's age as the player reads it: "1 Month", "7 Months", "1 Year 2 Months".
class BrambletAgeConverter {
 public:
  using Dependencies = platform::di::Deps<>;

  // Months below 1 throw std::invalid_argument "Month value must be positive. (Parameter
  // 'months')".
  std::string FormatAge(int months) const;
};

}  // namespace game
