#pragma once

#include <string>
#include <string_view>

#include "platform/core/reflect.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace game {

struct ThumbBramRecord {
  // "default", or a value "LastSkin" can hold (the skin the pet wears).
  std::string Id;
  std::string Name;
  // The thumbnail sprite's asset key.
  std::string ImageAddress;
};
REFLECT(ThumbBramRecord, Id, Name, ImageAddress);

// "DataThumb": the home screen's pet thumbnail for each skin.
class ThumbBramBluePrint
    : public tables::GenericBlueprintReaderByRow<std::string, ThumbBramRecord, ThumbBramBluePrint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"DataThumb", true};
  static constexpr std::string_view CsvHeaderKey = "Id";
};

}  // namespace game
