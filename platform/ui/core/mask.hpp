#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/core/canvas_raycast_filter.hpp"

namespace platform::ui {

// Clips what lies under its object to the object's rectangle: children draw only inside it (the
// front end clips them), and pointers outside it miss them.
class Mask : public Component, public ICanvasRaycastFilter {
 public:
  bool ShowMaskGraphic() const noexcept { return showMaskGraphic; }
  void SetShowMaskGraphic(bool value) noexcept { showMaskGraphic = value; }

  bool IsRaycastLocationValid(Vector2 screenPoint) const override;

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<Mask>);

  bool showMaskGraphic = true;
};

REFLECT(Mask, showMaskGraphic);

}  // namespace platform::ui
