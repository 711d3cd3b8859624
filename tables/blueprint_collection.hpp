#pragma once

#include "tables/csv_reader.hpp"

namespace tables {

// A table that can be fed row by row. Record members of a type implementing it are sub-tables.
class IBlueprintCollection {
 public:
  virtual ~IBlueprintCollection() = default;

  // Adds the record of the reader's current row, if the row starts one.
  virtual void Add(const CsvReader& inputCsv) = 0;
};

}  // namespace tables
