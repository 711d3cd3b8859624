#pragma once

#include "platform/core/reflect.hpp"
#include "platform/ui/layout/layout_group.hpp"

namespace platform::ui {

// Lays the children out in a row or a column, `spacing` apart. Along the main axis each child
// gets a size between its minimum and preferred size (as far as the group's rectangle allows),
// plus a share of any space left over by its flexible size; across it, its preferred size or,
// when flexible, the group's inner size. Sizes are set only on the axes the group controls;
// "force expand" makes every child flexible on that axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const noexcept { return spacing; }
  void SetSpacing(float value) { SetProperty(spacing, value); }
  bool ChildForceExpandWidth() const noexcept { return childForceExpandWidth; }
  void SetChildForceExpandWidth(bool value) { SetProperty(childForceExpandWidth, value); }
  bool ChildForceExpandHeight() const noexcept { return childForceExpandHeight; }
  void SetChildForceExpandHeight(bool value) { SetProperty(childForceExpandHeight, value); }
  bool ChildControlWidth() const noexcept { return childControlWidth; }
  void SetChildControlWidth(bool value) { SetProperty(childControlWidth, value); }
  bool ChildControlHeight() const noexcept { return childControlHeight; }
  void SetChildControlHeight(bool value) { SetProperty(childControlHeight, value); }

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<HorizontalOrVerticalLayoutGroup>);

  struct ChildSizes {
    float min;
    float preferred;
    float flexible;
  };
  ChildSizes GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                           bool childForceExpand) const;

  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
};

REFLECT_DERIVED(HorizontalOrVerticalLayoutGroup, LayoutGroup, spacing, childForceExpandWidth,
                childForceExpandHeight, childControlWidth, childControlHeight);

}  // namespace platform::ui
