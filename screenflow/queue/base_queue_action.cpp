/*
 * Raises an action's start and completion events and keeps its executing flag. Execute sets the
 * flag before the start event, and Complete clears it only after the completion event.
 */
#include "screenflow/queue/base_queue_action.hpp"

#include <utility>

namespace screenflow {

BaseQueueAction::BaseQueueAction(std::string actionId, std::string location)
    : actionId_(std::move(actionId)), location_(std::move(location)) {}

void BaseQueueAction::Execute() {
  isExecuting_ = true;
  Action();
}

void BaseQueueAction::Action() { onStart_.Invoke(*this); }

void BaseQueueAction::Complete() {
  // Completion listeners run before Dispose, so they still see isExecuting() true.
  onComplete_.Invoke(*this);
  Dispose();
}

IGameQueueAction& BaseQueueAction::SetState(std::any state) {
  state_ = std::move(state);
  return *this;
}

void BaseQueueAction::Dispose() {
  isExecuting_ = false;
  onStart_.RemoveAllListeners();
  onComplete_.RemoveAllListeners();
}

}  // namespace screenflow
