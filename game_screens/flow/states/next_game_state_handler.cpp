#include "game_screens/flow/states/next_game_state_handler.hpp"

namespace game_screens::flow {
namespace {

void Switch(const platform::Ref<platform::GameObject>& root, bool active) {
  if (root) root->SetActive(active);
}

}  // namespace

void NextGameStateHandler::SetActiveSubContext(bool adopt, bool running, bool shop, bool decor,
                                               bool selectFamily) {
  Switch(adoptBrambletView, adopt);
  Switch(runningBrambletView, running);
  Switch(shopView, shop);
  Switch(decorView, decor);
  Switch(selectFamilyView, selectFamily);
}

void NextGameStateHandler::DisableAllSubContext() {
  SetActiveSubContext(false, false, false, false, false);
}

}  // namespace game_screens::flow
