#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/transform.hpp"
#include "platform/media/camera/camera.hpp"

namespace screenflow {

// The scene component that holds the roots under which views are placed: open screens and
// popups that are not overlays under the show root, closed views under the hidden root, overlay
// popups under the overlay root (drawn above the show root). A root left unset is the
// component's own transform.
class RootUICanvas : public platform::Component {
 public:
  platform::Transform* RootUIShowTransform() const { return rootUIShowTransform.Get(); }
  platform::Transform* RootUIClosedTransform() const { return rootUIClosedTransform.Get(); }
  platform::Transform* RootUIOverlayTransform() const { return rootUIOverlayTransform.Get(); }
  // The camera that renders the UI; touch positions are converted with it.
  platform::media::Camera* UICamera() const { return uiCamera.Get(); }

  void Awake() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<RootUICanvas>);

  platform::Ref<platform::Transform> rootUIShowTransform;
  platform::Ref<platform::Transform> rootUIClosedTransform;
  platform::Ref<platform::Transform> rootUIOverlayTransform;
  platform::Ref<platform::media::Camera> uiCamera;
};

REFLECT(RootUICanvas, rootUIShowTransform, rootUIClosedTransform, rootUIOverlayTransform, uiCamera);

}  // namespace screenflow
