#pragma once

#include <string>

#include "metagame/blueprints/tavex_ftue_record.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace metagame {

class TavexFTUEBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, TavexFTUERecord, TavexFTUEBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"TavexFTUE", true};
  // Named on the table: the record class names no key.
  static constexpr std::string_view CsvHeaderKey = "Id";
};

}  // namespace metagame
