#pragma once

#include <memory>
#include <string>

#include "metagame/state_machine/i_state_machine.hpp"
#include "metagame_screens/quests/i_redirect_target.hpp"
#include "platform/core/reflect.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

// Names a state to enter. Its handler keeps the state machine; which action it takes is left to
// the game.
class ChangeStateRedirectTarget final : public IRedirectTarget {
 public:
  class Handler final : public IRedirectTarget::IHandler {
   public:
    using Dependencies = platform::di::Deps<metagame::IStateMachine>;
    explicit Handler(std::shared_ptr<metagame::IStateMachine> stateMachine)
        : stateMachine_(std::move(stateMachine)) {}

   private:
    std::shared_ptr<metagame::IStateMachine> stateMachine_;
  };

  std::string StateName;
};
REFLECT(ChangeStateRedirectTarget, StateName);

}  // namespace metagame_screens
