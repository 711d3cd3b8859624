#pragma once

#include <string>
#include <vector>

#include "platform/core/disposable.hpp"
#include "platform/ui/events/ui_event.hpp"

namespace screenflow {

// A request waiting for its location (a screen id) in the deferred popup queue. Two actions with
// the same id are the same request. Main thread only.
class IGameQueueAction : public platform::IDisposable {
 public:
  using Event = platform::ui::UIEvent<IGameQueueAction&>;

  virtual const std::string& actionId() const = 0;
  // Ids of actions that must have completed before this one may run; empty for none.
  virtual const std::vector<std::string>& dependActions() const = 0;
  virtual const std::string& location() const = 0;
  virtual bool isExecuting() const = 0;
  // Raised when the action starts its work, and when it has finished.
  virtual Event& OnStart() = 0;
  virtual Event& OnComplete() = 0;
  virtual void Execute() = 0;
};

}  // namespace screenflow
