/*
 * After other updates have run, the axis angle advances from its input and then decides both where
 * the object stands and which way it faces.
 */
#include "platform/media/camera/orbit_camera_rig.hpp"

#include <cmath>
#include <numbers>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace platform::media {

void OrbitCameraRig::LateUpdate() {
  if (!xAxis.InputAxisName.empty()) xAxis.InputAxisValue = 0;  // no named axes here
  const double delta = GetGameObject().GetEngine().Loop().DeltaTime();
  // fmod keeps the sign, so the value stays between -360 and 360.
  xAxis.Value = std::fmod(
      xAxis.Value + static_cast<float>(xAxis.InputAxisValue * xAxis.MaxSpeed * delta), 360.0f);
  Transform* target = follow.Get();
  if (target == nullptr) return;
  const Quaternion turn = Quaternion::Euler(0, xAxis.Value, 0);
  Transform& self = GetTransform();
  self.SetPosition(target->Position() + turn * Vector3{0, height, -radius});
  // Height 2 and radius 6 give about 18.4 degrees.
  const float pitch = static_cast<float>(std::atan2(height, radius) * 180.0 / std::numbers::pi);
  self.SetRotation(Quaternion::Euler(pitch, xAxis.Value, 0));
}

}  // namespace platform::media
