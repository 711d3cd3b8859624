/*
 * Moves a content rectangle behind a view by changing its anchored position. Drag and wheel events
 * place it at once, while LateUpdate applies the spring, inertia and clamping and reports changes.
 * Limits come from UpdateBounds, which measures both rectangles in view space, and
 * CalculateOffset, which tells what shift would close a gap at an edge. A drag needs OnBeginDrag
 * to record its start; OnDrag works from that record, and the velocity LateUpdate gathers
 * meanwhile carries the content on after OnEndDrag.
 */
#include "platform/ui/controls/scroll_rect.hpp"

#include <cmath>
#include <limits>

#include "platform/engine/engine.hpp"
#include "platform/ui/core/ui_rect.hpp"
#include "platform/ui/events/pointer_event_data.hpp"

namespace platform::ui {
namespace {

// Lets the same code serve both axes, 0 for x and any other value for y; this overload returns a
// reference so that one component can be written.
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// A critically damped spring towards `target` (the usual game-maths smoothing).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below finite when the smoothing time is zero. The step `dt` must
  // be above zero, because the overshoot branch divides by it.
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x). From 0 towards 10 at rest, with a smoothing time of 0.1 and a step of
  // 0.05, x is 1, decay is about 0.368 and the output about 2.63.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step has passed the target, from either side; the value then stops on the target
  // and the velocity becomes zero, so the spring does not swing back.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = (output - target) / dt;
  }
  return output;
}

// How far a drag past the edge moves the content: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result approaches the view size without reaching it and keeps the sign of the input. In a
  // view of 200, a pull of 100 gives about 43.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return RectOf(*this);
}

void ScrollRect::UpdateBounds(Bounds& view, Bounds& contentBounds) const {
  const RectTransform* viewRect = ViewRect();
  const RectTransform* c = content.Get();
  // Without content both rectangles stay empty at the origin, which callers then see as nothing
  // hidden and no offset.
  view = {};
  contentBounds = {};
  if (!viewRect || !c) return;
  const Rect r = viewRect->GetRect();
  view = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
  const auto corners = c->GetWorldCorners();
  Vector2 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
  Vector2 hi(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());
  for (const Vector3& corner : corners) {
    // Taking the extremes of all four corners gives an upright box in view space even when the
    // content is scaled or rotated.
    const Vector2 p(viewRect->InverseTransformPoint(corner));
    lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y)};
    hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y)};
  }
  Vector2 size = hi - lo;
  Vector2 center = (lo + hi) / 2;
  const Vector2 excess = view.Size() - size;
  for (int axis = 0; axis < 2; ++axis) {
    if (Along(excess, axis) > 0) {
      // Pads short content to the view's length while holding its pivot in place. With a view of
      // 100, content of 40 and a pivot of 1, the centre moves down by 30, so the top edge stays
      // where it was and the padding lies below.
      Along(center, axis) -= Along(excess, axis) * (Along(c->Pivot(), axis) - 0.5f);
      Along(size, axis) = Along(view.Size(), axis);
    }
  }
  contentBounds = {center - size / 2, center + size / 2};
}

