#pragma once

#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/ui/layout/driven_rect_transform_tracker.hpp"
#include "platform/ui/layout/layout_interfaces.hpp"

namespace screenflow {

// The common part of the components that size their own rectangle after a preferred size: the
// fitted axes, their limits (a maximum of 0 or less is no limit), the record of the driven
// size, and the marking for a layout rebuild (deferred to the end of the frame while a rebuild
// runs).
class LayoutSelfFitter : public platform::Component, public platform::ui::ILayoutSelfController {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetDirty(); }

  // clamp(v, min, max), where max <= 0 is no limit.
  static float Clamp(float v, float min, float max);
  // Equal within a millionth of the larger magnitude.
  static bool Approximately(float a, float b);

 protected:
  // The source of the preferred size is set.
  virtual bool HasSource() const = 0;

  void SetDirty();
  platform::RectTransform* rectTransform();
  // Records the axis as driven and sets the rectangle's size along it, keeping its anchors.
  void Drive(platform::RectTransform::Axis axis, float size);

  bool isValid = false;
  bool fitWidth = false;
  bool fitHeight = false;
  platform::Vector2 maxValue;
  platform::Vector2 minValue;
  platform::ui::DrivenRectTransformTracker m_Tracker;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<LayoutSelfFitter>);

  platform::Task<> MarkAtEndOfFrame();

  platform::RectTransform* m_Rect = nullptr;
};

REFLECT(LayoutSelfFitter, fitWidth, fitHeight, maxValue, minValue);

}  // namespace screenflow
