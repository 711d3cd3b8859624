#pragma once

#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect_transform.hpp"

namespace screenflow {

// Keeps a UI panel inside the display's safe area (the part not covered by notches and rounded
// corners), horizontally and vertically as asked, following changes from one frame to the next.
class SafeArea : public platform::Component {
 public:
  void Awake() override;
  void Update() override { Refresh(); }

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<SafeArea>);

  void Refresh();
  void ApplySafeArea(platform::Rect area);

  bool conformX = true;
  bool conformY = true;
  platform::Rect lastSafeArea;
  platform::RectTransform* panel = nullptr;  // on this object: lives as long as it
};

REFLECT(SafeArea, conformX, conformY);

}  // namespace screenflow
