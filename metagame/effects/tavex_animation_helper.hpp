#pragma once

#include <vector>

#include "platform/core/cancellation.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween_handle.hpp"

namespace metagame {

// Swaps a watch-ad button, a free-reward object and a no-thanks button by scaling them in and out
// (0.5 s, out-back up, in-back down) on the game's scaled time; the no-thanks button comes back
// 2 s after the watch-ad button. A new swap cancels the running one.
class TavexAnimationHelper {
 public:
  TavexAnimationHelper() = default;
  TavexAnimationHelper(const TavexAnimationHelper&) = delete;
  TavexAnimationHelper& operator=(const TavexAnimationHelper&) = delete;
  ~TavexAnimationHelper();

  // isActive: the free object replaces both buttons; otherwise the watch-ad button comes back,
  // then the no-thanks button. `force` sets the scales at once (the no-thanks button still
  // follows after its delay when not active).
  void SetActiveFreeObject(bool isActive, platform::GameObject& watchAdButton,
                           platform::GameObject& freeObject, platform::GameObject& noThanksButton,
                           bool force = false);

 private:
  static constexpr double kNoThanksDelay = 2.0;
  static constexpr double kScaleTime = 0.5;

  platform::Task<> Swap(bool isActive, platform::Ref<platform::GameObject> watchAdButton,
                        platform::Ref<platform::GameObject> freeObject,
                        platform::Ref<platform::GameObject> noThanksButton, bool force,
                        platform::CancellationToken token);
  void Scale(const platform::Ref<platform::GameObject>& object, float end);

  std::vector<platform::tween::Tween> tweens;
  platform::CancellationTokenSource cancellationTokenSource;
};

}  // namespace metagame
