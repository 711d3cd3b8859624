/*
 * Moves the player through the tutorial in response to three signals. A trigger is tested against
 * the saved progress and the step's requirements, then handed to the controller, which holds the
 * active step. A button click or game action goes to Finish, which saves progress, ends the step
 * and feeds the next id back into OnTrigger, so a chain of steps advances without a new outside
 * trigger.
 */
#include "metagame_screens/tutorial/tavex_ftue_system.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace metagame_screens {

TavexFTUESystem::TavexFTUESystem(std::shared_ptr<framework::SignalBus> signalBus,
                                 std::shared_ptr<metagame::TavexFTUEDataController> data,
                                 std::shared_ptr<metagame::TavexFTUEBlueprint> blueprint,
                                 std::shared_ptr<TavexFTUEController> controller,
                                 std::shared_ptr<screenflow::IScreenManager> screenManager,
                                 std::vector<std::shared_ptr<IFtueCondition>> conditions)
    : signalBus_(std::move(signalBus)),
      data_(std::move(data)),
      blueprint_(std::move(blueprint)),
      controller_(std::move(controller)),
      screenManager_(std::move(screenManager)) {
  for (auto& condition : conditions) {
    // The id is copied first because the pointer is moved into the map, while the error message
    // still needs the id.
    const std::string id = condition->Id();
    if (!idToFtueConditions_.emplace(id, std::move(condition)).second) {
      throw std::invalid_argument(
          fmt::format("An item with the same key has already been added. Key: {}", id));
    }
  }
}

TavexFTUESystem::~TavexFTUESystem() {
  if (!subscribed_) return;
  signalBus_->TryUnsubscribe(this, &TavexFTUESystem::OnTrigger);
  signalBus_->TryUnsubscribe(this, &TavexFTUESystem::OnButtonClick);
  signalBus_->TryUnsubscribe(this, &TavexFTUESystem::OnDoAction);
}

void TavexFTUESystem::Initialize() {
  signalBus_->Subscribe(this, &TavexFTUESystem::OnTrigger);
  signalBus_->Subscribe(this, &TavexFTUESystem::OnButtonClick);
  signalBus_->Subscribe(this, &TavexFTUESystem::OnDoAction);
  subscribed_ = true;
}

// Tests run in order and stop at the first failure: already finished, then required steps, then
// extra conditions. An unknown step id throws on the first line, before saved progress is read.
bool TavexFTUESystem::IsFTUEActiveAble(const std::string& stepId) {
  const metagame::TavexFTUERecord& row = blueprint_->GetDataById(stepId);
  if (data_->IsFinishedStep(stepId)) return false;
  for (const std::string& required : row.RequireTriggerComplete) {
    if (!data_->IsFinishedStep(required)) return false;
  }
  const auto conditions = row.GetRequireCondition();
  if (!conditions) return true;
  for (const metagame::RequireCondition& entry : *conditions) {
    const auto it = idToFtueConditions_.find(entry.RequireId);
    if (it == idToFtueConditions_.end()) {
      throw std::out_of_range(
          fmt::format("The given key '{}' was not present in the dictionary.", entry.RequireId));
    }
    if (!it->second->IsPassedCondition(entry.ConditionDetail)) return false;
  }
  return true;
}

void TavexFTUESystem::OnTrigger(const metagame::FTUETriggerSignal& signal) {
  if (signal.StepId.empty() || controller_->ThereIsFTUEActive()) return;
  // Indexing creates an empty list for a step without objects, so the loops below simply do
  // nothing.
  Objects& enable = StepIdToEnableGameObjects[signal.StepId];
  if (IsFTUEActiveAble(signal.StepId)) {
    for (const auto& object : enable) {
      if (object) object->SetActive(true);
    }
    controller_->DoActiveFTUE(signal.StepId, StepIdToDisableGameObjects[signal.StepId]);
    return;
  }
  // The step cannot run now. Its enable objects stay visible if that is because it is finished,
  // and are hidden if it still waits for a requirement.
  const bool finished = data_->IsFinishedStep(signal.StepId);
  for (const auto& object : enable) {
    if (object) object->SetActive(finished);
  }
}

// The order matters: the step is saved first because the next may require it, and deactivated
// before the trigger because OnTrigger returns while a step is active. Finishing ftue_sound, for
// example, makes ftue_music active within the same call.
void TavexFTUESystem::Finish(const std::string& stepId) {
  data_->CompleteStep(stepId);
  for (const auto& object : StepIdToDisableGameObjects[stepId]) {
    if (object) object->SetActive(false);
  }
  controller_->DoDeactiveFTUE(stepId);
  const std::string next = blueprint_->GetDataById(stepId).NextStepId;
  if (!next.empty()) OnTrigger(metagame::FTUETriggerSignal{next});
}

}  // namespace metagame_screens
