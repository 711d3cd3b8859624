#pragma once

#include <string>
#include <string_view>

#include "platform/core/reflect.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace game {

struct DataDecorItemRecord {
  std::string Id;
  std::string Name;
  // The asset key of the item's picture.
  std::string ImageAddress;
  std::string Level;
};
REFLECT(DataDecorItemRecord, Id, Name, ImageAddress, Level);

// "DataDecorItem": the decor objects of the pet's surroundings.
class DataDecorItemBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, DataDecorItemRecord,
                                                 DataDecorItemBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"DataDecorItem", true};
  static constexpr std::string_view CsvHeaderKey = "Id";
};

}  // namespace game
