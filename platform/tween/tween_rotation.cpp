/*
 * Animates a rotation by scaling a vector of angle changes with the eased fraction. Startup reads
 * the start and fixes the change for the mode, and Render builds each pose from that stored start,
 * not from the previous pose, so jumps and backward cycles need no special handling.
 */
#include "platform/tween/tween_rotation.hpp"

#include <cmath>
#include <utility>

namespace platform::tween::detail {
namespace {

// The same angle change taken the short way round: in (-180, 180].
float Shortest(float degrees) {
  // fmod keeps the sign and stays within 360 either way, so one correction is enough: 350 becomes
  // -10 and -180 becomes 180.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace

RotationTween::RotationTween(std::function<Quaternion()> getter,
                             std::function<void(Quaternion)> setter, Vector3 endEuler,
                             RotateMode mode, double duration, Ease ease, std::int64_t createdFrame)
    : TweenCore(duration, ease, createdFrame),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(endEuler),
      mode_(mode) {}

void RotationTween::Startup() {
  startRotation_ = getter_();
  startEuler_ = startRotation_.EulerAngles();
  // `relative` is tested before the mode, so a relative Fast tween keeps full turns.
  if (relative || mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
    change_ = end_;
  } else if (mode_ == RotateMode::Fast) {
    const Vector3 d = end_ - startEuler_;
    change_ = {Shortest(d.x), Shortest(d.y), Shortest(d.z)};
  } else {
    change_ = end_ - startEuler_;
  }
}

void RotationTween::Render(std::int64_t, double, std::int64_t cycle, double position) {
  // An incremental loop adds whole cycles: a change of 90 at fraction 0.25 of cycle 2 gives 202.5
  // degrees.
  const Vector3 angles = change_ * static_cast<float>(EasedAt(cycle, position) + Increments(cycle));
  switch (mode_) {
    case RotateMode::WorldAxisAdd:
      setter_(Quaternion::Euler(angles) * startRotation_);
      break;
    case RotateMode::LocalAxisAdd:
      setter_(startRotation_ * Quaternion::Euler(angles));
      break;
    default:
      setter_(Quaternion::Euler(startEuler_ + angles));
      break;
  }
}

void RotationTween::ReleaseCallbacks() {
  getter_ = nullptr;
  setter_ = nullptr;
  TweenCore::ReleaseCallbacks();
}

}  // namespace platform::tween::detail
