#pragma once

#include <string_view>

#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "tables/csv_helper.hpp"
#include "tables/csv_reader.hpp"
#include "tables/generic_blueprint_reader.hpp"
#include "tables/member_info.hpp"

namespace tables {

// Base of the column tables: after the header, each row names a public data member of the table
// class in its first cell and holds its value in the second. The table class derives from it
// naming itself, lists its members with REFLECT and carries its annotation; members' initial
// values are the defaults.
template <typename TTable>
class GenericBlueprintReaderByCol : public IGenericBlueprintReader {
 public:
  // Sets the members the rows name; rows naming no member are skipped. The table is not emptied
  // first: a member no row names keeps its value, a member named twice takes the last one.
  platform::Task<> DeserializeFromCsv(std::string_view rawCsv) override {
    CsvReader csv(rawCsv, CsvHelper::Configuration());
    auto* self = static_cast<TTable*>(this);
    while (csv.Read()) {
      const std::string_view name = csv.GetField(0);
      for (const MemberInfo& member : CsvHelper::GetAllFieldAndProperties<TTable>()) {
        if (member.MemberName != name) continue;
        CsvHelper::GetField(csv, *member.MemberType, 1, member.Address(self));
        break;
      }
    }
    co_return;
  }

  const BlueprintReaderAttribute& ReaderAttribute() const override {
    return TTable::BlueprintReader;
  }
};

}  // namespace tables
