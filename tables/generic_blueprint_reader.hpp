#pragma once

#include <string_view>

#include "platform/core/task.hpp"
#include "tables/blueprint_reader_attribute.hpp"

namespace tables {

// The contract of every table. A table is filled once from the CSV text of its file, on a worker
// thread of its own; afterwards it is only read.
class IGenericBlueprintReader {
 public:
  virtual ~IGenericBlueprintReader() = default;

  // Fills the table from `rawCsv`, which must outlive the returned task. Runs to its end within
  // the call; the task carries the first error.
  virtual platform::Task<> DeserializeFromCsv(std::string_view rawCsv) = 0;
  // The table class's BlueprintReader annotation.
  virtual const BlueprintReaderAttribute& ReaderAttribute() const = 0;
};

}  // namespace tables
