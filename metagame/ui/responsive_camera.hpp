#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/camera/camera.hpp"
#include "platform/media/physics/edge_collider_2d.hpp"

namespace metagame {

// Keeps the orthographic camera on its object at least as wide as a 9:16 reference screen, and,
// when asked, an edge collider on the same object along the screen's outline. It fits when created
// and again whenever the screen size changes.
class ResponsiveCamera : public platform::Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<ResponsiveCamera>);

  void FitCamera();
  void SetEdgePoints();

  platform::Ref<platform::media::Camera> cam;
  platform::Ref<platform::media::EdgeCollider2D> _edgeCollider2D;
  int _lastScreenWidth = 0;
  int _lastScreenHeight = 0;
  float authoredSize_ = 0;
  bool _autoAddCameraEdgeCollider = false;
};

REFLECT(ResponsiveCamera, _autoAddCameraEdgeCollider);

}  // namespace metagame
