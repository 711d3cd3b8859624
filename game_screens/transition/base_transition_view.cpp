/*
 * Plays a cover's intro and outro through its transition component and offers the two delays as
 * separate tasks, which the caller awaits around them. Without a transition, Show and Hide finish
 * without animating.
 */
#include "game_screens/transition/base_transition_view.hpp"

#include "platform/core/awaitables.hpp"

namespace game_screens::transition {

void BaseTransitionView::Awake() {
  if (!transition) transition = GetComponent<screenflow::UIScreenTransition>();
}

platform::Task<> BaseTransitionView::Show() {
  if (!transition) co_return;
  co_await transition->PlayIntroAnim();
}

platform::Task<> BaseTransitionView::Hide() {
  if (!transition) co_return;
  co_await transition->PlayOutroAnim();
}

platform::Task<> BaseTransitionView::WaitToShowCompleted() {
  co_await platform::Delay(delayShowCompletedTransition, platform::DelayType::UnscaledDeltaTime);
}

platform::Task<> BaseTransitionView::WaitToHide() {
  co_await platform::Delay(delayHideTransition, platform::DelayType::UnscaledDeltaTime);
}

}  // namespace game_screens::transition
