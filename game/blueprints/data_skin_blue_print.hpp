#pragma once

#include <string>
#include <string_view>

#include "platform/core/reflect.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace game {

struct DataSkinRecord {
  std::string ID;
  // The name the shop shows for the skin.
  std::string SkinName;
};
REFLECT(DataSkinRecord, ID, SkinName);

// "DataTexture": the colour skins.
class DataSkinBluePrint
    : public tables::GenericBlueprintReaderByRow<std::string, DataSkinRecord, DataSkinBluePrint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"DataTexture", true};
  static constexpr std::string_view CsvHeaderKey = "ID";
};

}  // namespace game
