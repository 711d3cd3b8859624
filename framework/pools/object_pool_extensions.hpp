/*
 * Static shorthands that let callers pool objects without holding the manager. Each call looks the
 * manager up again through Manager() and keeps nothing, so a call made after the manager is
 * replaced reaches the new one.
 */
#pragma once

#include <type_traits>

#include "framework/pools/object_pool_manager.hpp"

namespace framework {

// Shorthands on templates and copies, forwarding to ObjectPoolManager::Instance(); they throw
// std::logic_error while no manager is built.
class ObjectPoolExtensions {
 public:
  ObjectPoolExtensions() = delete;

  static ObjectPool* CreatePool(const platform::Ref<platform::GameObject>& prefab, int size,
                                platform::Transform* root = nullptr) {
    // A template that already has a living pool gets that pool back, and size and root are then
    // ignored. A size of zero or less makes an empty pool.
    return Manager().CreatePool(prefab, size, root);
  }
  static platform::GameObject* Spawn(const platform::Ref<platform::GameObject>& prefab,
                                     platform::Transform* parent, platform::Vector3 position,
                                     platform::Quaternion rotation) {
    // Null when the template no longer exists.
    return Manager().Spawn(prefab, parent, position, rotation);
  }
  // At the zero position with no rotation.
  static platform::GameObject* Spawn(const platform::Ref<platform::GameObject>& prefab,
                                     platform::Transform* parent = nullptr) {
    return Spawn(prefab, parent, platform::Vector3::Zero(), platform::Quaternion::Identity());
  }
  // Throws std::runtime_error for a living object that is not recorded as handed out.
  static void Recycle(const platform::Ref<platform::GameObject>& obj) { Manager().Recycle(obj); }
  template <class T>
  requires std::is_base_of_v<platform::Component, T>
  static void Recycle(T* obj) { Manager().Recycle(obj); }
  // Forwards to CleanUpAll.
  static void CleaUpAll(const platform::Ref<platform::GameObject>& prefab) {
    Manager().CleanUpAll(prefab);
  }

 private:
  static ObjectPoolManager& Manager();
};

}  // namespace framework
