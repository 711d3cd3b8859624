/*
 * Makes the configured pools through the current pool manager, started by the engine callback that
 * the mode selects or by a direct call.
 */
#include "framework/pools/startup_pool.hpp"

#include "framework/pools/object_pool_extensions.hpp"

namespace framework {

void StartupPool::CreateStartupPools() {
  if (startupPoolsCreated_) return;
  for (const StartupPoolModel& model : startupPools) {
    ObjectPoolExtensions::CreatePool(model.prefab, model.size);
  }
  // Set only after the loop, so if a pool fails to be made, a later call runs the list again;
  // pools already made come back unchanged.
  startupPoolsCreated_ = true;
}

void StartupPool::Awake() {
  if (startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void StartupPool::Start() {
  if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

}  // namespace framework
