#pragma once

#include <functional>

#include "platform/core/math.hpp"
#include "platform/tween/tween_core.hpp"

namespace platform::tween {

// How a rotation tween reaches its Euler angles.
enum class RotateMode {
  Fast,           // each angle the short way round, never a full turn
  FastBeyond360,  // from the current angles (0 to 360) straight to the given ones, full turns too
  WorldAxisAdd,   // turns by the given angles about the world axes, on top of the start
  LocalAxisAdd,   // turns by the given angles about the object's own axes, on top of the start
};

namespace detail {

// A rotation tween over Euler angles, written as a quaternion each update. The start rotation is
// read when the tween starts.
class RotationTween final : public TweenCore {
 public:
  RotationTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                Vector3 endEuler, RotateMode mode, double duration, Ease ease,
                std::int64_t createdFrame);

  void ReleaseCallbacks() override;

 protected:
  void Startup() override;
  void Render(std::int64_t, double, std::int64_t cycle, double position) override;
  void Rewind() override { setter_(startRotation_); }

 private:
  std::function<Quaternion()> getter_;
  std::function<void(Quaternion)> setter_;
  Vector3 end_;
  RotateMode mode_;
  Quaternion startRotation_;
  Vector3 startEuler_;
  Vector3 change_;
};

}  // namespace detail
}  // namespace platform::tween
