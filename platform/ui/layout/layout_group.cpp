/*
 * Provides what the concrete groups share: choosing the children, storing totals per axis, and
 * turning an offset from the top-left corner into an anchored position. The horizontal input pass
 * fills the child list and empties the tracker, and later passes depend on both. Property changes
 * only request a rebuild.
 */
#include "platform/ui/layout/layout_group.hpp"

#include "platform/ui/layout/layout_rebuilder.hpp"

namespace platform::ui {
namespace {

// An active child takes part unless it has enabled ignorers and all of them say ignore; a single
// one answering false brings it back in.
bool TakesPart(const RectTransform& child) {
  const GameObject& object = child.GetGameObject();
  if (!object.ActiveInHierarchy()) return false;
  bool hasIgnorer = false;
  for (Component* c : object.Components()) {
    const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c);
    if (!ignorer || !c->Enabled()) continue;
    if (!ignorer->IgnoreLayout()) return true;
    hasIgnorer = true;
  }
  return !hasIgnorer;
}

}  // namespace

void LayoutGroup::SetPadding(RectOffset value) { SetProperty(padding, value); }

void LayoutGroup::SetChildAlignment(TextAnchor value) { SetProperty(childAlignment, value); }

// Layout passes reach a group only through a rect transform.
RectTransform& LayoutGroup::OwnRect() const { return static_cast<RectTransform&>(GetTransform()); }

// Starts a layout cycle, so derived groups call it before using the list. The list holds plain
// pointers to the children found now, in hierarchy order.
void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  for (Transform* child : GetTransform().Children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (rect && TakesPart(*rect)) rectChildren_.push_back(rect);
  }
  tracker_.Clear();
}

// With 300 available, 200 required, padding of 10 on each side and centre alignment, the surplus
// is 80 and the start 10 + 40 = 50. A negative surplus moves the start back in the same
// proportion.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding +
                         static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
  const Vector2 size = OwnRect().GetRect().Size();
  const float available = axis == 0 ? size.x : size.y;
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) +
         surplus * GetAlignmentOnAxis(axis);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment);
  return static_cast<float>(axis == 0 ? a % 3 : a / 3) * 0.5f;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  const auto i = static_cast<std::size_t>(axis);
  totalMin_[i] = min;
  totalPreferred_[i] = preferred;
  totalFlexible_[i] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, axis == 0 ? child.SizeDelta().x : child.SizeDelta().y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  tracker_.Add(this, child,
               DrivenTransformProperties::Anchors |
                   (axis == 0 ? DrivenTransformProperties::AnchoredPositionX |
                                    DrivenTransformProperties::SizeDeltaX
                              : DrivenTransformProperties::AnchoredPositionY |
                                    DrivenTransformProperties::SizeDeltaY));
  // With both anchors on the top-left corner, the size delta is the actual size and positions
  // count from that corner.
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  Vector2 sizeDelta = child.SizeDelta();
  Vector2 position = child.AnchoredPosition();
  if (axis == 0) {
    sizeDelta.x = size;
    // The anchored position refers to the pivot: offset 10, size 100 and pivot 0.5 give 60.
    position.x = pos + size * child.Pivot().x;
  } else {
    sizeDelta.y = size;
    // Offsets grow downwards but y grows upwards, hence the signs: offset 10, height 40 and pivot
    // 0.5 give -30.
    position.y = -pos - size * (1 - child.Pivot().y);
  }
  child.SetSizeDelta(sizeDelta);
  child.SetAnchoredPosition(position);
}

void LayoutGroup::SetDirty() {
  if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
}

void LayoutGroup::OnDisable() {
  tracker_.Clear();
  // Bypasses the active check in SetDirty, which could swallow the request during disabling.
  LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
  const Transform* parent = GetTransform().Parent();
  // Under a parent with a layout group, that group's own pass resizes this one, so no further
  // rebuild is requested here.
  if (!parent || !parent->GetGameObject().GetComponent<ILayoutGroup>()) SetDirty();
}

}  // namespace platform::ui
