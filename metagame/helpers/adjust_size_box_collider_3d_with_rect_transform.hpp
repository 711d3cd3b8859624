#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/media/physics/box_collider.hpp"

namespace metagame {

// Keeps the 3D box collider of its object the size of the object's UI rectangle, centred on it.
class AdjustSizeBoxCollider3DWithRectTransform final : public platform::Component {
 public:
  void Awake() override;
  void OnRectTransformDimensionsChange() override { Fit(); }

 private:
  friend constexpr auto PlatformReflectFields(
      platform::ReflectTag<AdjustSizeBoxCollider3DWithRectTransform>);

  void Fit();

  platform::Ref<platform::RectTransform> rectTransform;
  platform::Ref<platform::media::BoxCollider> boxCollider;
};
REFLECT(AdjustSizeBoxCollider3DWithRectTransform, rectTransform, boxCollider);

}  // namespace metagame
