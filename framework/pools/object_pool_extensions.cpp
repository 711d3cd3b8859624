/*
 * Fetches the current pool manager anew on each call, throwing std::logic_error when there is
 * none.
 */
#include "framework/pools/object_pool_extensions.hpp"

#include <stdexcept>

namespace framework {

ObjectPoolManager& ObjectPoolExtensions::Manager() {
  ObjectPoolManager* manager = ObjectPoolManager::Instance();
  if (manager == nullptr) throw std::logic_error("The object pool manager is not built");
  return *manager;
}

}  // namespace framework
