#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/di/inject_attribute.hpp"
#include "platform/core/json.hpp"
#include "platform/core/runtime.hpp"
#include "platform/core/type_id.hpp"
#include "platform/core/type_name.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/di/registration_builder.hpp"
#include "platform/di/scope.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/ref.hpp"
#include "platform/storage/resources.hpp"

namespace framework {

// Registration shorthands used by every installer.
class KovixExtensions {
 public:
  KovixExtensions() = delete;

  // The engine of the runtime the scope provides (the project scope registers it).
  static platform::Engine& EngineOf(platform::di::Scope& scope) {
    if (auto runtime = scope.TryResolve<platform::Runtime>()) {
      return runtime->Get<platform::Engine>();
    }
    // A scope built without the project's registrations has no runtime of its own to give.
    return platform::Engine::Current();
  }

  // Binds the registration to every contract in T::Interfaces and to T itself.
  template <class T>
  static platform::di::RegistrationBuilder<T>& AsInterfacesAndSelf(
      platform::di::RegistrationBuilder<T>& registrationBuilder) {
    return registrationBuilder.AsImplementedInterfaces().AsSelf();
  }
  template <class T>
  static platform::di::RegistrationBuilder<T> AsInterfacesAndSelf(
      platform::di::RegistrationBuilder<T>&& registrationBuilder) {
    return AsInterfacesAndSelf(registrationBuilder);
  }

  // T made by reading the settings asset at `path` among the app's resources (the scope's
  // platform::storage::Resources) into a new T at each build, so the loaded asset itself is never
  // handed out. When T is resolved, a missing asset throws std::runtime_error(path + " not
  // found"); a malformed one throws the JSON reader's error.
  template <class T>
  static platform::di::RegistrationBuilder<T> RegisterResource(
      platform::di::ContainerBuilder& builder, std::string path, platform::di::Lifetime lifetime) {
    return builder.RegisterFactory<T>(
        [path = std::move(path)](platform::di::Scope& scope) {
          auto settings = scope.Resolve<platform::storage::Resources>()->LoadSettings(path);
          if (!settings) throw std::runtime_error(path + " not found");
          auto asset = std::make_shared<T>();
          platform::FromJsonInto(platform::Json(*settings), *asset);
          return asset;
        },
        lifetime);
  }

  // T as a component of a new copy of the prefab at `path` among the app's resources (the scope's
  // platform::storage::Resources), placed under `parent` (or at the top level of the active
  // scene) and injected before it wakes, when T is first resolved. The engine owns the copy. A
  // missing prefab throws std::runtime_error(path + " not found"), one without a T
  // std::runtime_error too.
  template <class T>
  static platform::di::RegistrationBuilder<T> RegisterComponentInNewPrefabResource(
      platform::di::ContainerBuilder& builder, std::string path, platform::di::Lifetime lifetime,
      platform::Transform* parent = nullptr) {
    return builder.RegisterFactory<T>(
        [path = std::move(path), parent = platform::Ref<platform::Transform>(parent),
         hasParent = parent != nullptr](platform::di::Scope& scope) {
          auto json = scope.Resolve<platform::storage::Resources>()->LoadPrefab(path);
          if (!json) throw std::runtime_error(path + " not found");
          platform::Engine& engine =
              hasParent ? parent->GetGameObject().GetEngine() : EngineOf(scope);
          auto prefab = platform::Prefab::FromJson(engine, platform::Json(*json), path);
          platform::GameObject& copy = platform::Instantiate(
              prefab->Root(), hasParent ? &*parent : nullptr, false,
              [&scope](platform::Component& c) { IInjectable::InjectComponent(c, scope); });
          T* component = copy.GetComponentInChildren<T>(/*includeInactive=*/true);
          if (component == nullptr) {
            platform::Destroy(&copy);
            throw std::runtime_error(path + " has no " + std::string(platform::TypeName<T>()));
          }
          return std::shared_ptr<T>(std::shared_ptr<T>(), component);
        },
        lifetime);
  }

  // The loaded scenes' own component of class T (the first one, also on an inactive object),
  // when T is first resolved; the engine owns it. None throws std::runtime_error(name + " not
  // found").
  template <class T>
  static platform::di::RegistrationBuilder<T> RegisterComponentInHierarchy(
      platform::di::ContainerBuilder& builder, platform::di::Lifetime lifetime) {
    return builder.RegisterFactory<T>(
        [](platform::di::Scope& scope) {
          T* component = EngineOf(scope).FindObjectOfType<T>(/*includeInactive=*/true);
          if (component == nullptr) {
            std::string message(platform::TypeName<T>());
            throw std::runtime_error(message.append(" not found"));
          }
          return std::shared_ptr<T>(std::shared_ptr<T>(), component);
        },
        lifetime);
  }

  // T as a component on a new object named `name` under `parent`, made and injected when T is
  // first resolved. The engine owns the component: it lives with its object, so `parent` is an
  // object that lives as long as the scope (the project scope's own object).
  template <class T>
  static platform::di::RegistrationBuilder<T> RegisterComponentOnNewGameObject(
      platform::di::ContainerBuilder& builder, platform::di::Lifetime lifetime, std::string name,
      platform::Transform& parent) {
    return builder.RegisterFactory<T>(
        [name = std::move(name),
         parent = platform::Ref<platform::Transform>(parent)](platform::di::Scope& scope) {
          platform::GameObject& object =
              parent->GetGameObject().GetEngine().CreateGameObject(name, parent.Get());
          T& component = object.AddComponent<T>();
          scope.Inject(component);
          return std::shared_ptr<T>(std::shared_ptr<T>(), &component);
        },
        lifetime);
  }

  // Resolves the service once the scope is built, so it is created then instead of when first
  // asked for.
  template <class T>
  static void AutoResolve(platform::di::ContainerBuilder& builder) {
    AutoResolve(builder, platform::TypeIdOf<T>());
  }
  static void AutoResolve(platform::di::ContainerBuilder& builder, platform::TypeId type) {
    builder.RegisterBuildCallback([type](platform::di::Scope& scope) { scope.Resolve(type); });
  }

  // A new T from the container without any registration: constructor injection with the given
  // parameters offered first, then member injection.
  template <class T, class... Params>
  static std::shared_ptr<T> Instantiate(platform::di::Scope& container,
                                        const Params&... parameters) {
    return container.Instantiate<T>(parameters...);
  }
};

}  // namespace framework
