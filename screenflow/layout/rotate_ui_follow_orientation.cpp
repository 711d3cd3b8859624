/*
 * Turns device orientations into rotations of the listed objects. The detector's state is the
 * single path: real turns and RotateScreen both change it, and the subscription made in Start
 * answers by starting the tweens. Without a detector in the scene, neither has an effect.
 */
#include "screenflow/layout/rotate_ui_follow_orientation.hpp"

#include "platform/engine/engine.hpp"
#include "platform/tween/tween.hpp"

namespace screenflow {

using platform::input::DeviceOrientation;

void RotateUIFollowOrientation::Awake() {
  detectRotateOrientation =
      GetGameObject().GetEngine().FindObjectOfType<framework::DetectRotateOrientation>();
}

void RotateUIFollowOrientation::Start() {
  if (framework::DetectRotateOrientation* detector = detectRotateOrientation.Get()) {
    // The callback captures this, so the subscription is held in a member that ends it with the
    // component.
    orientation_ = detector->State().Subscribe(
        [this](const DeviceOrientation& orientation) { OnChangeOrientation(orientation); });
  }
}

void RotateUIFollowOrientation::RotateScreen(DeviceOrientation orientation) {
  if (framework::DetectRotateOrientation* detector = detectRotateOrientation.Get()) {
    detector->State().SetValue(orientation);
  }
}

void RotateUIFollowOrientation::OnChangeOrientation(DeviceOrientation orientation) {
  float z = 0;
  switch (orientation) {
    case DeviceOrientation::PortraitUpsideDown:
      z = 180;
      break;
    case DeviceOrientation::LandscapeLeft:
      z = -90;
      break;
    case DeviceOrientation::LandscapeRight:
      z = 90;
      break;
    default:
      break;
  }
  for (const auto& object : listObjects) {
    if (!object) continue;
    platform::Transform* transform = &object->GetTransform();  // the binding guards it
    // The x and y angles are read now and passed on unchanged, so an object tilted by 10 about x
    // keeps its tilt while z turns.
    const platform::Vector3 euler = transform->LocalEulerAngles();
    platform::tween::Rotate([transform] { return transform->LocalRotation(); },
                            [transform](platform::Quaternion r) { transform->SetLocalRotation(r); },
                            {euler.x, euler.y, z}, 0.5)
        .SetTarget(*transform);
  }
}

}  // namespace screenflow
