/*
 * Defines a table of gifts keyed by text, with shortcuts that fetch a row through GetDataById and
 * return one of its fields.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/core/reflect.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace game {

struct GiftDataRecord {
  // The key: the giftId passed to the getters below is compared with this column.
  std::string TriviaId;
  std::string Title;
  // The asset key of the gift's picture.
  std::string ImageAddress;
};
REFLECT(GiftDataRecord, TriviaId, Title, ImageAddress);

// "Gameplay/Trivia/GiftData": the gifts of the reveal checkpoints.
class GiftDataBluePrint
    : public tables::GenericBlueprintReaderByRow<std::string, GiftDataRecord, GiftDataBluePrint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Gameplay/Trivia/GiftData",
                                                                    true};
  static constexpr std::string_view CsvHeaderKey = "TriviaId";

  // Refers to text inside the loaded row, so copy it if it must outlive the table's data.
  const std::string& GetTitle(const std::string& giftId) const { return GetDataById(giftId).Title; }
  const std::string& GetImageAddress(const std::string& giftId) const {
    return GetDataById(giftId).ImageAddress;
  }
};

}  // namespace game
