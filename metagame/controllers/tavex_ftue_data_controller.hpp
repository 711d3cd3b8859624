#pragma once

#include <memory>
#include <string>

#include "metagame/blueprints/tavex_ftue_blueprint.hpp"
#include "metagame/data/i_tavex_controller_data.hpp"
#include "metagame/data/tavex_ftue_data.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The finished tutorial steps.
class TavexFTUEDataController final : public ITavexControllerData {
 public:
  using Dependencies = platform::di::Deps<TavexFTUEData, TavexFTUEBlueprint>;
  using Interfaces = platform::di::Types<ITavexControllerData>;

  TavexFTUEDataController(std::shared_ptr<TavexFTUEData> data,
                          std::shared_ptr<TavexFTUEBlueprint> blueprint);

  bool IsFinishedStep(const std::string& stepId) const;
  // Finishes the step and, depth first, every step of its PreviousSteps. The step's row is read
  // first: a step without row throws the table's missing-id error and changes nothing.
  void CompleteStep(const std::string& stepId);

 private:
  std::shared_ptr<TavexFTUEData> data_;
  std::shared_ptr<TavexFTUEBlueprint> blueprint_;
};

}  // namespace metagame
