/*
 * Binds the TavexCategoryItem table, loaded from the game's resources, to its records, keyed by
 * the text in the Id column; the reading itself is inherited.
 */
#pragma once

#include <string>

#include "metagame/blueprints/tavex_category_item_record.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace metagame {

class TavexCategoryItemBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, TavexCategoryItemRecord,
                                                 TavexCategoryItemBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"TavexCategoryItem", true};
  static constexpr std::string_view CsvHeaderKey = "Id";
};

}  // namespace metagame
