#pragma once

#include <memory>

#include "framework/signals/signal_bus.hpp"
#include "game_screens/flow/running/i_running_event_view.hpp"
#include "platform/engine/component.hpp"

namespace game_screens::flow {

// A checkpoint's object: it holds its checkpoint's data (its own copy, so a checkpoint never
// outlives what it reads) and goes when disposed.
class BaseRunningEventView : public platform::Component, public IRunningEventView {
 public:
  game::RunningEventData& Data() override { return data_; }
  void SetData(const game::RunningEventData& data) override { data_ = data; }
  void Execute() override {}
  void Dispose() override;

 protected:
  std::shared_ptr<framework::SignalBus> SignalBus;

 private:
  game::RunningEventData data_;
};

}  // namespace game_screens::flow
