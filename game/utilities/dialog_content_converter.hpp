#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/bramblet_data_state_controller.hpp"
#include "platform/di/deps.hpp"

namespace game {

// Puts the pet's name into dialog lines.
class DialogContentConverter {
 public:
  using Dependencies = platform::di::Deps<BrambletDataStateController>;

  explicit DialogContentConverter(std::shared_ptr<BrambletDataStateController> controller)
      : brambletDataStateController_(std::move(controller)) {}

  // Every "{CharacterName}" (white space allowed inside the braces) becomes the pet's name,
  // taken literally; before the pet is named it becomes the empty text.
  std::string FormatDialog(std::string_view content) const;

 private:
  std::shared_ptr<BrambletDataStateController> brambletDataStateController_;
};

}  // namespace game
