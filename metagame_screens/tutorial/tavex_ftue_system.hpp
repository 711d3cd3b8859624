#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/blueprints/tavex_ftue_blueprint.hpp"
#include "metagame/controllers/tavex_ftue_data_controller.hpp"
#include "metagame/signals/ftue_button_click_signal.hpp"
#include "metagame/signals/ftue_do_action_signal.hpp"
#include "metagame/signals/ftue_trigger_signal.hpp"
#include "metagame_screens/tutorial/i_ftue_condition.hpp"
#include "metagame_screens/tutorial/tavex_ftue_controller.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace metagame_screens {

// Runs the tutorial's steps: a trigger starts a step that may run (not finished, its required
// steps finished, its extra conditions passed) while no other is active; a click on its
// highlighted button (or a game action) finishes it, records it and its previous steps as
// finished, and triggers its next step at once.
class TavexFTUESystem final : public framework::IInitializable {
 public:
  using Objects = TavexFTUEController::Objects;
  using Dependencies =
      platform::di::Deps<framework::SignalBus, metagame::TavexFTUEDataController,
                         metagame::TavexFTUEBlueprint, TavexFTUEController,
                         screenflow::IScreenManager, platform::di::All<IFtueCondition>>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  // Two conditions of one id throw std::invalid_argument.
  TavexFTUESystem(std::shared_ptr<framework::SignalBus> signalBus,
                  std::shared_ptr<metagame::TavexFTUEDataController> data,
                  std::shared_ptr<metagame::TavexFTUEBlueprint> blueprint,
                  std::shared_ptr<TavexFTUEController> controller,
                  std::shared_ptr<screenflow::IScreenManager> screenManager,
                  std::vector<std::shared_ptr<IFtueCondition>> conditions);
  ~TavexFTUESystem() override;

  void Initialize() override;
  // A step's row: unknown ids throw the table's error; a condition id nobody registered throws
  // std::out_of_range.
  bool IsFTUEActiveAble(const std::string& stepId);

  // Objects the game shows for a step: enable objects show once the step runs (or is finished);
  // disable objects show while it runs and hide when it finishes.
  std::unordered_map<std::string, Objects> StepIdToEnableGameObjects;
  std::unordered_map<std::string, Objects> StepIdToDisableGameObjects;

 private:
  void OnTrigger(const metagame::FTUETriggerSignal& signal);
  void OnButtonClick(const metagame::FTUEButtonClickSignal& signal) { Finish(signal.StepId); }
  void OnDoAction(const metagame::FTUEDoActionSignal& signal) { Finish(signal.StepId); }
  void Finish(const std::string& stepId);

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<metagame::TavexFTUEDataController> data_;
  std::shared_ptr<metagame::TavexFTUEBlueprint> blueprint_;
  std::shared_ptr<TavexFTUEController> controller_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::unordered_map<std::string, std::shared_ptr<IFtueCondition>> idToFtueConditions_;
  bool subscribed_ = false;
};

}  // namespace metagame_screens
