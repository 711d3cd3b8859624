#pragma once

#include <memory>
#include <utility>

#include "platform/di/container_builder.hpp"
#include "platform/di/registration_builder.hpp"
#include "platform/di/scope.hpp"
#include "platform/di/type_key.hpp"

namespace framework {

// Registration shorthands used by every installer.
class KovixExtensions {
 public:
  KovixExtensions() = delete;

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

  // Resolves the service once the scope is built, so it is created then instead of when first
  // asked for.
  template <class T>
  static void AutoResolve(platform::di::ContainerBuilder& builder) {
    AutoResolve(builder, platform::di::KeyOf<T>());
  }
  static void AutoResolve(platform::di::ContainerBuilder& builder, platform::di::TypeKey type) {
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
