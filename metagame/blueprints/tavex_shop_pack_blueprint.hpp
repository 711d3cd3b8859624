#pragma once

#include <string>
#include <vector>

#include "metagame/blueprints/shop_pack_record.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace metagame {

class TavexShopPackBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, ShopPackRecord,
                                                 TavexShopPackBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"TavexShopPack", true};
  static constexpr std::string_view CsvHeaderKey = "Id";

  // The packs sold on this platform ("Android" among their Platforms), in table order.
  std::vector<const ShopPackRecord*> GetPack() const;
};

}  // namespace metagame
