#pragma once

#include <string_view>
#include <vector>

namespace tables {

// Helpers for tests that read tables from literal text.

// Reads `csv` into `table` and rethrows the read's error.
template <typename Table>
void LoadCsv(Table& table, std::string_view csv) {
  table.DeserializeFromCsv(csv).Result();
}

// A row table's keys in row order.
template <typename Table>
std::vector<typename Table::key_type> KeysOf(const Table& table) {
  return {table.Keys().begin(), table.Keys().end()};
}

}  // namespace tables
