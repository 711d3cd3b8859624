/*
 * Gives the two scene parts opposite active flags, so one call swaps which of them shows.
 */
#include "game_screens/minigames/drop/drop_bramblet_mini_game_view.hpp"

#include "platform/engine/game_object.hpp"

namespace game_screens::minigames {

void DropBrambletMiniGameView::EnableMiniGame(bool enable) {
  miniGameHolder->GetGameObject().SetActive(enable);
  assetHolder->GetGameObject().SetActive(!enable);
}

}  // namespace game_screens::minigames
