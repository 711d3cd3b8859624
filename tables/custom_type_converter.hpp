#pragma once

#include <optional>

#include "tables/csv_reader.hpp"

namespace tables {

// Builds a whole record from its row, in place of reading it member by member. A record class
// names its converter with
//   using CustomTypeConverter = MyRowConverter;   // derived from ICustomTypeConverter<Record>
template <typename TRecord>
class ICustomTypeConverter {
 public:
  virtual ~ICustomTypeConverter() = default;

  // The row's record, or nothing when the row adds none.
  virtual std::optional<TRecord> ConvertFromCsv(const CsvReader& inputCsv) const = 0;
};

}  // namespace tables
