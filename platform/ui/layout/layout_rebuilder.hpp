#pragma once

#include "platform/engine/rect_transform.hpp"

namespace platform::ui {

// Runs the layout system over a subtree (see layout_interfaces.hpp for the order of calls).
class LayoutRebuilder {
 public:
  // Queues the layout root of `rect` for a rebuild before the frame is drawn: the topmost of the
  // unbroken chain of parents that have an enabled layout group, or `rect` itself when it has an
  // enabled layout controller; otherwise nothing.
  static void MarkLayoutForRebuild(RectTransform& rect);
  // The same for the object's rect transform; nothing for an object with a plain transform.
  static void MarkLayoutForRebuild(const GameObject& object);
  // Lays `root` and its subtree out now.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // The rebuild of one layout root.
  static void Rebuild(RectTransform& root);
};

}  // namespace platform::ui
