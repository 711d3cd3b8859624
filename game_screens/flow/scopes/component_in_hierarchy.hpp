#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/type_name.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/engine/engine.hpp"

namespace game_screens::flow {

// Registers the scene's own component of class T (the first one, also on an inactive object) as
// a single instance; resolving it throws "<T> not found" when the scene has none.
template <class T>
void RegisterComponentInHierarchy(platform::di::ContainerBuilder& builder) {
  builder.RegisterFactory<T>(
      [](platform::di::Scope&) {
        T* component = platform::Engine::Current().FindObjectOfType<T>(/*includeInactive=*/true);
        if (component == nullptr) {
          throw std::runtime_error(std::string(platform::TypeName<T>()) + " not found");
        }
        return std::shared_ptr<T>(std::shared_ptr<T>(), component);
      },
      platform::di::Lifetime::Singleton);
}

}  // namespace game_screens::flow
