#pragma once

#include <memory>
#include <vector>

#include "framework/data/i_local_data.hpp"
#include "framework/data/local_data_type.hpp"
#include "platform/core/task.hpp"

namespace framework {

// Keeps the player records: loads a record class from storage (or makes a fresh one for a new
// player), holds every loaded or saved record in one cache, and writes records back.
class IHandleUserDataServices {
 public:
  virtual ~IHandleUserDataServices() = default;

  // Caches `data` as the record of T when none is cached yet and, with `force`, writes `data`
  // at once. The key is T's, the class the caller names.
  template <class T>
  platform::Task<> Save(std::shared_ptr<T> data, bool force = false) {
    return Save(LocalDataType::Of<T>(), std::move(data), force);
  }

  // The record of T: the cached one, else the stored one, else a new one.
  template <class T>
  platform::Task<std::shared_ptr<T>> Load() {
    std::vector<const LocalDataType*> types{&LocalDataType::Of<T>()};
    auto records = co_await Load(std::move(types));
    co_return std::static_pointer_cast<T>(std::move(records.front()));
  }

  // The records of the classes, in the same order.
  virtual platform::Task<std::vector<std::shared_ptr<ILocalData>>> Load(
      std::vector<const LocalDataType*> types) = 0;

  // Writes every cached record, in one batch.
  virtual platform::Task<> SaveAll() = 0;

  virtual platform::Task<> Save(const LocalDataType& type, std::shared_ptr<ILocalData> data,
                                bool force) = 0;
};

}  // namespace framework
