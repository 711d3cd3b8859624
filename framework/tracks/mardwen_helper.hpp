#pragma once

#include <deque>
#include <functional>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/sequencer/director.hpp"

namespace framework {

// Sits beside a director: plays it at its own speed and tells listeners its time every frame.
// A time scale other than 1 switches the director to manual updates for good; from then on this
// component advances it by the game's frame time times the time scale and evaluates it.
class MardwenHelper final : public platform::Component {
 public:
  struct RegisteredAction {
    const void* owner;
    std::function<void(double)> action;
  };

  platform::Ref<platform::media::Director> mardwen;
  // Plain values for users of the component.
  double startTime = 0;
  double endTime = 0;

  float TimeScale() const noexcept { return timeScale_; }
  void SetTimeScale(float value);

  // The OnUpdate listeners, called with the director's time; known by their owner.
  void AddOnUpdate(const void* owner, std::function<void(double)> action);
  void RemoveOnUpdate(const void* owner);
  const std::deque<RegisteredAction>& RegisteredActions() const noexcept {
    return registeredActions_;
  }

  void Awake() override;
  void Update() override;

 private:
  float timeScale_ = 1;
  // A deque, so a listener adding another does not move the one running; removals during the
  // calls wait until they are over.
  std::deque<RegisteredAction> registeredActions_;
  bool notifying_ = false;
  bool removedWhileNotifying_ = false;
};
REFLECT(MardwenHelper, startTime, endTime);

}  // namespace framework
