#pragma once

#include <stdexcept>

namespace tables {

// A lookup asked a table for data it does not hold.
class InvalidDataException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tables
