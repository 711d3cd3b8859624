/*
 * Turns the highlight about its local z axis by a fixed step per call, so its speed follows the
 * frame rate.
 */
#include "game_screens/level_complete/level_complete_screen_view.hpp"

namespace game_screens::level_complete {

void LevelCompleteScreenView::Update() {
  if (!HighLight) return;
  platform::Transform& highlight = HighLight->GetTransform();
  platform::Vector3 angles = highlight.LocalEulerAngles();
  angles.z += 1;
  highlight.SetLocalEulerAngles(angles);
}

}  // namespace game_screens::level_complete
