/*
 * Switches the orbiting camera's object off on enable, if assigned.
 */
#include "game_screens/flow/running/running_view.hpp"

namespace game_screens::flow {

void RunningView::OnEnable() {
  if (FreeLook) FreeLook->GetGameObject().SetActive(false);
}

}  // namespace game_screens::flow
