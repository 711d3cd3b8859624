/*
 * Binds the level table to TavexLevelRecord rows under an integer key, naming Level as the key
 * column.
 */
#pragma once

#include "metagame/blueprints/tavex_level_record.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace metagame {

class TavexLevelBlueprint
    : public tables::GenericBlueprintReaderByRow<int, TavexLevelRecord, TavexLevelBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"TavexLevel", true};
  static constexpr std::string_view CsvHeaderKey = "Level";
};

}  // namespace metagame
