#pragma once

#include <memory>

#include "framework/lifecycle/i_tickable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/di/deps.hpp"
#include "platform/input/touch.hpp"

namespace game {

// Turns the first touch into the three touch signals, once a frame for the whole run; other
// fingers are ignored.
class PlayerInputSystem final : public framework::ITickable {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus>;
  using Interfaces = platform::di::Types<framework::ITickable>;

  explicit PlayerInputSystem(std::shared_ptr<framework::SignalBus> signalBus)
      : signalBus_(std::move(signalBus)) {}

  void Tick() override;
  void OnEndTouch(const platform::input::Touch& touch);

 private:
  std::shared_ptr<framework::SignalBus> signalBus_;
};

}  // namespace game
