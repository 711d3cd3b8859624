#pragma once

#include <fmt/format.h>

#include <string_view>

#include "platform/core/task.hpp"
#include "platform/core/type_name.hpp"
#include "tables/blueprint_by_row.hpp"
#include "tables/csv_helper.hpp"
#include "tables/csv_reader.hpp"
#include "tables/generic_blueprint_reader.hpp"
#include "tables/invalid_data_exception.hpp"
#include "tables/key_text.hpp"

namespace tables {

// Base of the row tables: one record per starting row, looked up by key. A table class derives
// from it naming itself last and carries its annotation:
//
//   class LevelDataBlueprint
//       : public tables::GenericBlueprintReaderByRow<int, LevelDataRecord, LevelDataBlueprint> {
//    public:
//     static constexpr tables::BlueprintReaderAttribute BlueprintReader{"Gameplay/LevelData",
//     true}; static constexpr std::string_view CsvHeaderKey = "Level";  // optional
//   };
template <typename TKey, typename TRecord, typename TTable>
class GenericBlueprintReaderByRow : public BlueprintByRow<TKey, TRecord, TTable>,
                                    public IGenericBlueprintReader {
 public:
  // Empties the table, then adds the rows in file order. A failure ends the read; the rows
  // added before it stay.
  platform::Task<> DeserializeFromCsv(std::string_view rawCsv) override {
    this->CleanUp();
    this->Reserve(CsvReader::LineCount(rawCsv));  // at most one record per line
    CsvReader csv(rawCsv, CsvHelper::Configuration());
    while (csv.Read()) this->Add(csv);
    co_return;
  }

  const BlueprintReaderAttribute& ReaderAttribute() const override {
    return TTable::BlueprintReader;
  }

  // The record of `id`; throws InvalidDataException "Blueprint <table> doesn't contain Id <id>".
  virtual const TRecord& GetDataById(const TKey& id) const {
    if (const TRecord* record = this->TryGetValue(id)) return *record;
    throw InvalidDataException(fmt::format("Blueprint {} doesn't contain Id {}",
                                           platform::TypeName<TTable>(), KeyText(id)));
  }
  const TRecord& operator[](const TKey& id) const { return GetDataById(id); }
};

}  // namespace tables
