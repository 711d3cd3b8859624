#pragma once

#include <stdexcept>

namespace tables {

// An error of the CSV reader: text that is not valid CSV, or a cell or column that does not exist.
class CsvException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tables
