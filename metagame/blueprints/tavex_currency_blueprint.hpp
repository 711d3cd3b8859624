/*
 * Binds the TavexCurrency table to its records, keyed by the Id column, so that
 * GetDataById("Coin") finds the soft currency and its cap.
 */
#pragma once

#include <string>

#include "metagame/blueprints/tavex_currency_record.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace metagame {

class TavexCurrencyBlueprint
    : public tables::GenericBlueprintReaderByRow<std::string, TavexCurrencyRecord,
                                                 TavexCurrencyBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"TavexCurrency", true};
  static constexpr std::string_view CsvHeaderKey = "Id";
};

}  // namespace metagame
