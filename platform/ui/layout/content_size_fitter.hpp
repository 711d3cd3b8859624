#pragma once

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/layout/driven_rect_transform_tracker.hpp"
#include "platform/ui/layout/layout_interfaces.hpp"

namespace platform::ui {

// Sizes its own object to its minimum or preferred layout size (from the layout elements on it,
// such as a text or a layout group) along the axes it fits, keeping the anchors.
class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode HorizontalFit() const noexcept { return horizontalFit; }
  void SetHorizontalFit(FitMode value);
  FitMode VerticalFit() const noexcept { return verticalFit; }
  void SetVerticalFit(FitMode value);

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetDirty(); }

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<ContentSizeFitter>);

  void FitAlongAxis(int axis);
  void SetDirty();

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  DrivenRectTransformTracker tracker_;
};

REFLECT(ContentSizeFitter, horizontalFit, verticalFit);

}  // namespace platform::ui
