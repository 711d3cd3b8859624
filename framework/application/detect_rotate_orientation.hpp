#pragma once

#include "platform/core/reactive_property.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/component.hpp"
#include "platform/input/device_orientation.hpp"

namespace framework {

// Publishes the device orientation as an observable value: from creation it looks every 0.1 s
// of scaled game time and writes each change to the console, until it is destroyed.
class DetectRotateOrientation final : public platform::Component {
 public:
  platform::ReactiveProperty<platform::input::DeviceOrientation>& State() { return state_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Task<> Poll();

  platform::ReactiveProperty<platform::input::DeviceOrientation> state_;
  bool isAlive_ = false;
};

}  // namespace framework
