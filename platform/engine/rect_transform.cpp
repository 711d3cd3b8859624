/*
 * Derives the rectangle and position from anchors, pivot and size delta on each call, asking the
 * parent in turn, so no cached result can go stale. Setters that can alter the rectangle go
 * through Relayout, which compares it before and after, notifies the object and hands the old size
 * to the children. OnParentChanged carries this down the tree and stops at the first object whose
 * size stays the same.
 */
#include "platform/engine/rect_transform.hpp"

#include "platform/engine/engine.hpp"

namespace platform {

Rect RectTransform::ParentRect() const {
  const Transform* parent = Parent();
  // A null parent also gives null here, so a root and a child of a plain transform both get the
  // empty rectangle.
  const auto* rect = dynamic_cast<const RectTransform*>(parent);
  return rect ? rect->GetRect() : Rect{};
}

Vector2 RectTransform::SizeFor(Vector2 parentSize) const {
  return Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::GetRect() const {
  const Vector2 size = SizeFor(ParentRect().Size());
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// For a 200 by 100 parent with a centred pivot, the rectangle starts at (-100, -50); anchors at
// (1, 1) then give (100, 50), its upper right corner.
Vector2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRect();
  return parent.Position() +
         Scale(parent.Size(), anchorMin_ + Scale(anchorMax_ - anchorMin_, pivot_));
}

Vector3 RectTransform::LocalPosition() const {
  const Vector2 at = AnchorReference() + anchoredPosition_;
  return {at.x, at.y, localPosition_.z};
}

// The inverse of LocalPosition(). Only z is stored in localPosition_; its x and y are not used for
// the result.
void RectTransform::SetLocalPosition(Vector3 position) {
  anchoredPosition_ = Vector2(position) - AnchorReference();
  localPosition_.z = position.z;
}

Vector2 RectTransform::OffsetMin() const noexcept {
  return anchoredPosition_ - Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const noexcept {
  return anchoredPosition_ + Scale(sizeDelta_, Vector2::One() - pivot_);
}

// Moves the lower left corner and holds the upper right. With a centred pivot, raising x by 10
// takes 10 off the size and moves the pivot by 5, so OffsetMax changes by 5 - 5 = 0.
void RectTransform::SetOffsetMin(Vector2 value) {
  Relayout([&] {
    const Vector2 offset = value - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Scale(offset, Vector2::One() - pivot_);
  });
}

void RectTransform::SetOffsetMax(Vector2 value) {
  Relayout([&] {
    const Vector2 offset = value - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Scale(offset, pivot_);
  });
}

void RectTransform::SetAnchorMin(Vector2 value) {
  Relayout([&] { anchorMin_ = value; });
}
void RectTransform::SetAnchorMax(Vector2 value) {
  Relayout([&] { anchorMax_ = value; });
}
void RectTransform::SetPivot(Vector2 value) {
  Relayout([&] { pivot_ = value; });
}
void RectTransform::SetSizeDelta(Vector2 value) {
  Relayout([&] { sizeDelta_ = value; });
}

// Solves the size rule for sizeDelta: a length of 50 in a 200 wide parent with anchors 0 and 1
// needs 50 - 200 = -150.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Vector2 parentSize = ParentRect().Size();
  Relayout([&] {
    if (axis == Axis::Horizontal) {
      sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
      sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
  });
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = GetRect();
  return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
          Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& c : corners) c = TransformPoint(c);
  return corners;
}

template <class Change>
void RectTransform::Relayout(const Change& change) {
  const Rect before = GetRect();
  change();
  const Rect after = GetRect();
  if (after == before) return;
  ReportDimensionsChanged();
  // A new pivot shifts the rectangle without resizing it, and children depend on the size alone.
  // They are given the old size because ParentRect() already returns the new one.
  if (after.Size() != before.Size()) {
    for (Transform* child : Children()) child->OnParentChanged(before.Size());
  }
}

// The parent's size went from `oldParentSize` to its current one (or a new parent came).
void RectTransform::OnParentChanged(Vector2 oldParentSize) {
  const Vector2 oldSize = SizeFor(oldParentSize);
  const Vector2 newSize = SizeFor(ParentRect().Size());
  if (oldSize == newSize) return;
  ReportDimensionsChanged();
  for (Transform* child : Children()) child->OnParentChanged(oldSize);
}

void RectTransform::ReportDimensionsChanged() {
  GetGameObject().GetEngine().Notify(GetGameObject(), &Component::OnRectTransformDimensionsChange);
}

// The source must be a RectTransform, as the cast is unchecked. Fields are assigned directly, so
// this raises no dimension change.
void RectTransform::CopyPlacement(const Transform& source) {
  Transform::CopyPlacement(source);
  const auto& rect = static_cast<const RectTransform&>(source);
  anchorMin_ = rect.anchorMin_;
  anchorMax_ = rect.anchorMax_;
  pivot_ = rect.pivot_;
  sizeDelta_ = rect.sizeDelta_;
  anchoredPosition_ = rect.anchoredPosition_;
}

}  // namespace platform
