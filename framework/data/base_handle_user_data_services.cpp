/*
 * Keeps one cached record per storage key and moves records between that cache and the JSON texts
 * a subclass stores through LoadJsons and SaveJsons. Load fetches the texts in one batch, then
 * settles each class in turn from the cache, the parsed text or a new record. SaveAll serialises
 * what the cache holds at that moment, so changes made in place to a loaded record reach storage
 * without a Save of their own.
 */
#include "framework/data/base_handle_user_data_services.hpp"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "platform/core/math.hpp"

namespace framework {
namespace {

constexpr platform::Color kGreen{0, 1, 0};

}  // namespace

BaseHandleUserDataServices::BaseHandleUserDataServices(std::shared_ptr<ILogService> logService)
    : logService(std::move(logService)) {}

std::string BaseHandleUserDataServices::KeyOf(const LocalDataType& type) {
  return "LD-" + std::string(type.Name());
}

std::string BaseHandleUserDataServices::BackupKeyOf(std::string_view key) {
  return std::string(key) + ".backup";
}

void BaseHandleUserDataServices::LogGreen(std::string_view text) {
  logService->LogWithColor(text, kGreen);
}

platform::Task<std::vector<std::shared_ptr<ILocalData>>> BaseHandleUserDataServices::Load(
    std::vector<const LocalDataType*> types) {
  std::vector<std::string> keys;
  keys.reserve(types.size());
  for (const auto* type : types) keys.push_back(KeyOf(*type));
  // Cached classes are fetched too, which keeps types, keys and texts aligned by index.
  const std::vector<std::string> texts = co_await LoadJsons(keys);

  std::vector<std::shared_ptr<ILocalData>> records;
  records.reserve(types.size());
  for (std::size_t i = 0; i < types.size(); ++i) {
    const std::string& key = keys[i];
    // Looked up per item and after the await, so a class listed twice yields one record, and a
    // stored text does not replace an instance that callers already hold.
    if (auto cached = userDataCache_.find(key); cached != userDataCache_.end()) {
      records.push_back(cached->second.data);
      continue;
    }
    const LocalDataType& type = *types[i];
    std::shared_ptr<ILocalData> record;
    std::optional<std::string> damage;
    if (!texts[i].empty()) {
      try {
        record = type.Parse(texts[i]);
      } catch (const platform::JsonError& e) {
        damage = e.what();
      }
    }
    // The handler above just notes the damage, because C++ allows no co_await inside a catch
    // block.
    if (damage) {
      const std::string backupKey = BackupKeyOf(key);
      std::vector<std::pair<std::string, std::string>> backup{{backupKey, texts[i]}};
      // Comes before the new record is cached: if this save fails, Load ends here with nothing
      // cached that a later SaveAll could write over the damaged text.
      co_await SaveJsons(std::move(backup));
      logService->Error(fmt::format("Failed to read data {}, kept it as {} and started anew: {}",
                                    key, backupKey, *damage));
    }
    const bool isNew = !record;
    if (isNew) record = type.Create();
    // The cache shares the pointer, so Init below fills the cached object. The address of the type
    // stays valid because Of<T>() returns a static object.
    userDataCache_.try_emplace(key, CachedData{record, &type});
    if (isNew) record->Init();
    LogGreen("Loaded " + key);
    records.push_back(std::move(record));
  }
  co_return records;
}

platform::Task<> BaseHandleUserDataServices::Save(const LocalDataType& type,
                                                  std::shared_ptr<ILocalData> data, bool force) {
  if (!data) throw std::invalid_argument("data");
  const std::string key = KeyOf(type);
  auto [cached, added] = userDataCache_.try_emplace(key, CachedData{data, &type});
  // Saving the cached instance again is no conflict; a different one leaves the cache entry
  // unchanged.
  if (!added && cached->second.data != data) {
    logService->Warning(fmt::format(
        "Save of {}: another instance is cached under this key; SaveAll writes that one", key));
  }
  if (!force) co_return;
  std::vector<std::pair<std::string, std::string>> values{{key, type.Serialize(*data)}};
  co_await SaveJsons(std::move(values));
  LogGreen("Saved " + key);
}

platform::Task<> BaseHandleUserDataServices::SaveAll() {
  std::vector<std::pair<std::string, std::string>> values;
  values.reserve(userDataCache_.size());
  for (const auto& [key, cached] : userDataCache_) {
    LogGreen("Saved " + key);
    values.emplace_back(key, cached.type->Serialize(*cached.data));
  }
  co_await SaveJsons(std::move(values));
  LogGreen("Saved all data");
}

}  // namespace framework
