/*
 * Measures the children on one axis, then divides the group's rectangle among them. CalcAlongAxis
 * stores the minimum, preferred and flexible totals, and SetChildrenAlongAxis reads them back, so
 * for each axis the measuring must come first. Both treat the main axis as a running sum with
 * spacing and the cross axis as independent children.
 */
#include "platform/ui/layout/horizontal_or_vertical_layout_group.hpp"

#include <algorithm>

#include "platform/ui/layout/layout_utility.hpp"

namespace platform::ui {
namespace {

// Like std::clamp, but defined when hi < lo: the lower bound wins.
float ClampTo(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis, bool controlSize, bool childForceExpand) const {
  ChildSizes sizes{};
  // An uncontrolled child offers its current size as both minimum and preferred; its flexible size
  // stays 0 from the initialiser.
  if (!controlSize) {
    sizes.min = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    sizes.preferred = sizes.min;
  } else {
    sizes.min = LayoutUtility::GetMinSize(child, axis);
    sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
    sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Raises the weight to at least 1, so a child with a larger flexible size keeps its bigger
  // share.
  if (childForceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding =
      static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0;
  // True across the layout direction: axis 1 of a row or axis 0 of a column.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto children = RectChildren();
  for (const RectTransform* child : children) {
    const ChildSizes s = GetChildSizes(*child, axis, controlSize, forceExpand);
    if (alongOtherAxis) {
      // Across, the largest child decides the total instead of the sum.
      totalMin = std::max(s.min + combinedPadding, totalMin);
      totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + spacing;
      totalPreferred += s.preferred + spacing;
      totalFlexible += s.flexible;
    }
  }
  // Each child added a gap, so the last is removed: sizes 50 and 70, spacing 10 and padding 20
  // give 150. An empty group added none and keeps its plain padding.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const Vector2 rectSize = OwnRect().GetRect().Size();
  const float size = axis == 0 ? rectSize.x : rectSize.y;
  const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignment = GetAlignmentOnAxis(axis);
  const float padding =
      static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  const bool alongOtherAxis = isVertical ^ (axis == 1);

  if (alongOtherAxis) {
    const float innerSize = size - padding;
    for (RectTransform* child : RectChildren()) {
      const ChildSizes s = GetChildSizes(*child, axis, controlSize, forceExpand);
      // In a group of 200 with padding 20, a flexible child gets the inner 180 and a fixed one
      // preferring 120 gets 120; a minimum of 190 wins over both.
      const float required = ClampTo(innerSize, s.min, s.flexible > 0 ? size : s.preferred);
      const float start = GetStartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
        // Aligns the unchanged child within its slot: a slot of 180, a child of 100 and alignment
        // 0.5 shift it by 40.
        SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
  float itemFlexibleMultiplier = 0;
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    if (GetTotalFlexibleSize(axis) == 0) {
      // Nobody takes the surplus, so the whole block is aligned; padding comes off the total
      // because GetStartOffset adds it back.
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
    } else if (GetTotalFlexibleSize(axis) > 0) {
      // Space per unit of flexible size: a surplus of 60 over a total of 3 gives 20.
      itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0;
  // Equal totals would divide by zero. Otherwise a size of 150 between 100 and 200 gives 0.5, and
  // a size below the minimum gives 0, so children keep their minimum and overflow.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    minMaxLerp = Clamp01((size - GetTotalMinSize(axis)) /
                         (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  }
  for (RectTransform* child : RectChildren()) {
    const ChildSizes s = GetChildSizes(*child, axis, controlSize, forceExpand);
    const float childSize =
        LerpUnclamped(s.min, s.preferred, minMaxLerp) + s.flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
      SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
    }
    // Advances by the slot, not by the child's own size, so uncontrolled children keep their slots
    // too.
    pos += childSize + spacing;
  }
}

}  // namespace platform::ui
