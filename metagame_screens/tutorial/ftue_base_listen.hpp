/*
 * Gives tutorial listeners the signal bus, the step table and one way to ask for a step.
 * Initialize hands over to the subclass's InitInternal, which subscribes to its event and later
 * calls FireFtueTriggerSignal.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/blueprints/tavex_ftue_blueprint.hpp"
#include "metagame/signals/ftue_trigger_signal.hpp"

namespace metagame_screens {

// Base of the listeners that trigger tutorial steps when something happens in the game.
class FTUEBaseListen : public framework::IInitializable {
 public:
  FTUEBaseListen(std::shared_ptr<framework::SignalBus> signalBus,
                 std::shared_ptr<metagame::TavexFTUEBlueprint> ftueBlueprint)
      : SignalBus(std::move(signalBus)), FtueBlueprint(std::move(ftueBlueprint)) {}

  void Initialize() final { InitInternal(); }

 protected:
  virtual void InitInternal() = 0;
  // The id is passed on unchecked; whether the step may run is decided by the signal's receiver.
  void FireFtueTriggerSignal(const std::string& stepId) {
    SignalBus->Fire(metagame::FTUETriggerSignal{stepId});
  }

  std::shared_ptr<framework::SignalBus> SignalBus;
  std::shared_ptr<metagame::TavexFTUEBlueprint> FtueBlueprint;
};

}  // namespace metagame_screens
