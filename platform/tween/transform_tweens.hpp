#pragma once

#include "platform/core/math.hpp"
#include "platform/engine/rect_transform.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tween.hpp"

// Engine shortcuts: tweens of one transform property, bound to that transform (Kill(transform)
// finds them, and they die with it). Scaled time unless SetUpdate(true).
namespace platform::tween {

Tween LocalScaleTo(Transform& transform, Vector3 end, double duration);
Tween LocalScaleTo(Transform& transform, float end, double duration);
// Only the vertical scale; the other two axes are left as they are.
Tween LocalScaleYTo(Transform& transform, float end, double duration);
Tween LocalMoveYTo(Transform& transform, float end, double duration);
Tween MoveTo(Transform& transform, Vector3 end, double duration);
// Turns by `euler` degrees about the world axes, on top of the rotation at the start.
Tween RotateBy(Transform& transform, Vector3 euler, double duration);
Tween AnchoredYTo(RectTransform& rect, float end, double duration);
Tween SizeDeltaTo(RectTransform& rect, Vector2 end, double duration);

}  // namespace platform::tween
