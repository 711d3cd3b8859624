/*
 * Binds the TavexItem table, loaded from the game's resources, to its item records, using the Id
 * column as the key.
 */
#pragma once

#include <string>

#include "metagame/blueprints/tavex_item_record.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace metagame {

class TavexItemBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, TavexItemRecord, TavexItemBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"TavexItem", true};
  static constexpr std::string_view CsvHeaderKey = "Id";
};

}  // namespace metagame
