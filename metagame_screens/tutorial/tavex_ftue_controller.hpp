#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/signals/signal_bus.hpp"
#include "metagame/blueprints/tavex_ftue_blueprint.hpp"
#include "metagame/highlight/highlight_controller.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace metagame_screens {

// The one active tutorial step and its highlight: a press on the highlighted button fires
// FTUEButtonClickSignal for the step.
class TavexFTUEController {
 public:
  using Objects = std::vector<platform::Ref<platform::GameObject>>;
  using Dependencies = platform::di::Deps<metagame::HighlightController,
                                          metagame::TavexFTUEBlueprint, framework::SignalBus>;

  TavexFTUEController(std::shared_ptr<metagame::HighlightController> highlight,
                      std::shared_ptr<metagame::TavexFTUEBlueprint> blueprint,
                      std::shared_ptr<framework::SignalBus> signalBus);

  bool ThereIsFTUEActive() const { return !currentActiveStepId_.empty(); }
  const std::string& CurrentActiveStepId() const { return currentActiveStepId_; }
  // The step becomes active, `objects` show (until the step finishes) and its highlight is set up
  // without waiting.
  void DoActiveFTUE(const std::string& stepId, const Objects& objects);
  // Ends the active step (and its highlight); any other id is ignored.
  void DoDeactiveFTUE(const std::string& stepId);

 private:
  platform::Task<> SetUpHighlight(std::string stepId);

  std::shared_ptr<metagame::HighlightController> highlight_;
  std::shared_ptr<metagame::TavexFTUEBlueprint> blueprint_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::string currentActiveStepId_;
};

}  // namespace metagame_screens
