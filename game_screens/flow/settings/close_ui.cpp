/*
 * Each button press applies isShowing to the listed objects, skipping empty references, then flips
 * it for the next press.
 */
#include "game_screens/flow/settings/close_ui.hpp"

namespace game_screens::flow {

void CloseUI::Start() {
  if (buttonClose) buttonClose->OnClick().AddListener(this, &CloseUI::OffUI);
}

void CloseUI::OffUI() {
  for (const auto& object : objectsToClose) {
    if (object) object->SetActive(isShowing);
  }
  isShowing = !isShowing;
}

}  // namespace game_screens::flow
