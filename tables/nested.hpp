#pragma once

#include <optional>

namespace tables {

// A record member read from the same row as its record, with the columns of T; empty when T's
// key cell is empty on that row.
template <typename T>
class Nested : public std::optional<T> {
 public:
  using std::optional<T>::optional;
  using std::optional<T>::operator=;
};

}  // namespace tables
