#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/ui/core/text_anchor.hpp"
#include "platform/ui/layout/driven_rect_transform_tracker.hpp"
#include "platform/ui/layout/layout_interfaces.hpp"
#include "platform/ui/layout/rect_offset.hpp"

namespace platform::ui {

// The base of the components that lay out their object's children: the children taking part
// (active, with a rect transform, not ignoring layout), the padding, where leftover space goes
// (childAlignment), and the sizes the group reports as a layout element. A child is placed by
// anchoring it at the parent's upper left corner and setting its position and size along an
// axis. The group marks itself for a rebuild when it is enabled, its settings or children change,
// or, when no layout group is above it, its own rectangle changes.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
 public:
  const RectOffset& Padding() const noexcept { return padding; }
  void SetPadding(RectOffset value);
  TextAnchor ChildAlignment() const noexcept { return childAlignment; }
  void SetChildAlignment(TextAnchor value);

  // Collects the children taking part; subclasses call it first.
  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return totalMin_[0]; }
  float PreferredWidth() const override { return totalPreferred_[0]; }
  float FlexibleWidth() const override { return totalFlexible_[0]; }
  float MinHeight() const override { return totalMin_[1]; }
  float PreferredHeight() const override { return totalPreferred_[1]; }
  float FlexibleHeight() const override { return totalFlexible_[1]; }
  int LayoutPriority() const override { return 0; }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformChildrenChanged() override { SetDirty(); }

 protected:
  std::span<RectTransform* const> RectChildren() const noexcept { return rectChildren_; }
  RectTransform& OwnRect() const;
  float GetTotalMinSize(int axis) const { return totalMin_[static_cast<std::size_t>(axis)]; }
  float GetTotalPreferredSize(int axis) const {
    return totalPreferred_[static_cast<std::size_t>(axis)];
  }
  float GetTotalFlexibleSize(int axis) const {
    return totalFlexible_[static_cast<std::size_t>(axis)];
  }
  // Where a block of `requiredSpaceWithoutPadding` starts along `axis` given the alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // 0, 0.5 or 1 along `axis` for the child alignment.
  float GetAlignmentOnAxis(int axis) const;
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  // Places the child at `pos` from the upper left along `axis`, keeping (or setting) its size.
  void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  // Marks the group for a rebuild (while it is active).
  void SetDirty();

  template <class T>
  void SetProperty(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    SetDirty();
  }

  DrivenRectTransformTracker tracker_;

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<LayoutGroup>);

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  std::vector<RectTransform*> rectChildren_;  // valid during a rebuild
  std::array<float, 2> totalMin_{};
  std::array<float, 2> totalPreferred_{};
  std::array<float, 2> totalFlexible_{};
};

REFLECT(LayoutGroup, padding, childAlignment);

}  // namespace platform::ui
