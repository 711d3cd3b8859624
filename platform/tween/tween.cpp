/*
 * Builds the rotation, punch and shake tweens on the current manager. Each function looks the
 * manager up once, so the settings a tween takes and its registration come from the same one, then
 * passes the new core to Start.
 */
#include "platform/tween/tween.hpp"

#include "platform/tween/tween_path.hpp"

namespace platform::tween {
namespace {

// The manager gets its own shared pointer before the caller's is moved into the returned handle,
// so both refer to one core.
Tween Start(TweenManager& manager, std::shared_ptr<detail::TweenCore> core) {
  manager.Add(core);
  return Tween(std::move(core));
}

}  // namespace

Tween Rotate(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
             Vector3 endEuler, double duration, RotateMode mode) {
  auto& manager = TweenManager::Current();
  return Start(manager, std::make_shared<detail::RotationTween>(
                            std::move(getter), std::move(setter), endEuler, mode, duration,
                            manager.DefaultEase(), manager.Loop().FrameCount()));
}

Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
            double duration, int vibrato, float elasticity) {
  // The path of offsets is worked out here, at creation; unlike Rotate, no default ease is passed.
  auto& manager = TweenManager::Current();
  return Start(manager, std::make_shared<detail::PathTween>(
                            std::move(getter), std::move(setter),
                            detail::PathTween::PunchOffsets(punch, duration, vibrato, elasticity),
                            duration, manager.Loop().FrameCount()));
}

Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, double duration,
            Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  auto& manager = TweenManager::Current();
  // The random numbers are drawn now from the manager's source, so the order in which shakes are
  // created affects their paths.
  return Start(manager, std::make_shared<detail::PathTween>(
                            std::move(getter), std::move(setter),
                            detail::PathTween::ShakeOffsets(strength, duration, vibrato, randomness,
                                                            fadeOut, manager.Random()),
                            duration, manager.Loop().FrameCount()));
}

}  // namespace platform::tween
