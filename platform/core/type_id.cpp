/*
 * Numbers types in order of first use and keeps a process-wide table that leads from a class's
 * run-time type to its record.
 */
#include "platform/core/type_id.hpp"

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <typeindex>
#include <unordered_map>

namespace platform::detail {
namespace {

// Read from table worker threads too (JSON cells), hence the lock.
struct ClassTable {
  std::shared_mutex mutex;
  std::unordered_map<std::type_index, const TypeRecord*> records;
};

ClassTable& Classes() {
  // Built on the first call, so static initialisers elsewhere can register classes before main.
  static ClassTable table;
  return table;
}

}  // namespace

std::uint32_t NextTypeIndex() {
  static std::atomic<std::uint32_t> next{0};
  // Relaxed order is enough: the numbers need only be distinct.
  return next.fetch_add(1, std::memory_order_relaxed);
}

void RememberClass(const std::type_info& info, const TypeRecord& record) {
  auto& table = Classes();
  std::unique_lock lock(table.mutex);
  // Keeps the address, so the record must outlive all lookups; a class already present keeps its
  // first entry.
  table.records.emplace(info, &record);
}

const TypeRecord* FindClass(const std::type_info& info) {
  auto& table = Classes();
  std::shared_lock lock(table.mutex);
  const auto it = table.records.find(info);
  return it == table.records.end() ? nullptr : it->second;
}

}  // namespace platform::detail
