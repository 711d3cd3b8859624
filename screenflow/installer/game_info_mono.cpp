/*
 * Puts the build label into the text beside it, then hides the object even when it has no text
 * component.
 */
#include "screenflow/installer/game_info_mono.hpp"

#include <string>

#include "screenflow/installer/game_version.hpp"

namespace screenflow {

void GameInfoMono::Start() {
  gameInfoText = GetComponent<platform::ui::Text>();
  if (platform::ui::Text* text = gameInfoText.Get()) {
    text->SetText(std::string(GameVersion::FullInfo));
  }
  GetGameObject().SetActive(false);
}

}  // namespace screenflow
