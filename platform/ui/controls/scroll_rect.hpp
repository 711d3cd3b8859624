#pragma once

#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/events/event_handlers.hpp"
#include "platform/ui/events/ui_event.hpp"

namespace platform::ui {

// Scrolls a content rectangle inside a viewport (its own rectangle unless one is set) by dragging,
// with inertia on unscaled time, or by the mouse wheel (`scrollSensitivity` times its turn; a
// vertical turn scrolls a view that only scrolls sideways), and keeps it within bounds: Clamped
// stops at the edges, Elastic lets a drag pull past them and springs back, Unrestricted does
// neither. The content is expected to be a child of the viewport.
//
// The normalized position is where the viewport lies in the content along each axis: (0, 0) at
// the content's lower left, (1, 1) at its upper right; on an axis where the content is not longer
// than the viewport it reads 0 or 1. Setting it moves the content at once (so world corners read
// right after are current) and stops any motion on that axis; the bounds are enforced in the next
// late update. Value-changed listeners hear of every change of position or bounds there.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  using ScrollRectEvent = UIEvent<Vector2>;

  RectTransform* Content() const noexcept { return content.Get(); }
  void SetContent(RectTransform* value) { content = value; }
  RectTransform* Viewport() const noexcept { return viewport.Get(); }
  void SetViewport(RectTransform* value) { viewport = value; }
  bool Horizontal() const noexcept { return horizontal; }
  void SetHorizontal(bool value) noexcept { horizontal = value; }
  bool Vertical() const noexcept { return vertical; }
  void SetVertical(bool value) noexcept { vertical = value; }
  MovementType GetMovementType() const noexcept { return movementType; }
  void SetMovementType(MovementType value) noexcept { movementType = value; }
  float Elasticity() const noexcept { return elasticity; }
  void SetElasticity(float value) noexcept { elasticity = value; }
  bool Inertia() const noexcept { return inertia; }
  void SetInertia(bool value) noexcept { inertia = value; }
  float DecelerationRate() const noexcept { return decelerationRate; }
  void SetDecelerationRate(float value) noexcept { decelerationRate = value; }
  float ScrollSensitivity() const noexcept { return scrollSensitivity; }
  void SetScrollSensitivity(float value) noexcept { scrollSensitivity = value; }

  Vector2 Velocity() const noexcept { return velocity_; }
  void SetVelocity(Vector2 value) noexcept { velocity_ = value; }
  void StopMovement() noexcept { velocity_ = {}; }
  bool IsDragging() const noexcept { return dragging_; }

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 value);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  // The viewport's rectangle (or this object's).
  RectTransform* ViewRect() const;

  ScrollRectEvent& OnValueChanged() noexcept { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  friend constexpr auto PlatformReflectFields(ReflectTag<ScrollRect>);

  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 Size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };

  void SetNormalizedPosition(float value, int axis);
  // The viewport's and the content's rectangles in the viewport's space; content shorter than
  // the viewport counts as the viewport's length, placed by the content's pivot.
  void UpdateBounds(Bounds& view, Bounds& contentBounds) const;
  Vector2 CalculateOffset(const Bounds& view, const Bounds& contentBounds, Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  Bounds prevView_;
  Bounds prevContent_;
  ScrollRectEvent onValueChanged_;
};

REFLECT(ScrollRect, content, viewport, horizontal, vertical, movementType, elasticity, inertia,
        decelerationRate, scrollSensitivity);

}  // namespace platform::ui
