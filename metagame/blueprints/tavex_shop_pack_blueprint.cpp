/*
 * Filters the pack table by platform and hands out pointers to its rows, not copies; without a
 * match the list is empty.
 */
#include "metagame/blueprints/tavex_shop_pack_blueprint.hpp"

#include <algorithm>

namespace metagame {

std::vector<const ShopPackRecord*> TavexShopPackBlueprint::GetPack() const {
  std::vector<const ShopPackRecord*> packs;
  for (const ShopPackRecord& pack : Values()) {
    if (std::ranges::find(pack.Platforms, "Android") != pack.Platforms.end()) {
      packs.push_back(&pack);
    }
  }
  return packs;
}

}  // namespace metagame
