#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "screenflow/queue/i_game_queue_action.hpp"

namespace screenflow {

// The common part of queue actions: identity, location, an optional payload (`state`, the model
// of a popup) and the start and completion events. Execute marks the action executing and runs
// Action, which raises OnStart (concrete actions do their work after it); Complete raises
// OnComplete and disposes the action (no longer executing, no listeners).
class BaseQueueAction : public IGameQueueAction,
                        public std::enable_shared_from_this<BaseQueueAction> {
 public:
  BaseQueueAction(std::string actionId, std::string location);

  const std::string& actionId() const override { return actionId_; }
  const std::vector<std::string>& dependActions() const override { return dependActions_; }
  const std::string& location() const override { return location_; }
  bool isExecuting() const override { return isExecuting_; }
  const std::any& state() const { return state_; }
  Event& OnStart() override { return onStart_; }
  Event& OnComplete() override { return onComplete_; }

  void Execute() override;
  virtual void Complete();
  IGameQueueAction& SetState(std::any state);
  void Dispose() override;

 protected:
  virtual void Action();

 private:
  std::string actionId_;
  std::vector<std::string> dependActions_;
  std::string location_;
  std::any state_;
  bool isExecuting_ = false;
  Event onStart_;
  Event onComplete_;
};

}  // namespace screenflow
