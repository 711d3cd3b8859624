#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/ease.hpp"
#include "platform/core/math.hpp"
#include "platform/tween/tween_core.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/tween/tween_rotation.hpp"
#include "platform/tween/tween_sequence.hpp"
#include "platform/tween/tween_value.hpp"

// Tweens on the loop of Runtime::Current(). Each starts playing at once (moving from the next
// frame), on scaled time unless SetUpdate(true), with the manager's default ease, and dies when it
// completes. An engine shortcut is one line over these, e.g. a canvas group's fade; bound to the
// group, the tween dies with it and never writes into it once it is destroyed:
//   To([&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, 0.0f, 0.3)
//       .SetTarget(group);
namespace platform::tween {

// Tweens what `getter` reads to `end` over `duration` seconds, writing through `setter`. The value
// type is the getter's: float, double, int, Vector2, Vector3, Vector4 or Color.
template <class Getter, class Setter, class End>
requires std::invocable<Getter> Tween To(Getter getter, Setter setter, const End& end,
                                         double duration) {
  using T = std::decay_t<std::invoke_result_t<Getter>>;
  static_assert(detail::TweenValue<T>, "no tween for this value type");
  auto& manager = TweenManager::Current();
  auto core = std::make_shared<detail::ValueTween<T>>(
      std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)),
      static_cast<T>(end), duration, manager.DefaultEase(), manager.Loop().FrameCount());
  manager.Add(core);
  return Tween(std::move(core));
}

// A value running from `from` to `to`, handed to `onValue` at each update.
template <detail::TweenValue T>
Tween Virtual(T from, T to, double duration, std::type_identity_t<std::function<void(T)>> onValue) {
  return To([from] { return from; }, std::move(onValue), to, duration);
}

// Rotates what `getter` reads to the Euler angles `endEuler` (degrees) over `duration`.
Tween Rotate(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
             Vector3 endEuler, double duration, RotateMode mode = RotateMode::Fast);

// Punches the value toward start + `punch` and lets it vibrate back to the start: `vibrato`
// swings per second, reaching back past the start by `elasticity` (0 to 1) of each swing.
Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
            double duration, int vibrato = 10, float elasticity = 1);

// Shakes the value around its start: `vibrato` moves per second in random directions (turned by
// up to `randomness` degrees from straight back), `strength` per axis, fading out when asked.
// Random numbers come from the manager's seeded source.
Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, double duration,
            Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);

// Kills the tweens bound to `target` on the current loop (completing them first when asked);
// returns how many.
inline int Kill(const void* target, bool complete = false) {
  return TweenManager::Current().Kill(target, complete);
}
inline bool IsTweening(const void* target) { return TweenManager::Current().IsTweening(target); }
// The same for the tweens bound to an engine object.
inline int Kill(const Object& target, bool complete = false) {
  return Kill(dynamic_cast<const void*>(&target), complete);
}
inline bool IsTweening(const Object& target) {
  return IsTweening(dynamic_cast<const void*>(&target));
}
inline int KillAll(bool complete = false) { return TweenManager::Current().KillAll(complete); }

}  // namespace platform::tween
