#pragma once

#include "platform/ui/core/canvas_group.hpp"

namespace game {

class CanvasGroupExtensions {
 public:
  CanvasGroupExtensions() = delete;

  // Shown and taking input, or hidden and letting touches through.
  static void SetCanvasGroupState(platform::ui::CanvasGroup& canvasGroup, bool active) {
    canvasGroup.SetAlpha(active ? 1.0f : 0.0f);
    canvasGroup.SetBlocksRaycasts(active);
    canvasGroup.SetInteractable(active);
  }
};

}  // namespace game
