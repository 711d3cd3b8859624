/*
 * Fades a canvas group in after a wait and out at once, with one cancellation source and the
 * group's tweens as the shared state. Show and Hide first drop whatever is pending, then set a
 * known starting alpha and start afresh.
 */
#include "game_screens/ui_delay_appear.hpp"

#include "platform/core/awaitables.hpp"
#include "platform/tween/tween.hpp"

namespace game_screens {

void UIDelayAppear::Awake() {
  if (!canvasGroup) canvasGroup = GetComponent<platform::ui::CanvasGroup>();
}

void UIDelayAppear::OnDestroy() { CancelPending(); }

void UIDelayAppear::CancelPending() {
  pending_.Cancel();
  // A cancelled source stays cancelled, so the next fade-in needs a new one.
  pending_ = platform::CancellationTokenSource();
  if (canvasGroup) platform::tween::Kill(*canvasGroup);
}

void UIDelayAppear::Show() {
  CancelPending();
  if (!canvasGroup) return;
  canvasGroup->SetBlocksRaycasts(false);
  canvasGroup->SetAlpha(0);
  FadeIn(pending_.Token()).Forget();
}

void UIDelayAppear::Hide() {
  CancelPending();
  if (!canvasGroup) return;
  canvasGroup->SetBlocksRaycasts(true);
  canvasGroup->SetAlpha(1);
  // The tween callbacks hold this copy instead of the component, so they don't depend on the
  // component's lifetime.
  const platform::Ref<platform::ui::CanvasGroup> group = canvasGroup;
  platform::tween::To([group] { return group ? group->Alpha() : 0.0f; },
                      [group](float a) {
                        if (group) group->SetAlpha(a);
                      },
                      0.0f, duration)
      .SetUpdate(true)
      .SetTarget(*group)
      .OnComplete([group] { group->SetBlocksRaycasts(false); });
}

platform::Task<> UIDelayAppear::FadeIn(platform::CancellationToken token) {
  try {
    // The realtime wait, like the SetUpdate(true) tween below, goes on while the time scale is 0.
    co_await platform::Delay(delay, platform::DelayType::Realtime, token);
  } catch (const platform::OperationCanceledException&) {
    co_return;
  }
  const platform::Ref<platform::ui::CanvasGroup> group = canvasGroup;
  if (!group) co_return;
  platform::tween::To([group] { return group ? group->Alpha() : 0.0f; },
                      [group](float a) {
                        if (group) group->SetAlpha(a);
                      },
                      1.0f, duration)
      .SetUpdate(true)
      .SetTarget(*group)
      .OnComplete([group] { group->SetBlocksRaycasts(true); });
}

}  // namespace game_screens
