/*
 * Runs the button swap as a coroutine that alternates scale tweens with cancellable waits.
 * SetActiveFreeObject first stops what the previous swap left running, then starts a new coroutine
 * with a fresh token. The tween list and the cancellation source are shared by all swaps of one
 * helper, so a helper runs one swap at a time.
 */
#include "metagame/effects/tavex_animation_helper.hpp"

#include "platform/core/awaitables.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace metagame {

// Stops the pending wait as well as the tweens, because the coroutine uses this object when it
// resumes.
TavexAnimationHelper::~TavexAnimationHelper() {
  cancellationTokenSource.Cancel();
  for (platform::tween::Tween& tween : tweens) tween.Kill();
}

void TavexAnimationHelper::SetActiveFreeObject(bool isActive, platform::GameObject& watchAdButton,
                                               platform::GameObject& freeObject,
                                               platform::GameObject& noThanksButton, bool force) {
  // Both halves of the old swap must stop: its tweens would fight the new ones over the scale, and
  // its wait would later start another tween.
  for (platform::tween::Tween& tween : tweens) tween.Kill();
  tweens.clear();
  cancellationTokenSource.Cancel();
  // A cancelled source stays cancelled, so the new swap needs its own.
  cancellationTokenSource = platform::CancellationTokenSource();
  Swap(isActive, watchAdButton, freeObject, noThanksButton, force, cancellationTokenSource.Token())
      .Forget();
}

// Takes Refs rather than plain references because the objects are used again after waits, and each
// is tested before use.
platform::Task<> TavexAnimationHelper::Swap(bool isActive,
                                            platform::Ref<platform::GameObject> watchAdButton,
                                            platform::Ref<platform::GameObject> freeObject,
                                            platform::Ref<platform::GameObject> noThanksButton,
                                            bool force, platform::CancellationToken token) {
  using platform::DelayType;
  if (force) {
    const auto set = [](const platform::Ref<platform::GameObject>& object, float scale) {
      if (object) object->GetTransform().SetLocalScale(platform::Vector3::One() * scale);
    };
    set(watchAdButton, isActive ? 0.0f : 1.0f);
    set(freeObject, isActive ? 1.0f : 0.0f);
    set(noThanksButton, 0);
    // The free object is shown, so no button has to follow.
    if (isActive) co_return;
    auto wait = platform::Delay(kNoThanksDelay, DelayType::DeltaTime, token);
    co_await wait;
    Scale(noThanksButton, 1);
  } else if (isActive) {
    Scale(watchAdButton, 0);
    Scale(noThanksButton, 0);
    auto wait = platform::Delay(kScaleTime, DelayType::DeltaTime, token);
    co_await wait;
    Scale(freeObject, 1);
  } else {
    Scale(freeObject, 0);
    auto wait = platform::Delay(kScaleTime, DelayType::DeltaTime, token);
    co_await wait;
    Scale(watchAdButton, 1);
    // Counted from the start of the watch-ad button's growth: 0.5 s of shrinking plus 2 s puts the
    // no-thanks button 2.5 s after the call.
    auto noThanksDelay = platform::Delay(kNoThanksDelay, DelayType::DeltaTime, token);
    co_await noThanksDelay;
    Scale(noThanksButton, 1);
  }
}

void TavexAnimationHelper::Scale(const platform::Ref<platform::GameObject>& object, float end) {
  if (!object) return;
  // Kept in the list so that the next swap or the destructor can kill it; finished tweens stay
  // there until then.
  tweens.push_back(
      platform::tween::LocalScaleTo(object->GetTransform(), end, kScaleTime)
          .SetEase(end > 0 ? platform::tween::Ease::OutBack : platform::tween::Ease::InBack));
}

}  // namespace metagame
