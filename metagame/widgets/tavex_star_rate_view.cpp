/*
 * Plays a star rating as one coroutine that resets both lists to unlit, then settles one on/off
 * pair per delay and starts its tweens without waiting for them.
 */
#include "metagame/widgets/tavex_star_rate_view.hpp"

#include <algorithm>

#include "platform/core/awaitables.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace metagame {

platform::Task<> TavexStarRateView::SetStarRate(int rate) {
  for (const auto& star : StarOnList) {
    if (!star) continue;
    star->SetActive(false);
    star->GetTransform().SetLocalScale(platform::Vector3::Zero());
  }
  for (const auto& star : StarOffList) {
    if (star) star->SetActive(true);
  }
  // Tied to this component's destruction, so a pending delay is cancelled instead of resuming into
  // the star lists of a destroyed object.
  const platform::CancellationToken token = GetCancellationTokenOnDestroy();
  // The shorter list sets the count, which keeps both indexes in range: with 5 and 4 stars, 4
  // pairs are played.
  const int count = static_cast<int>(std::min(StarOnList.size(), StarOffList.size()));
  for (int i = 0; i < count; ++i) {
    auto wait = platform::Delay(timeDelay, platform::DelayType::DeltaTime, token);
    co_await wait;
    const platform::Ref<platform::GameObject>& on = StarOnList[static_cast<std::size_t>(i)];
    const platform::Ref<platform::GameObject>& off = StarOffList[static_cast<std::size_t>(i)];
    if (on) {
      on->SetActive(i < rate);
      platform::Transform& star = on->GetTransform();
      platform::tween::RotateBy(star, {0, 0, -360}, timeAnimStar)
          .SetEase(platform::tween::Ease::OutBack);
      platform::tween::LocalScaleTo(star, 1, timeAnimStar).SetEase(platform::tween::Ease::OutBack);
    }
    if (off) off->SetActive(i >= rate);
  }
}

}  // namespace metagame
