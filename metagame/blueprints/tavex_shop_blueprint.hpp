/*
 * Binds the price table to TavexShopRecord rows under a string key, the Id column, which holds the
 * id of the priced item.
 */
#pragma once

#include <string>

#include "metagame/blueprints/tavex_shop_record.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace metagame {

class TavexShopBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, TavexShopRecord, TavexShopBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"TavexShop", true};
  static constexpr std::string_view CsvHeaderKey = "Id";
};

}  // namespace metagame
