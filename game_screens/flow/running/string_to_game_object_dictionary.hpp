#pragma once

#include <string>

#include "game/utilities/serializable_dictionary.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/ref_json.hpp"

namespace game_screens::flow {

// Scene-filled dictionaries from a name to an object: the pet's items by item name, and its
// colour skins by skin name ("Material 0" and up).
using StringToGameObjectDictionary =
    game::SerializableDictionary<std::string, platform::Ref<platform::GameObject>>;
using StringToGameObjectDictionarySkin =
    game::SerializableDictionary<std::string, platform::Ref<platform::GameObject>>;

}  // namespace game_screens::flow
