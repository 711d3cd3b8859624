#pragma once

#include <string>

namespace metagame_screens {

// An extra requirement a tutorial step may name in its row (RequireCondition). A game registers
// its own; none exists here.
class IFtueCondition {
 public:
  virtual ~IFtueCondition() = default;
  virtual const std::string& Id() const = 0;
  virtual bool IsPassedCondition(const std::string& conditionDetail) = 0;
};

}  // namespace metagame_screens
