/*
 * Keeps the tutorial progress as step ids: a list of finished ones and one current id, both empty
 * for a new player.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/data/i_local_data.hpp"
#include "metagame/data/i_tavex_local_data.hpp"
#include "platform/core/reflect.hpp"
#include "platform/di/type_key.hpp"

namespace metagame {

class TavexFTUEDataController;

// The tutorial steps the player has finished.
class TavexFTUEData final : public framework::ILocalData, public ITavexLocalData {
 public:
  // A plain list: it keeps the order of insertion and does not itself refuse a duplicate.
  std::vector<std::string> FinishedStep;
  std::string CurrentStep;

  void Init() override {}
  platform::di::TypeKey ControllerType() const override {
    return platform::di::KeyOf<TavexFTUEDataController>();
  }
};
REFLECT(TavexFTUEData, FinishedStep, CurrentStep);

}  // namespace metagame
