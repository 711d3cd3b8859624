/*
 * Keeps finished tutorial steps as a list of ids in the stored record and uses the step table to
 * find what each step depends on.
 */
#include "metagame/controllers/tavex_ftue_data_controller.hpp"

#include <algorithm>
#include <utility>

namespace metagame {

TavexFTUEDataController::TavexFTUEDataController(std::shared_ptr<TavexFTUEData> data,
                                                 std::shared_ptr<TavexFTUEBlueprint> blueprint)
    : data_(std::move(data)), blueprint_(std::move(blueprint)) {}

bool TavexFTUEDataController::IsFinishedStep(const std::string& stepId) const {
  return std::ranges::find(data_->FinishedStep, stepId) != data_->FinishedStep.end();
}

void TavexFTUEDataController::CompleteStep(const std::string& stepId) {
  if (IsFinishedStep(stepId)) return;
  const TavexFTUERecord& row = blueprint_->GetDataById(stepId);
  // Recorded before the recursion, so steps that name each other end at the check above.
  data_->FinishedStep.push_back(stepId);
  for (const std::string& previous : row.PreviousSteps) CompleteStep(previous);
}

}  // namespace metagame
