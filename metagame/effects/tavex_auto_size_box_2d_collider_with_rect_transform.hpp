#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"

namespace metagame {

// Keeps the 2D box collider of its object the size of its UI rectangle: when it starts, and every
// frame with autoSizeOnUpdate ("Is auto size on update?").
class TavexAutoSizeBox2DColliderWithRectTransform final : public platform::Component {
 public:
  void Start() override { Fit(); }
  void Update() override {
    if (autoSizeOnUpdate) Fit();
  }

 private:
  friend constexpr auto PlatformReflectFields(
      platform::ReflectTag<TavexAutoSizeBox2DColliderWithRectTransform>);

  void Fit();

  bool autoSizeOnUpdate = false;
};
REFLECT(TavexAutoSizeBox2DColliderWithRectTransform, autoSizeOnUpdate);

}  // namespace metagame
