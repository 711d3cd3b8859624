/*
 * Reparents an overlay view in local space, then zeroes its local position.
 */
#include "game_screens/transition/base_overlay_ui_view.hpp"

namespace game_screens::transition {

void BaseOverlayUIView::SetViewParent(platform::Transform* parent) {
  GetTransform().SetParent(parent, false);
  GetTransform().SetLocalPosition({0, 0, 0});
}

}  // namespace game_screens::transition
