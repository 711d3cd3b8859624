#pragma once

#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/core/runtime.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/camera/camera.hpp"

namespace screenflow {

// Stacks overlay cameras on one base camera, ordered by orderInCameraStack: the base, when
// enabled, collects every other stacker of the loaded scenes; another enabled later joins the
// base's stack. The registry is shared by every stacker of the runtime; the base's disabling
// empties it, and the last base enabled wins (a second one is reported). The statics read the
// registry of Runtime::Current(). Main thread only.
class CameraStacker : public platform::Component {
 public:
  // The overlay stackers of the current base, in stack order (destroyed ones left out).
  static std::vector<CameraStacker*> CameraStackers();
  static CameraStacker* BaseCamera();

  platform::media::Camera* CurCamera() const { return curCamera.Get(); }
  int OrderInCameraStack() const { return orderInCameraStack; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<CameraStacker>);

  struct Registry {
    platform::Ref<CameraStacker> baseCamera;
    std::vector<platform::Ref<CameraStacker>> cameraStackers;
  };

  static Registry& RegistryOf(platform::Runtime& runtime) { return runtime.State<Registry>(); }
  static std::vector<CameraStacker*> Live(const Registry& registry);
  Registry& Shared() const { return RegistryOf(GetRuntime()); }
  void Rebuild();
  void Add(CameraStacker& stacker);
  // Hands the registry's cameras to the base camera's stack, in order.
  void Apply();

  platform::Ref<platform::media::Camera> curCamera;
  bool isBaseCameraStack = false;
  int orderInCameraStack = 0;
};

REFLECT(CameraStacker, curCamera, isBaseCameraStack, orderInCameraStack);

}  // namespace screenflow
