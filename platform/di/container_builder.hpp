#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/di/lifetime.hpp"
#include "platform/di/registration.hpp"
#include "platform/di/registration_builder.hpp"
#include "platform/di/scope.hpp"

namespace platform::di {

// Collects the registrations of one scope, in order, and builds it once.
class ContainerBuilder {
 public:
  ContainerBuilder() = default;
  ContainerBuilder(const ContainerBuilder&) = delete;
  ContainerBuilder& operator=(const ContainerBuilder&) = delete;

  // T is built from T::Dependencies (a default constructor when it states none).
  template <class T>
  RegistrationBuilder<T> Register(Lifetime lifetime) {
    static_assert(!std::is_abstract_v<T>, "an abstract class cannot be registered as a type");
    auto& registration = Add<T>(lifetime);
    registration.create = [](Scope& scope) -> std::shared_ptr<void> {
      return scope.Construct<T>();
    };
    return RegistrationBuilder<T>(registration);
  }

  // A given object: a single instance, never disposed by the container.
  template <class T>
  RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
    if (!instance) throw std::invalid_argument("RegisterInstance: no instance");
    auto& registration = Add<T>(Lifetime::Singleton);
    registration.isInstance = true;
    registration.instance = std::move(instance);
    return RegistrationBuilder<T>(registration);
  }

  // Objects made by `factory` with the resolving scope (for a Singleton, the registering one).
  // The scope owns them like the objects it builds itself.
  template <class T>
  RegistrationBuilder<T> RegisterFactory(std::function<std::shared_ptr<T>(Scope&)> factory,
                                         Lifetime lifetime) {
    if (!factory) throw std::invalid_argument("RegisterFactory: no factory");
    auto& registration = Add<T>(lifetime);
    registration.create = [factory = std::move(factory)](Scope& scope) -> std::shared_ptr<void> {
      return factory(scope);
    };
    return RegistrationBuilder<T>(registration);
  }

  // Type-erased form, for registrations made in bulk by a library that keys objects by a type of
  // its own (the signal bus's brokers): objects made by `factory`, bound as `type` alone.
  void RegisterFactory(TypeId type, std::function<std::shared_ptr<void>(Scope&)> factory,
                       Lifetime lifetime);

  // Runs once the scope is built, in the order added, before its entry points are collected.
  void RegisterBuildCallback(std::function<void(Scope&)> callback);

  // Builds the root scope. A builder builds once.
  std::shared_ptr<Scope> Build();

 private:
  friend class Scope;

  template <class T>
  detail::Registration& Add(Lifetime lifetime) {
    auto& registration = *registrations_.emplace_back(std::make_unique<detail::Registration>());
    registration.type = TypeIdOf<T>();
    registration.lifetime = lifetime;
    registration.self = &detail::UpcastTo<T, T>;
    return registration;
  }

  std::shared_ptr<Scope> Build(std::shared_ptr<Scope> parent);

  std::vector<std::unique_ptr<detail::Registration>> registrations_;
  std::vector<std::function<void(Scope&)>> buildCallbacks_;
  bool built_ = false;
};

}  // namespace platform::di
