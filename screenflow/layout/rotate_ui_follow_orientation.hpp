#pragma once

#include <vector>

#include "framework/application/detect_rotate_orientation.hpp"
#include "platform/core/disposable.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/input/device_orientation.hpp"

namespace screenflow {

// Turns the listed UI objects with the device: portrait upside down 180°, landscape left -90°,
// landscape right 90°, any other orientation 0° about z, each in a 0.5 s tween. Follows the
// scene's orientation detector from its first frame until it is destroyed.
class RotateUIFollowOrientation : public platform::Component {
 public:
  void Awake() override;
  void Start() override;
  // As if the device had turned.
  void RotateScreen(platform::input::DeviceOrientation orientation);

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<RotateUIFollowOrientation>);

  void OnChangeOrientation(platform::input::DeviceOrientation orientation);

  std::vector<platform::Ref<platform::GameObject>> listObjects;
  platform::Ref<framework::DetectRotateOrientation> detectRotateOrientation;
  platform::Disposable orientation_;  // ends with the component
};

REFLECT(RotateUIFollowOrientation, listObjects);

}  // namespace screenflow
