#pragma once

#include "platform/core/cancellation.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/core/canvas_group.hpp"

namespace game_screens {

// An element of a view that fades in `delay` seconds of real time after each opening and takes
// input once fully shown. A new Show or a Hide cancels the fade-in still pending, so an element
// never appears before its delay.
class UIDelayAppear : public platform::Component {
 public:
  void Show();
  void Hide();

  void Awake() override;
  void OnDestroy() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<UIDelayAppear>);

  platform::Task<> FadeIn(platform::CancellationToken token);
  void CancelPending();

  platform::Ref<platform::ui::CanvasGroup> canvasGroup;
  float delay = 3.0f;
  float duration = 1.0f;
  platform::CancellationTokenSource pending_;
};
REFLECT(UIDelayAppear, canvasGroup, delay, duration);

}  // namespace game_screens
