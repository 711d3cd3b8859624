#pragma once

#include <memory>

#include "framework/signals/signal_bus.hpp"
#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::flow {

// Turns the shop pet by horizontal swipes over it (more than swipeThreshold pixels each), and
// turns it back to where it started when the shop goes away.
class RotateBram final : public platform::Component {
 public:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<RotateBram>);

  void OnClick();
  void CaculateDirection();
  void TurnTo(platform::Vector3 euler);

  platform::Ref<platform::GameObject> bram;
  platform::Vector2 startTouchPosition;
  platform::Vector2 endTouchPosition;
  float swipeThreshold = 50;
  platform::Vector3 currentPos;
  std::shared_ptr<framework::SignalBus> signalBus;
};
REFLECT(RotateBram, bram, swipeThreshold);

}  // namespace game_screens::flow
