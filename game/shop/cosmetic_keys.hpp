#pragma once

#include <string>
#include <string_view>

namespace game {

// The player-preference keys of the pet's cosmetics: plain strings beside the persisted records,
// written by the shop, the decor screen and the gift reveal and never deleted.
struct CosmeticKeys {
  // The item the pet wears.
  static constexpr std::string_view LastSkin = "LastSkin";
  // + item id: an owned shop item.
  static constexpr std::string_view ItemOwned = "ItemOwned_";
  // + item name: an item once worn (read by nothing).
  static constexpr std::string_view NamePrefab = "NamePrefab_";
  // + decor id: an unlocked decor object.
  static constexpr std::string_view Item = "Item_";
  // The colour skin the pet wears ("Material 0" and up).
  static constexpr std::string_view SavedMaterial = "SavedMaterial";
  // + colour id: an obtained colour skin.
  static constexpr std::string_view SavedMaterialOf = "SavedMaterial_";

  // The colour every pet starts with.
  static constexpr std::string_view DefaultMaterial = "Material 0";

  static std::string Key(std::string_view prefix, std::string_view id) {
    std::string key(prefix);
    key.append(id);
    return key;
  }
};

}  // namespace game
