#pragma once

#include <string_view>

namespace game {

struct DialogPlaceHolderKey {
  // The word that stands for the pet's name in dialog texts, in braces: "{CharacterName}".
  static constexpr std::string_view CharacterNamePlaceHolder = "CharacterName";
};

}  // namespace game
