#pragma once

#include <array>

#include "platform/core/math.hpp"
#include "platform/engine/transform.hpp"

namespace platform {

// A transform laid out in its parent's rectangle, by the engine's rules:
//   size        = (anchorMax - anchorMin) * parent size + sizeDelta
//   rect        = (-pivot * size, size), in this transform's own space
//   the pivot sits at anchoredPosition from the reference point that lies between the anchors
//   (interpolated by the pivot) in the parent's rectangle.
// Under a parent without a rectangle the parent's rectangle is empty, so anchoredPosition is the
// local position. The local position follows from the layout (and moves when the parent's
// rectangle changes); setting a position sets anchoredPosition. Whenever the rectangle really
// changes (own layout, a parent's size reaching a stretched child, a new parent), the object's
// enabled components get OnRectTransformDimensionsChange; setting a value to what it already is
// raises nothing.
class RectTransform final : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vector2 AnchorMin() const noexcept { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 AnchorMax() const noexcept { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  Vector2 Pivot() const noexcept { return pivot_; }
  void SetPivot(Vector2 value);
  Vector2 SizeDelta() const noexcept { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);
  Vector2 AnchoredPosition() const noexcept { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 value) noexcept { anchoredPosition_ = value; }
  // The corners' offsets from their anchors: lower left and upper right.
  Vector2 OffsetMin() const noexcept;
  void SetOffsetMin(Vector2 value);
  Vector2 OffsetMax() const noexcept;
  void SetOffsetMax(Vector2 value);

  // The rectangle in this transform's own space.
  Rect GetRect() const;
  // Lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  // Makes the rectangle `size` long along `axis`, keeping the anchors and the pivot's place.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  Vector3 LocalPosition() const override;
  void SetLocalPosition(Vector3 position) override;

 private:
  friend class Engine;

  RectTransform() = default;

  Rect ParentRect() const;
  Vector2 AnchorReference() const;
  Vector2 SizeFor(Vector2 parentSize) const;
  // Applies `change` to the layout and reports a changed rectangle.
  template <class Change>
  void Relayout(const Change& change);
  void ReportDimensionsChanged();

  void CopyPlacement(const Transform& source) override;
  void OnParentChanged(Vector2 oldParentSize) override;
  Vector2 RectSize() const override { return GetRect().Size(); }

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Vector2 anchoredPosition_;
};

}  // namespace platform
