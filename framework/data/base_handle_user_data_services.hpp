#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/data/i_handle_user_data_services.hpp"
#include "framework/log_service.hpp"
#include "platform/core/ordered_map.hpp"

namespace framework {

// The record cache, the key scheme and the JSON form of IHandleUserDataServices; a subclass
// stores the texts. Each record class is one JSON document under "LD-" + its class name; an
// absent key (empty text) means nothing is stored yet. A stored text that does not parse is set
// aside under its key + ".backup" and the record starts again from its defaults, so one damaged
// document cannot stop every later start-up. Loads and saves are logged in green.
// Main thread only.
class BaseHandleUserDataServices : public IHandleUserDataServices {
 public:
  struct CachedData {
    std::shared_ptr<ILocalData> data;
    const LocalDataType* type;
  };
  // By storage key, in the order the records were first loaded or saved.
  using DataCache = platform::OrderedMap<std::string, CachedData>;

  explicit BaseHandleUserDataServices(std::shared_ptr<ILogService> logService);

  // "LD-" + the class's simple name.
  static std::string KeyOf(const LocalDataType& type);
  template <class T>
  static std::string KeyOf() {
    return KeyOf(LocalDataType::Of<T>());
  }
  static std::string BackupKeyOf(std::string_view key);

  platform::Task<std::vector<std::shared_ptr<ILocalData>>> Load(
      std::vector<const LocalDataType*> types) override;
  platform::Task<> SaveAll() override;
  platform::Task<> Save(const LocalDataType& type, std::shared_ptr<ILocalData> data,
                        bool force) override;
  using IHandleUserDataServices::Load;
  using IHandleUserDataServices::Save;

  // Stores every pair (key, JSON text).
  virtual platform::Task<> SaveJsons(std::vector<std::pair<std::string, std::string>> values) = 0;
  // The stored text of each key in order; empty for an absent key.
  virtual platform::Task<std::vector<std::string>> LoadJsons(std::vector<std::string> keys) = 0;

  // This service only adds entries; the user-data manager rewrites them with the container's
  // own record instances.
  DataCache& UserDataCache() { return userDataCache_; }

 protected:
  std::shared_ptr<ILogService> logService;

 private:
  void LogGreen(std::string_view text);

  DataCache userDataCache_;
};

}  // namespace framework
