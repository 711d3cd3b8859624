/*
 * Turns the list of position views into a lookup from screen position to anchor rectangle. Awake
 * fills the map and GetRectTransform only reads it, so lookups give null until Awake has run.
 */
#include "game_screens/overlay/root_overlay_ui.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace game_screens::overlay {

void RootOverlayUI::Awake() {
  screenPositionToRectTransform_.clear();
  for (const auto& view : positionViews) {
    if (!view) continue;
    // A view without a RectTransform still takes its key, with a null anchor.
    auto* rect = dynamic_cast<platform::RectTransform*>(&view->GetTransform());
    if (!screenPositionToRectTransform_.emplace(view->Position(), rect).second) {
      throw std::invalid_argument(
          fmt::format("An item with the same key has already been added. Key: {}",
                      static_cast<int>(view->Position())));
    }
  }
}

platform::RectTransform* RootOverlayUI::GetRectTransform(
    game::ScreenPosition screenPosition) const {
  const auto it = screenPositionToRectTransform_.find(screenPosition);
  return it == screenPositionToRectTransform_.end() ? nullptr : it->second.Get();
}

}  // namespace game_screens::overlay
