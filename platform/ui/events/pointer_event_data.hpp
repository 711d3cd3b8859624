#pragma once

#include "platform/core/math.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/core/graphic_raycaster.hpp"

namespace platform::ui {

// One pointer (a finger, or the mouse) as the event system tracks it across frames, handed to
// every pointer handler. Objects are held by weak handles: one may be destroyed between frames.
struct PointerEventData {
  enum class InputButton { Left, Right, Middle };

  // The finger id of a touch; -1 for the mouse.
  int pointerId = 0;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  // The wheel's turn this frame in screen pixels (y up: away from the player).
  Vector2 scrollDelta;
  // The hit under the pointer this frame, and the hit where it went down.
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The object the pointer is over (the one that got the enter event).
  Ref<GameObject> pointerEnter;
  // The object that took the press (a down or click handler), and the object hit.
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  // The object that takes drags from this press.
  Ref<GameObject> pointerDrag;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
};

}  // namespace platform::ui
