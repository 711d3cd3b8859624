#pragma once

#include <stdexcept>

namespace tables {

// A record member has no column in the table file.
class FieldDontExistInBlueprint : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tables
