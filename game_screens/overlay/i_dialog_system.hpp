#pragma once

#include <string>

#include "platform/engine/game_object.hpp"

namespace game_screens::overlay {

// One speech bubble per character on the overlay's bubble layer.
class IDialogSystem {
 public:
  virtual ~IDialogSystem() = default;
  // Starts showing the line over the anchor and returns at once; the character's previous
  // bubble goes first.
  virtual void ShowDialog(const std::string& characterId, const std::string& characterName,
                          const std::string& content, platform::GameObject* dialogPosition,
                          bool showMarker) = 0;
  virtual void HideDialog(const std::string& characterId) = 0;
  virtual void HideAllDialog() = 0;
};

}  // namespace game_screens::overlay
