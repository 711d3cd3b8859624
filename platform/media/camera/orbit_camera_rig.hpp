#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/transform.hpp"
#include "platform/media/camera/axis_state.hpp"

namespace platform::media {

// A camera rig that orbits a target: after every frame's updates its object stands `radius`
// from the target in the horizontal plane and `height` above it, at the angle of the horizontal
// axis (degrees around world up, 0 behind the target on -z), looking at the target. The axis
// turns by its input value times its maximum speed per second of scaled time.
class OrbitCameraRig : public Component {
 public:
  AxisState& XAxis() noexcept { return xAxis; }
  const AxisState& XAxis() const noexcept { return xAxis; }
  Transform* Follow() const noexcept { return follow.Get(); }
  void SetFollow(Transform* target) noexcept { follow = target; }

  void LateUpdate() override;

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<OrbitCameraRig>);

  // Serialized.
  AxisState xAxis;
  Ref<Transform> follow;
  float radius = 6;
  float height = 2;
};

REFLECT(OrbitCameraRig, xAxis, follow, radius, height);

}  // namespace platform::media
