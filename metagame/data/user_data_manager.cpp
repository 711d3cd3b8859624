/*
 * Brings the stored records into the running program. It asks the store for all registered types
 * at once, then handles each result in turn: build the owning controller, resolve the live
 * instance, copy the values in and cache that instance. The signal comes last, so its listeners
 * find the records filled.
 */
#include "metagame/data/user_data_manager.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/data/base_handle_user_data_services.hpp"
#include "framework/data/user_data_loaded_signal.hpp"
#include "metagame/data/i_tavex_local_data.hpp"
#include "platform/core/awaitables.hpp"

namespace metagame {

UserDataManager::UserDataManager(
    std::shared_ptr<framework::IDependencyContainer> container,
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<framework::IHandleUserDataServices> handleUserDataServices,
    std::shared_ptr<UserDataTypes> types)
    : container_(std::move(container)),
      signalBus_(std::move(signalBus)),
      handleUserDataServices_(std::move(handleUserDataServices)),
      types_(std::move(types)) {}

platform::Task<> UserDataManager::LoadUserData() {
  co_await platform::NextFrame();
  // The cache belongs to the base class, not the interface; a store without it is refused before
  // anything is loaded.
  auto* store = dynamic_cast<framework::BaseHandleUserDataServices*>(handleUserDataServices_.get());
  if (store == nullptr) throw std::logic_error("The record store keeps no record cache");

  const auto& entries = types_->Entries();
  std::vector<const framework::LocalDataType*> types;
  types.reserve(entries.size());
  // Keeps the order of the entries, because results are matched to them by index below.
  for (const auto& entry : entries) types.push_back(entry.type);
  const auto loaded = co_await handleUserDataServices_->Load(std::move(types));

  auto& cache = store->UserDataCache();
  for (std::size_t i = 0; i < entries.size() && i < loaded.size(); ++i) {
    const auto& entry = entries[i];
    const std::shared_ptr<framework::ILocalData>& record = loaded[i];
    if (!record) continue;
    // The controller first, so it is built around the live instance.
    if (const auto* owned = dynamic_cast<const ITavexLocalData*>(record.get());
        owned != nullptr && owned->ControllerType()) {
      container_->Resolve(owned->ControllerType());
    }
    std::shared_ptr<framework::ILocalData> target = entry.resolve(*container_);
    // When the container hands back the loaded object itself, there is nothing to copy.
    if (target != record) entry.assign(*record, *target);
    // Replaces an entry already cached under this key, so the cache points to the live instance
    // rather than the loaded copy.
    cache.insert_or_assign(framework::BaseHandleUserDataServices::KeyOf(*entry.type),
                           framework::BaseHandleUserDataServices::CachedData{target, entry.type});
  }
  // An exception in the loop skips this, though records handled before it are already live.
  signalBus_->Fire<framework::UserDataLoadedSignal>();
}

}  // namespace metagame
