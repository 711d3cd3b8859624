#pragma once

#include <string>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/transform.hpp"

namespace metagame {

// The landing point of flying reward items, placed in views; it stands for one currency.
class TavexFlyingAnimationView : public platform::Component {
 public:
  // The currency id this target stands for.
  virtual std::string CurrencyKey() const = 0;

  // Where items land: the authored target, else this object's own transform (kept from then on).
  platform::Transform& TargetFlyingAnimation() {
    if (!targetFlyingAnimation) targetFlyingAnimation = &GetTransform();
    return *targetFlyingAnimation;
  }

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<TavexFlyingAnimationView>);

  platform::Ref<platform::Transform> targetFlyingAnimation;
};

REFLECT(TavexFlyingAnimationView, targetFlyingAnimation);

}  // namespace metagame
