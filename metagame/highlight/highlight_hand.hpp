#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"

namespace metagame {

// One pointing hand of the tutorial highlight: `rotateHand` turns towards its anchor, `iconHand`
// is the hand picture.
class HighlightHand : public platform::Component {
 public:
  platform::RectTransform* RotateHand() const { return rotateHand.Get(); }
  platform::RectTransform* IconHand() const { return iconHand.Get(); }

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<HighlightHand>);

  platform::Ref<platform::RectTransform> rotateHand;
  platform::Ref<platform::RectTransform> iconHand;
};

REFLECT(HighlightHand, rotateHand, iconHand);

}  // namespace metagame
