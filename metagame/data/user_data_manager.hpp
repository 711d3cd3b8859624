#pragma once

#include <memory>

#include "framework/data/i_handle_user_data_services.hpp"
#include "framework/di/i_dependency_container.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/data/user_data_types.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// Loads every record of the program at start-up and makes the loaded values live: each stored
// record is copied into the container's single instance (which the controllers already hold),
// and the store then caches that instance, so later saves write what the controllers change.
// Fires UserDataLoadedSignal when all are in place. Main thread only.
class UserDataManager {
 public:
  using Dependencies = platform::di::Deps<framework::IDependencyContainer, framework::SignalBus,
                                          framework::IHandleUserDataServices, UserDataTypes>;

  UserDataManager(std::shared_ptr<framework::IDependencyContainer> container,
                  std::shared_ptr<framework::SignalBus> signalBus,
                  std::shared_ptr<framework::IHandleUserDataServices> handleUserDataServices,
                  std::shared_ptr<UserDataTypes> types);

  // Waits a frame, loads every record and fills the live instances. A record the container
  // cannot build fails the load and the signal is not fired; a record the store does not yield
  // is left as it is.
  platform::Task<> LoadUserData();

 private:
  std::shared_ptr<framework::IDependencyContainer> container_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<framework::IHandleUserDataServices> handleUserDataServices_;
  std::shared_ptr<UserDataTypes> types_;
};

}  // namespace metagame
