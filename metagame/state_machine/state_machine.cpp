/*
 * Indexes the states by class key and runs the one transition routine that both TransitionTo forms
 * end in. There is no current state until the first transition, so that one has no exit half.
 */
#include "metagame/state_machine/state_machine.hpp"

#include <stdexcept>
#include <string>

#include "metagame/state_machine/on_state_enter_signal.hpp"
#include "metagame/state_machine/on_state_exit_signal.hpp"

namespace metagame {

StateMachine::StateMachine(std::vector<std::shared_ptr<IState>> states,
                           std::shared_ptr<framework::ILogService> logService,
                           std::shared_ptr<framework::SignalBus> signalBus)
    : LogService(std::move(logService)), signalBus(std::move(signalBus)) {
  for (auto& state : states) {
    const platform::di::TypeKey type = state->StateType();
    // The key is read beforehand because emplace may move state away even when it refuses a
    // duplicate.
    if (!TypeToState.emplace(type, std::move(state)).second) {
      throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                  std::string(type.Name()));
    }
  }
}

void StateMachine::Tick() {
  // The cast gives null both for no current state and for one that is not tickable.
  if (auto* tickable = dynamic_cast<framework::ITickable*>(currentState_.get())) tickable->Tick();
}

void StateMachine::TransitionTo(platform::di::TypeKey stateType) {
  auto it = TypeToState.find(stateType);
  if (it != TypeToState.end()) Transition(it->second);
}

void StateMachine::Transition(const std::shared_ptr<IState>& next) {
  // Held for the whole transition: a nested one may replace currentState_.
  const std::shared_ptr<IState> keep = next;
  // A copy, so the signal and the log still name the state being left if Exit itself starts
  // another transition.
  if (const std::shared_ptr<IState> current = currentState_) {
    current->Exit();
    signalBus->Fire(OnStateExitSignal(current.get()));
    LogService->Log("Exit " + std::string(current->StateClassName()) + " State!!!");
  }
  currentState_ = next;
  signalBus->Fire(OnStateEnterSignal(next.get()));
  LogService->Log("Enter " + std::string(next->StateClassName()) + " State!!!");
  // Last, so a transition asked for in Enter starts with next already current and announced.
  next->Enter();
}

}  // namespace metagame
