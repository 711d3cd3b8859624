/*
 * Keeps the id of the one active step and drives the highlight for it. Activation records the id,
 * shows the step's objects and starts the highlight task; deactivation clears the id and turns the
 * highlight off.
 */
#include "metagame_screens/tutorial/tavex_ftue_controller.hpp"

#include <utility>

#include "metagame/signals/ftue_button_click_signal.hpp"

namespace metagame_screens {

TavexFTUEController::TavexFTUEController(std::shared_ptr<metagame::HighlightController> highlight,
                                         std::shared_ptr<metagame::TavexFTUEBlueprint> blueprint,
                                         std::shared_ptr<framework::SignalBus> signalBus)
    : highlight_(std::move(highlight)),
      blueprint_(std::move(blueprint)),
      signalBus_(std::move(signalBus)) {}

void TavexFTUEController::DoActiveFTUE(const std::string& stepId, const Objects& objects) {
  // Set before the highlight work starts, so ThereIsFTUEActive already holds while that work is
  // pending.
  currentActiveStepId_ = stepId;
  for (const auto& object : objects) {
    if (object) object->SetActive(true);
  }
  SetUpHighlight(stepId).Forget();
}

// The id is taken by value because the task can outlive the caller's string.
platform::Task<> TavexFTUEController::SetUpHighlight(std::string stepId) {
  const metagame::TavexFTUERecord& row = blueprint_->GetDataById(stepId);
  // The click callback holds the bus weakly: it does not prolong the bus's life, and a late click
  // does nothing.
  std::weak_ptr<framework::SignalBus> bus = signalBus_;
  auto set = highlight_->SetHighlight(row.HighLightPath, row.ButtonCanClick, [bus, stepId] {
    if (auto signalBus = bus.lock()) signalBus->Fire(metagame::FTUEButtonClickSignal{stepId});
  });
  co_await set;
  highlight_->ConfigHand(metagame::TypeConfigHand::AllAppear, row.HandSizeDelta, row.Radius,
                         row.HandAnchor, row.HandRotation, {});
}

void TavexFTUEController::DoDeactiveFTUE(const std::string& stepId) {
  if (stepId.empty() || stepId != currentActiveStepId_) return;
  currentActiveStepId_.clear();
  if (!blueprint_->GetDataById(stepId).HighLightPath.empty()) highlight_->TurnOffHighlight();
}

}  // namespace metagame_screens
