#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/lifecycle/i_tickable.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/state_machine/i_state.hpp"
#include "metagame/state_machine/i_state_machine.hpp"
#include "platform/di/type_key.hpp"

namespace metagame {

// Holds one object per state class and moves between them by class: each transition exits the
// current state, fires OnStateExitSignal, logs "Exit <name> State!!!", switches, fires
// OnStateEnterSignal, logs "Enter <name> State!!!" and enters the new state, in that order.
// A transition asked for inside Exit, Enter or a subscriber runs at once, nested. A class the
// machine does not hold is ignored. Main thread only.
class StateMachine : public IStateMachine, public framework::ITickable {
 public:
  // Passes the frame to the current state when it is a per-frame service.
  void Tick() override;
  IState* CurrentState() const { return currentState_.get(); }

  template <class T>
  void TransitionTo() {
    TransitionTo(platform::di::KeyOf<T>());
  }
  // Sets the state's model first; nothing happens when the machine holds no TState taking a
  // TModel.
  template <class TState, class TModel>
  void TransitionTo(TModel model) {
    auto it = TypeToState.find(platform::di::KeyOf<TState>());
    if (it == TypeToState.end()) return;
    auto* state = dynamic_cast<IStateWithModel<TModel>*>(it->second.get());
    if (state == nullptr || dynamic_cast<TState*>(it->second.get()) == nullptr) return;
    state->SetModel(std::move(model));
    Transition(it->second);
  }
  virtual void TransitionTo(platform::di::TypeKey stateType);

 protected:
  // Two states of one class throw std::invalid_argument.
  StateMachine(std::vector<std::shared_ptr<IState>> states,
               std::shared_ptr<framework::ILogService> logService,
               std::shared_ptr<framework::SignalBus> signalBus);

  std::shared_ptr<framework::ILogService> LogService;
  std::shared_ptr<framework::SignalBus> signalBus;
  std::unordered_map<platform::di::TypeKey, std::shared_ptr<IState>> TypeToState;

 private:
  void Transition(const std::shared_ptr<IState>& next);

  std::shared_ptr<IState> currentState_;
};

}  // namespace metagame
