#pragma once

#include <cstdint>
#include <set>

#include "framework/data/i_local_data.hpp"
#include "platform/core/reflect.hpp"

namespace metagame {

// The levels the publisher's analytics has already reported as checkpoints (won or skipped).
class SorvikLocalData final : public framework::ILocalData {
 public:
  std::set<std::int32_t> PassedLevels;

  void Init() override {}
};
REFLECT(SorvikLocalData, PassedLevels);

}  // namespace metagame
