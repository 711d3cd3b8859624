#pragma once

#include <memory>
#include <string>

#include "framework/di/kovix_extensions.hpp"
#include "platform/core/type_name.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/di/scope.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ref.hpp"

namespace services {

// Registers T as a single instance that lives as a component on a new object of its own, named
// after the class and kept across scene loads, so its frame and application callbacks run for
// the whole run. T's InjectDependencies are injected before its first frame. Letting go of the
// instance destroys the object.
template <class T>
platform::di::RegistrationBuilder<T> RegisterComponentOnNewObject(
    platform::di::ContainerBuilder& builder) {
  return builder.RegisterFactory<T>(
      [](platform::di::Scope& scope) {
        platform::Engine& engine = framework::KovixExtensions::EngineOf(scope);
        auto& object = engine.CreateGameObject(std::string(platform::TypeName<T>()));
        engine.Scenes().DontDestroyOnLoad(object);
        T& component = object.AddComponent<T>();
        scope.Inject(component);
        platform::Ref<platform::GameObject> handle(object);
        return std::shared_ptr<T>(&component, [handle](T*) { platform::Destroy(handle.Get()); });
      },
      platform::di::Lifetime::Singleton);
}

}  // namespace services