// Returns the shift that would bring the content, once moved by `delta`, back to covering the
// view. For a view of 0 to 100, content of -50 to 150 and a delta of 70, the low edge lands at 20
// and the offset is -20.
Vector2 ScrollRect::CalculateOffset(const Bounds& view, const Bounds& contentBounds,
                                    Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const Vector2 min = contentBounds.min + delta;
  const Vector2 max = contentBounds.max + delta;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    if (Along(min, axis) > Along(view.min, axis)) {
      // One correction per axis is enough, since UpdateBounds makes the content at least as long
      // as the view and a gap can open at one end only.
      Along(offset, axis) = Along(view.min, axis) - Along(min, axis);
    } else if (Along(max, axis) < Along(view.max, axis)) {
      Along(offset, axis) = Along(view.max, axis) - Along(max, axis);
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vector2 current = c->AnchoredPosition();
  // An axis that may not scroll keeps its present coordinate, so callers can compute both without
  // checking the flags.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) c->SetAnchoredPosition(position);
}

Vector2 ScrollRect::NormalizedPosition() const {
  Bounds view, contentBounds;
  UpdateBounds(view, contentBounds);
  Vector2 result;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = Along(contentBounds.Size(), axis) - Along(view.Size(), axis);
    if (hidden <= 0 || Approximately(hidden, 0.0f)) {
      Along(result, axis) = Along(view.min, axis) > Along(contentBounds.min, axis) ? 1.0f : 0.0f;
    } else {
      // Content of -50 to 150 behind a view of 0 to 100 hides 100 and reads 0.5. Nothing is
      // clamped, so content pulled past an edge reads below 0 or above 1.
      Along(result, axis) = (Along(view.min, axis) - Along(contentBounds.min, axis)) / hidden;
    }
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  // The axes go one after the other, and the second call measures the bounds again after the first
  // has moved the content.
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.Get();
  if (!c) return;
  Bounds view, contentBounds;
  UpdateBounds(view, contentBounds);
  const float hidden = Along(contentBounds.Size(), axis) - Along(view.Size(), axis);
  const float contentMin = Along(view.min, axis) - value * hidden;
  Vector2 position = c->AnchoredPosition();
  // Turns the wanted low edge into an anchored position by adding the distance it must travel.
  // With content at -50 to 150 and a view of 0 to 100, 0.25 wants the edge at -25, so the position
  // grows by 25.
  const float wanted = Along(position, axis) + contentMin - Along(contentBounds.min, axis);
  if (std::fabs(Along(position, axis) - wanted) > 0.01f) {
    Along(position, axis) = wanted;
    c->SetAnchoredPosition(position);
    Along(velocity_, axis) = 0;
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  const RectTransform* viewRect = ViewRect();
  if (eventData.button != PointerEventData::InputButton::Left || !content || !viewRect) return;
  // The cursor is kept in the view's space, which stays put while the content moves under it.
  pointerStartLocalCursor_ = ScreenPointToLocalPointInRectangle(*viewRect, eventData.position);
  contentStartPosition_ = content->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  const RectTransform* viewRect = ViewRect();
  // A drag cut short by OnDisable has cleared the flag, so its later events do nothing until a new
  // drag begins.
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !content ||
      !viewRect) {
    return;
  }
  const Vector2 cursor = ScreenPointToLocalPointInRectangle(*viewRect, eventData.position);
  Bounds view, contentBounds;
  UpdateBounds(view, contentBounds);
  // Working from the recorded start rather than the last event keeps rounding and edge corrections
  // from adding up over the drag.
  Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
  const Vector2 offset =
      CalculateOffset(view, contentBounds, position - content->AnchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      if (Along(offset, axis) != 0) {
        // The offset has just put the content on the edge; subtracting the damped part lets it out
        // again. Pulled 100 past the edge of a 200 view, it ends about 43 past.
        Along(position, axis) -= RubberDelta(Along(offset, axis), Along(view.Size(), axis));
      }
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  // The velocity is left as it is, so LateUpdate can let the content coast.
  if (eventData.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  const RectTransform* viewRect = ViewRect();
  RectTransform* c = content.Get();
  if (!c || !viewRect) return;
  // Screen pixels into the view's own units.
  const Vector3 scale = viewRect->LossyScale();
  Vector2 delta(scale.x != 0 ? eventData.scrollDelta.x / scale.x : 0,
                scale.y != 0 ? eventData.scrollDelta.y / scale.y : 0);
  // The sign is turned so that a wheel turn which would show what lies above shows what lies to
  // the left instead.
  if (horizontal && !vertical && delta.x == 0) delta.x = -delta.y;
  // The wheel turned away from the player shows what lies above: the content moves down.
  Vector2 position = c->AnchoredPosition() - delta * scrollSensitivity;
  // Elastic content may overshoot here and is sprung back by LateUpdate.
  if (movementType == MovementType::Clamped) {
    Bounds view, contentBounds;
    UpdateBounds(view, contentBounds);
    position += CalculateOffset(view, contentBounds, position - c->AnchoredPosition());
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
  // Without this reset the content would still count as dragged, or go on coasting, once enabled
  // again.
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  const auto dt = static_cast<float>(GetGameObject().GetEngine().Loop().UnscaledDeltaTime());
  Bounds view, contentBounds;
  UpdateBounds(view, contentBounds);
  const Vector2 offset = CalculateOffset(view, contentBounds, {});
  if (!dragging_ && dt > 0 && (offset != Vector2() || velocity_ != Vector2())) {
    Vector2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // A reference into the stored velocity, so the spring and the inertia both carry their speed
      // over to the next frame.
      float& speed = Along(velocity_, axis);
      if (movementType == MovementType::Elastic && Along(offset, axis) != 0) {
        const float from = Along(c->AnchoredPosition(), axis);
        Along(position, axis) = SmoothDamp(from, from + Along(offset, axis), speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
      } else if (inertia) {
        // The rate is the share of speed left after one second: at 0.135, a speed of 1000 falls to
        // 135, whatever the frame length. Below 1 it is cut to zero, or it would shrink without
        // ever ending.
        speed *= std::pow(decelerationRate, dt);
        if (std::fabs(speed) < 1) speed = 0;
        Along(position, axis) += speed * dt;
      } else {
        speed = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      position += CalculateOffset(view, contentBounds, position - c->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
    // The content may have moved, so the bounds are measured again before the comparison below.
    UpdateBounds(view, contentBounds);
  }
  if (dragging_ && inertia && dt > 0) {
    // Must come before `prevPosition_` is updated further down, or the distance would always be
    // zero. The blend evens out jerky frames, and holding the pointer still lets the speed fade
    // before release.
    const Vector2 newVelocity = (c->AnchoredPosition() - prevPosition_) / dt;
    velocity_ = Lerp(velocity_, newVelocity, dt * 10);
  }
  // Bounds are compared as well as position, so resizing the view or the content is reported too.
  if (view != prevView_ || contentBounds != prevContent_ ||
      c->AnchoredPosition() != prevPosition_) {
    // The new state is stored before the listeners run, so content moved by a listener counts as a
    // change in the next late update.
    prevView_ = view;
    prevContent_ = contentBounds;
    prevPosition_ = c->AnchoredPosition();
    onValueChanged_.Invoke(NormalizedPosition());
  }
}

}  // namespace platform::ui
