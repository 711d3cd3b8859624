#pragma once

#include "platform/engine/engine.hpp"
#include "platform/ui/core/canvas.hpp"
#include "screenflow/screens/root_ui_canvas.hpp"

namespace metagame_screens {

// The first canvas of the scene's root UI canvas, which draws the whole screen UI; none without
// a root UI canvas.
inline platform::ui::Canvas* FindScreenCanvas(const platform::Engine& engine) {
  auto* root = engine.FindObjectOfType<screenflow::RootUICanvas>();
  return root == nullptr ? nullptr
                         : root->GetGameObject().GetComponentInChildren<platform::ui::Canvas>(true);
}

}  // namespace metagame_screens
