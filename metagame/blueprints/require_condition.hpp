#pragma once

#include <string>

#include "platform/core/reflect.hpp"

namespace metagame {

// An extra condition of a tutorial step: a registered condition's id and its detail text.
struct RequireCondition {
  std::string RequireId;
  std::string ConditionDetail;
};
REFLECT(RequireCondition, RequireId, ConditionDetail);

}  // namespace metagame
